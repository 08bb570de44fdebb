// The technique ladders against the worked figures of the given grids, and their grade and rung.
#include <gtest/gtest.h>

#include "tests/tools/given_grids.h"
#include "tools/ladder.h"

namespace {

using namespace tools;

struct FillCase {
  // Becomes part of the test's name, so it must be unique and hold only letters, digits or
  // underscores.
  const char* name;
  int problem;
  unsigned techniques;
  // filled and blankLeft add up to the blanks of the clue grid, whatever the techniques: problem
  // 101 has 57, split as 6 + 51, 31 + 26 or 57 + 0.
  int filled;
  int blankLeft;
};

class WorkedFigure : public testing::TestWithParam<FillCase> {};

TEST_P(WorkedFigure, FillsExactlyThisMany) {
  const FillCase& c = GetParam();
  const FillResult r = fill(given::clues(c.problem), c.techniques);
  EXPECT_FALSE(r.contradiction);
  EXPECT_EQ(c.filled, r.filled);
  EXPECT_EQ(c.blankLeft, r.blankLeft);
}

// Block singles with just one of the other two singles, to show which one a problem needs. Problem
// 101 stalls at 31 of 57 with line singles but is filled with cell singles.
constexpr unsigned kAB = kBlockSingle | kLineSingle;
constexpr unsigned kAC = kBlockSingle | kCellSingle;

// Rows of one problem are meant to be read together: a set that stalls next to one that fills
// shows which technique makes the difference. Problem 265 gets no further than 6 with pointing but
// is filled with claiming, while for 171 either one is enough.
INSTANTIATE_TEST_SUITE_P(
    Given, WorkedFigure,
    testing::Values(
        FillCase{"P101BlockSinglesStall", 101, kStepsA, 6, 51}, FillCase{"P101WithCellSingles", 101, kAC, 57, 0},
        FillCase{"P101WithLineSinglesStalls", 101, kAB, 31, 26},
        FillCase{"P133StepsAtoCStall", 133, kStepsAtoC, 30, 27},
        FillCase{"P133NakedPairServes", 133, kStepsAtoC | kNakedPair, 57, 0},
        FillCase{"P133LockedDoesNot", 133, kStepsAtoC | kLocked, 30, 27},
        FillCase{"P144BlockSinglesStall", 144, kStepsA, 12, 48}, FillCase{"P144WithCellSingles", 144, kAC, 60, 0},
        FillCase{"P144WithLineSinglesStalls", 144, kAB, 21, 39},
        FillCase{"P171Rungs1to3", 171, kRungSet[3], 15, 41}, FillCase{"P171Rungs1to4", 171, kRungSet[4], 56, 0},
        FillCase{"P171PointingServes", 171, kStepsAtoC | kLockedPointing, 56, 0},
        FillCase{"P171ClaimingServes", 171, kStepsAtoC | kLockedClaiming, 56, 0},
        FillCase{"P174Rungs1to4", 174, kRungSet[4], 10, 46}, FillCase{"P174Rungs1to5", 174, kRungSet[5], 56, 0},
        FillCase{"P174LockedDoesNot", 174, kStepsAtoC | kLocked, 10, 46},
        FillCase{"P174NakedPairServes", 174, kStepsAtoC | kNakedPair, 56, 0},
        FillCase{"P265Rungs1to3", 265, kRungSet[3], 6, 51}, FillCase{"P265Rungs1to4", 265, kRungSet[4], 57, 0},
        FillCase{"P265ClaimingServes", 265, kStepsAtoC | kLockedClaiming, 57, 0},
        FillCase{"P265PointingDoesNot", 265, kStepsAtoC | kLockedPointing, 6, 51},
        FillCase{"P280Rungs1to2", 280, kRungSet[2], 16, 42}, FillCase{"P280Rungs1to3", 280, kRungSet[3], 58, 0},
        FillCase{"P201Rungs1to2Stall", 201, kRungSet[2], 26, 32}, FillCase{"P201Rungs1to3", 201, kRungSet[3], 58, 0},
        FillCase{"P235Rungs1to2Stall", 235, kRungSet[2], 16, 43}, FillCase{"P235Rungs1to3", 235, kRungSet[3], 59, 0},
        FillCase{"P281Rungs1to2Stall", 281, kRungSet[2], 6, 52}, FillCase{"P281Rungs1to3", 281, kRungSet[3], 58, 0},
        FillCase{"P300Rung1Stalls", 300, kRungSet[1], 9, 48}, FillCase{"P300Rungs1to2", 300, kRungSet[2], 57, 0},
        FillCase{"P241Rung1", 241, kRungSet[1], 58, 0}, FillCase{"P210Rung1", 210, kRungSet[1], 58, 0}),
    [](const testing::TestParamInfo<FillCase>& row) { return std::string(row.param.name); });

// After steps A to C stall on problem 133, row 4 holds the naked pair {4, 6}
// in cells 28 and 32; no other blank cell of the row has only those two.
TEST(Ladder, Problem133NakedPairInRowFour) {
  // The fill stops where steps A to C find nothing more, and the board is built from those cells,
  // so the candidates are those left at the stall.
  const FillResult r = fill(given::clues(133), kStepsAtoC);
  const Board b = makeBoard(r.cells);
  // Colour v is bit v - 1, so colours 4 and 6 are bits 3 and 5, giving 8 + 32 = 40.
  const std::uint16_t pair = (1u << 3) | (1u << 5);
  EXPECT_EQ(pair, b.candidates[28]);
  EXPECT_EQ(pair, b.candidates[32]);
  // Cells 27 to 35 are the fourth row, counted from 1. Filled cells are passed over, as the claim
  // concerns blank ones.
  for (int k = 27; k < 36; ++k) {
    if (k != 28 && k != 32 && b.value[static_cast<std::size_t>(k)] == 0) {
      EXPECT_NE(pair, b.candidates[static_cast<std::size_t>(k)]);
    }
  }
}

struct LevelCase {
  int problem;
  int grade;
  int rung;
};

class Levels : public testing::TestWithParam<LevelCase> {};

// The figures agree with the fills above: problem 300 stalls on rung 1 and is filled by rungs 1 to
// 2, so its rung is 2. In these rows rung 1 goes with grade 1, rungs 2 and 3 with grade 2, and
// rungs 4 and 5 with grade 3.
TEST_P(Levels, GradeAndRung) {
  const Cells clues = given::clues(GetParam().problem);
  EXPECT_EQ(GetParam().grade, grade(clues));
  EXPECT_EQ(GetParam().rung, rung(clues));
}

INSTANTIATE_TEST_SUITE_P(Given, Levels,
                         testing::Values(LevelCase{1, 1, 1}, LevelCase{5, 1, 1}, LevelCase{41, 1, 1}, LevelCase{68, 1, 1},
                                         LevelCase{81, 1, 1}, LevelCase{85, 1, 1}, LevelCase{101, 2, 3},
                                         LevelCase{121, 2, 2}, LevelCase{133, 3, 5}, LevelCase{144, 2, 3},
                                         LevelCase{161, 2, 2}, LevelCase{171, 3, 4}, LevelCase{174, 3, 5},
                                         LevelCase{201, 2, 3}, LevelCase{210, 1, 1}, LevelCase{235, 2, 3},
                                         LevelCase{241, 1, 1}, LevelCase{265, 3, 4}, LevelCase{280, 2, 3},
                                         LevelCase{281, 2, 3}, LevelCase{300, 2, 2}));

// Every technique set places only the answer's colours, whatever it reaches.
class Soundness : public testing::TestWithParam<int> {};

TEST_P(Soundness, PlacesOnlyTheAnswer) {
  const Cells clues = given::clues(GetParam());
  const Cells answer = given::answer(GetParam());
  // Runs through every non-empty combination of seven technique bits, 2^7 - 1 = 127 sets. The
  // empty set has its own test below.
  for (unsigned t = 1; t < 128; ++t) {
    const FillResult r = fill(clues, t);
    ASSERT_FALSE(r.contradiction) << t;
    for (std::size_t k = 0; k < r.cells.size(); ++k) {
      // A blank is allowed, since a weak set may stall; only a wrong colour is an error.
      if (r.cells[k] != 0) {
        ASSERT_EQ(answer[k], r.cells[k]) << "techniques " << t << " cell " << k;
      }
    }
    // Counts the blanks afresh from the cells, so blankLeft cannot drift from the grid that is
    // returned.
    int blanks = 0;
    for (const auto v : r.cells) blanks += v == 0 ? 1 : 0;
    ASSERT_EQ(blanks, r.blankLeft);
  }
}

INSTANTIATE_TEST_SUITE_P(Given, Soundness, testing::ValuesIn(given::problems()));

TEST(Ladder, NoTechniquesFillNothing) {
  const FillResult r = fill(given::clues(1), 0);
  EXPECT_EQ(0, r.filled);
  // Nothing is placed, so all 81 - 27 = 54 blanks of problem 1 remain.
  EXPECT_EQ(54, r.blankLeft);
}

// A fault in the clues is reported, never filled over; a complete grid with a
// repeat is not "filled".
TEST(Ladder, ContradictionsAreReported) {
  Cells repeat = given::clues(1);
  repeat[3] = 8;  // row 1 already holds 8 in cell 0
  // Uses the full ladder, so the clues stay untouched because of the repeat and not for want of a
  // technique.
  const FillResult r = fill(repeat, kRungSet[5]);
  EXPECT_TRUE(r.contradiction);
  EXPECT_EQ(repeat, r.cells);

  Cells outOfRange = given::clues(1);
  outOfRange[3] = 11;
  EXPECT_TRUE(fill(outOfRange, kStepsAtoD).contradiction);
  // The bad value comes back as it was, neither cleared nor replaced.
  EXPECT_EQ(11, fill(outOfRange, kStepsAtoD).cells[3]);
  // Grade 4 and rung 6 lie one past the highest levels of the given problems and mark a grid that
  // the ladder does not fill.
  EXPECT_EQ(4, grade(outOfRange));
  EXPECT_EQ(6, rung(outOfRange));

  Cells full = given::answer(1);
  std::swap(full[0], full[1]);  // rows stay whole, columns and blocks do not
  // No cell is blank here, so having no blanks left cannot be enough for fills: the first two
  // columns now each hold a repeat.
  EXPECT_FALSE(fills(full, kStepsA));
  EXPECT_EQ(4, grade(full));
}

// Singles alone never fill a grid with two solutions, and the empty grid stays empty.
TEST(Ladder, AmbiguousGridsAreNotFilled) {
  // With no clue at all no colour is forced anywhere, so even the full ladder places nothing.
  EXPECT_EQ(0, fill(Cells{}, kRungSet[5]).filled);
  EXPECT_EQ(6, rung(Cells{}));
  Cells g = given::clues(5);
  g[1] = 0;  // problem 5 is minimal: one clue less admits a second solution
  // With all its clues problem 5 has grade 1 and rung 1, so clearing this one cell is what takes
  // it off the ladder. Cells in which the two solutions differ can never be forced.
  EXPECT_EQ(4, grade(g));
  EXPECT_EQ(6, rung(g));
}

}  // namespace
