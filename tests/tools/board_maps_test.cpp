// The seven board maps on single cells, their compositions, and the symmetry test of a pattern.
#include <gtest/gtest.h>

#include "tests/tools/given_grids.h"
#include "tools/board_maps.h"

namespace {

using tools::BoardMap;
using tools::Pattern;

struct MapCase {
  const char* name;
  BoardMap map;
  int of0;   // where the top left corner goes
  int of1;   // where row 1, column 2 goes
  int of40;  // the centre
};

class MapCell : public testing::TestWithParam<MapCase> {};

TEST_P(MapCell, MovesCellsAsTheTurnOrReflection) {
  const MapCase& c = GetParam();
  EXPECT_EQ(c.of0, tools::mapCell(c.map, 0));
  EXPECT_EQ(c.of1, tools::mapCell(c.map, 1));
  EXPECT_EQ(c.of40, tools::mapCell(c.map, 40));
  std::array<bool, grid::kCells> hit{};
  for (int k = 0; k < grid::kCells; ++k) {
    const int m = tools::mapCell(c.map, k);
    ASSERT_GE(m, 0);
    ASSERT_LT(m, grid::kCells);
    EXPECT_FALSE(hit[static_cast<std::size_t>(m)]) << "two cells land on " << m;
    hit[static_cast<std::size_t>(m)] = true;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Maps, MapCell,
    testing::Values(MapCase{"HalfTurn", BoardMap::kHalfTurn, 80, 79, 40},
                    MapCase{"QuarterTurn", BoardMap::kQuarterTurn, 8, 17, 40},
                    MapCase{"ThreeQuarterTurn", BoardMap::kThreeQuarterTurn, 72, 63, 40},
                    MapCase{"MirrorMiddleRow", BoardMap::kMirrorMiddleRow, 72, 73, 40},
                    MapCase{"MirrorMiddleColumn", BoardMap::kMirrorMiddleColumn, 8, 7, 40},
                    MapCase{"MainDiagonal", BoardMap::kMainDiagonal, 0, 9, 40},
                    MapCase{"AntiDiagonal", BoardMap::kAntiDiagonal, 80, 71, 40}),
    [](const testing::TestParamInfo<MapCase>& row) { return std::string(row.param.name); });

TEST(BoardMaps, ComposeAsTurnsAndReflections) {
  for (int k = 0; k < grid::kCells; ++k) {
    const int q = tools::mapCell(BoardMap::kQuarterTurn, k);
    EXPECT_EQ(tools::mapCell(BoardMap::kHalfTurn, k), tools::mapCell(BoardMap::kQuarterTurn, q));
    EXPECT_EQ(k, tools::mapCell(BoardMap::kThreeQuarterTurn, q));
    const int rowMirror = tools::mapCell(BoardMap::kMirrorMiddleRow, k);
    EXPECT_EQ(tools::mapCell(BoardMap::kHalfTurn, k), tools::mapCell(BoardMap::kMirrorMiddleColumn, rowMirror));
    const int diagonal = tools::mapCell(BoardMap::kMainDiagonal, k);
    EXPECT_EQ(tools::mapCell(BoardMap::kHalfTurn, k), tools::mapCell(BoardMap::kAntiDiagonal, diagonal));
  }
  EXPECT_EQ(-1, tools::mapCell(BoardMap::kHalfTurn, -1));  // outside the board: left as it is
  EXPECT_EQ(81, tools::mapCell(BoardMap::kQuarterTurn, 81));
}

// A pattern made whole under one map (each cell joined with its image) is
// fixed by that map; taking cell 1 away again breaks it.
class SymmetricUnder : public testing::TestWithParam<BoardMap> {};

TEST_P(SymmetricUnder, IsDetectedAndBrokenByOneCell) {
  Pattern p;
  for (const int k : {1, 12, 30, 47, 59}) {
    int m = k;
    for (int i = 0; i < 4; ++i) {  // the orbit under the map (quarter turns have four cells)
      p.set(static_cast<std::size_t>(m));
      m = tools::mapCell(GetParam(), m);
    }
  }
  EXPECT_EQ(p, tools::mapPattern(GetParam(), p));
  EXPECT_TRUE(tools::hasBoardSymmetry(p));
  Pattern broken = p;
  broken.reset(1);  // its image stays
  EXPECT_NE(broken, tools::mapPattern(GetParam(), broken));
}

INSTANTIATE_TEST_SUITE_P(Maps, SymmetricUnder, testing::ValuesIn(tools::kBoardMaps));

TEST(BoardMaps, GivenPatternsHaveNoSymmetry) {
  for (const int n : given::problems()) {
    const Pattern clues = tools::cluePattern(given::clues(n));
    EXPECT_FALSE(tools::hasBoardSymmetry(clues)) << n;
    EXPECT_FALSE(tools::hasBoardSymmetry(~clues)) << n;  // the blank pattern alike
  }
  EXPECT_TRUE(tools::hasBoardSymmetry(Pattern{}));
  EXPECT_TRUE(tools::hasBoardSymmetry(~Pattern{}));
  Pattern centre;
  centre.set(40);
  EXPECT_TRUE(tools::hasBoardSymmetry(centre));
  Pattern corner;
  corner.set(0);
  EXPECT_TRUE(tools::hasBoardSymmetry(corner));  // the main diagonal fixes it
  corner.set(1);
  EXPECT_FALSE(tools::hasBoardSymmetry(corner));
}

TEST(BoardMaps, CluePatternMarksTheClues) {
  const Pattern p = tools::cluePattern(given::clues(1));
  EXPECT_EQ(27u, p.count());
  EXPECT_TRUE(p.test(0));   // 8
  EXPECT_FALSE(p.test(3));  // blank
  EXPECT_TRUE(p.test(76));  // 9 in row 9
  EXPECT_EQ(81u, tools::cluePattern(given::answer(1)).count());
}

}  // namespace
