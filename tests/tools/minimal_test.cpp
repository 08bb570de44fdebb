// Minimality of clue grids: which clues can go while the solution stays unique.
#include <gtest/gtest.h>

#include <vector>

#include "tests/tools/given_grids.h"
#include "tools/minimal.h"

namespace {

struct MinimalCase {
  int problem;
  bool minimal;
  std::vector<int> removable;
};

class Minimality : public testing::TestWithParam<MinimalCase> {};

TEST_P(Minimality, NamesTheRemovableClues) {
  const tools::Cells clues = given::clues(GetParam().problem);
  EXPECT_EQ(GetParam().minimal, tools::isMinimal(clues));
  const std::vector<int> removable = tools::removableClues(clues);
  EXPECT_EQ(GetParam().removable, removable);
  for (const int k : removable) {
    tools::Cells less = clues;
    less[static_cast<std::size_t>(k)] = 0;
    EXPECT_EQ(1, tools::countSolutions(less, 2)) << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Given, Minimality,
                         testing::Values(MinimalCase{5, true, {}}, MinimalCase{85, true, {}},
                                         MinimalCase{241, true, {}}, MinimalCase{265, true, {}},
                                         MinimalCase{280, true, {}}, MinimalCase{281, true, {}},
                                         MinimalCase{210, false, {25}}, MinimalCase{300, false, {23, 75}},
                                         MinimalCase{1, false, {18, 63}}));

// Only a grid with one solution can be minimal; for the others no clue is "removable".
TEST(Minimality, NeedsASingleSolution) {
  tools::Cells twoSolutions = given::clues(5);
  twoSolutions[1] = 0;
  EXPECT_FALSE(tools::isMinimal(twoSolutions));
  EXPECT_TRUE(tools::removableClues(twoSolutions).empty());

  tools::Cells repeat = given::clues(5);
  repeat[0] = 4;  // beside the 4 in cell 1
  EXPECT_FALSE(tools::isMinimal(repeat));
  EXPECT_TRUE(tools::removableClues(repeat).empty());

  EXPECT_FALSE(tools::isMinimal(tools::Cells{}));
}

// The complete grid is never minimal: any one clue can go.
TEST(Minimality, CompleteGridHasEveryClueRemovable) {
  EXPECT_EQ(81u, tools::removableClues(given::answer(41)).size());
}

}  // namespace
