// The search core: board state, solution counting, bad input, the random stream and complete grids.
#include <gtest/gtest.h>

#include <set>

#include "tests/tools/given_grids.h"
#include "tools/core.h"

namespace {

using tools::Cells;

bool isComplete(const Cells& g) {
  for (const auto& unit : tools::kUnits) {
    unsigned seen = 0;
    for (const std::uint8_t k : unit) {
      if (g[k] < 1 || g[k] > 9) return false;
      seen |= 1u << g[k];
    }
    if (seen != 0x3FEu) return false;
  }
  return true;
}

class GivenGridSearch : public testing::TestWithParam<int> {};

TEST_P(GivenGridSearch, FindsTheAnswerAsTheOnlySolution) {
  const Cells clues = given::clues(GetParam());
  Cells first{};
  EXPECT_EQ(1, tools::countSolutions(clues, 2, &first));
  EXPECT_EQ(given::answer(GetParam()), first);
  EXPECT_EQ(1, tools::countSolutions(clues, 100));
}

TEST_P(GivenGridSearch, BoardCandidatesOfTheAnswerLessOneCell) {
  const Cells answer = given::answer(GetParam());
  for (std::size_t k = 0; k < answer.size(); k += 7) {
    Cells g = answer;
    g[k] = 0;
    const tools::Board b = tools::makeBoard(g);
    EXPECT_FALSE(b.contradiction);
    EXPECT_EQ(1, b.blanks);
    EXPECT_EQ(1u << (answer[k] - 1), b.candidates[k]) << "cell " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(Given, GivenGridSearch, testing::ValuesIn(given::problems()));

TEST(CountSolutions, StopsAtTheLimit) {
  const Cells empty{};
  EXPECT_EQ(5, tools::countSolutions(empty, 5));
  EXPECT_EQ(1, tools::countSolutions(empty, 1));
  EXPECT_EQ(0, tools::countSolutions(empty, 0));
  EXPECT_EQ(0, tools::countSolutions(empty, -3));
  Cells first{};
  EXPECT_EQ(2, tools::countSolutions(empty, 2, &first));
  EXPECT_TRUE(isComplete(first));
}

// Four cells in two rows, two columns and two blocks whose colours swap
// crosswise: blanking them leaves exactly two solutions.
TEST(CountSolutions, CountsBothFillingsOfAnOpenRectangle) {
  bool found = false;
  for (const int n : given::problems()) {
    const Cells a = given::answer(n);
    for (int r1 = 0; r1 < 9 && !found; ++r1) {
      for (int r2 = r1 + 1; r2 < 9 && !found; ++r2) {
        if (r1 / 3 != r2 / 3) continue;
        for (int c1 = 0; c1 < 9 && !found; ++c1) {
          for (int c2 = c1 + 1; c2 < 9 && !found; ++c2) {
            if (c1 / 3 == c2 / 3) continue;
            const auto at = [](int r, int c) { return static_cast<std::size_t>(grid::cellAt(r, c)); };
            if (a[at(r1, c1)] != a[at(r2, c2)] || a[at(r1, c2)] != a[at(r2, c1)]) continue;
            Cells g = a;
            g[at(r1, c1)] = g[at(r1, c2)] = g[at(r2, c1)] = g[at(r2, c2)] = 0;
            Cells first{};
            EXPECT_EQ(2, tools::countSolutions(g, 10, &first)) << "problem " << n;
            EXPECT_EQ(1, tools::countSolutions(g, 1));
            EXPECT_TRUE(isComplete(first));
            found = true;
          }
        }
      }
    }
  }
  EXPECT_TRUE(found);
}

struct BadGrid {
  const char* name;
  int cell;
  int value;  // written into the answer of problem 1 less its last row
};

class BadGridTest : public testing::TestWithParam<BadGrid> {};

TEST_P(BadGridTest, HasNoSolution) {
  Cells g = given::answer(1);
  for (std::size_t k = 72; k < 81; ++k) g[k] = 0;  // room for a second solution if the fault were ignored
  g[static_cast<std::size_t>(GetParam().cell)] = static_cast<std::int16_t>(GetParam().value);
  EXPECT_EQ(0, tools::countSolutions(g, 2));
  EXPECT_TRUE(tools::makeBoard(g).contradiction);
}

// Problem 1's answer reads 865217934 in row 1; column 1 holds 8 in row 1.
INSTANTIATE_TEST_SUITE_P(
    Faults, BadGridTest,
    testing::Values(BadGrid{"RepeatInRow", 1, 8}, BadGrid{"RepeatInColumn", 72, 8}, BadGrid{"ValueTen", 72, 10},
                    BadGrid{"ValueNegative", 72, -1}, BadGrid{"ValueHugeInAClueCell", 0, 32767}),
    [](const testing::TestParamInfo<BadGrid>& row) { return std::string(row.param.name); });

// A repeat in a row, a column or a block alone (cells 0 and 20 share only block 1).
TEST(CountSolutions, RepeatedClueInAnOtherwiseEmptyGrid) {
  for (const auto& pair : {std::pair{0, 8}, std::pair{0, 72}, std::pair{0, 20}}) {
    Cells g{};
    g[static_cast<std::size_t>(pair.first)] = 4;
    g[static_cast<std::size_t>(pair.second)] = 4;
    EXPECT_EQ(0, tools::countSolutions(g, 2)) << pair.second;
  }
}

TEST(Rng, IsTheSplitmixStream) {
  tools::Rng rng(0);
  EXPECT_EQ(0xE220A8397B1DCDAFull, rng.next());
  EXPECT_EQ(0x6E789E6AA1B965F4ull, rng.next());
  tools::Rng a(42);
  tools::Rng b(42);
  for (int i = 0; i < 100; ++i) {
    const int v = a.below(7);
    EXPECT_EQ(v, b.below(7));
    EXPECT_GE(v, 0);
    EXPECT_LT(v, 7);
  }
  EXPECT_EQ(0, a.below(0));
}

TEST(RandomCompleteGrid, IsCompleteAndFollowsTheSeed) {
  std::set<Cells> seen;
  for (std::uint64_t seed = 0; seed < 20; ++seed) {
    tools::Rng a(seed);
    tools::Rng b(seed);
    const Cells g = tools::randomCompleteGrid(a);
    EXPECT_TRUE(isComplete(g)) << seed;
    EXPECT_EQ(g, tools::randomCompleteGrid(b));
    seen.insert(g);
  }
  EXPECT_EQ(20u, seen.size());
}

}  // namespace
