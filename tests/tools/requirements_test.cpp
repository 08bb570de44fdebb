// The requirements table against the statistics stated for each block of problems.
#include "tools/requirements.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

using tools::blockOf;
using tools::blockRequirements;
using tools::Minimality;
using tools::requirement;
using tools::techniqueFacts;

std::vector<int> problemsWhere(int first, int last, auto pred) {
  std::vector<int> out;
  for (int n = first; n <= last; ++n) {
    if (pred(requirement(n))) out.push_back(n);
  }
  return out;
}

TEST(RequirementRows, EveryRowNamesItsProblemWithCluesAndOneLadder) {
  for (int n = 1; n <= kProblemCount; ++n) {
    const tools::ProblemRequirement& r = requirement(n);
    EXPECT_EQ(r.problem, n);
    EXPECT_GE(r.clues, 21) << n;
    EXPECT_LE(r.clues, 28) << n;
    if (n <= 160) {
      EXPECT_TRUE(r.grade >= 1 && r.grade <= 3 && r.rung == 0) << n;
    } else {
      EXPECT_TRUE(r.rung >= 1 && r.rung <= 5 && r.grade == 0) << n;
    }
    EXPECT_GE(r.absentColour, 0) << n;
    EXPECT_LE(r.absentColour, 9) << n;
  }
}

TEST(RequirementRows, NumbersOutsideTheCollectionGetTheEmptyRowAndBlock) {
  for (const int n : {-5, 0, 301, 100000}) {
    EXPECT_EQ(requirement(n).problem, 0) << n;
    EXPECT_EQ(requirement(n).clues, 0) << n;
    EXPECT_EQ(blockOf(n).first, 0) << n;
    EXPECT_EQ(blockOf(n).last, 0) << n;
  }
}

struct ClueBlockCase {
  int first, last;
  int total;                              // clues over the block; 0 = not stated
  int fewest, most;                       // the range of the counts
  std::vector<int> withFewest, withMost;  // empty = not stated
};
void PrintTo(const ClueBlockCase& c, std::ostream* os) { *os << "problems " << c.first << "-" << c.last; }

// Names a case by its problems, "P1to40".
template <class Case>
std::string rangeName(const testing::TestParamInfo<Case>& p) {
  return "P" + std::to_string(p.param.first) + "to" + std::to_string(p.param.last);
}

class ClueCountTest : public testing::TestWithParam<ClueBlockCase> {};

TEST_P(ClueCountTest, TotalsAndExtremesAsStated) {
  const ClueBlockCase& c = GetParam();
  int total = 0;
  for (int n = c.first; n <= c.last; ++n) total += requirement(n).clues;
  if (c.total > 0) {
    EXPECT_EQ(total, c.total);
  }
  const auto fewest = problemsWhere(c.first, c.last, [&](const auto& r) { return r.clues == c.fewest; });
  const auto most = problemsWhere(c.first, c.last, [&](const auto& r) { return r.clues == c.most; });
  EXPECT_FALSE(fewest.empty());
  EXPECT_FALSE(most.empty());
  EXPECT_TRUE(
      problemsWhere(c.first, c.last, [&](const auto& r) { return r.clues < c.fewest || r.clues > c.most; }).empty());
  if (!c.withFewest.empty()) {
    EXPECT_EQ(fewest, c.withFewest);
  }
  if (!c.withMost.empty()) {
    EXPECT_EQ(most, c.withMost);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ClueCountTest,
    testing::Values(ClueBlockCase{1, 40, 986, 23, 28, {5, 18, 30, 33, 37, 39}, {35}},
                    ClueBlockCase{41, 80, 998, 22, 28, {68}, {67}},
                    ClueBlockCase{81, 120, 977, 23, 27, {85, 93, 102, 110, 112, 113}, {98}},
                    ClueBlockCase{101, 120, 0, 23, 25, {}, {}}, ClueBlockCase{121, 160, 967, 21, 28, {144}, {121}},
                    ClueBlockCase{1, 160, 0, 21, 28, {144}, {}}, ClueBlockCase{161, 200, 0, 21, 26, {164}, {}},
                    ClueBlockCase{201, 240, 0, 22, 26, {}, {}}, ClueBlockCase{241, 280, 0, 22, 26, {}, {}},
                    ClueBlockCase{281, 300, 0, 23, 26, {}, {}}),
    rangeName<ClueBlockCase>);

struct DistributionCase {
  int first, last;
  std::map<int, int> problemsWithClues;  // clue count -> number of problems
};
void PrintTo(const DistributionCase& c, std::ostream* os) { *os << "problems " << c.first << "-" << c.last; }

class ClueDistributionTest : public testing::TestWithParam<DistributionCase> {};

TEST_P(ClueDistributionTest, CountsPerClueNumberAsStated) {
  const DistributionCase& c = GetParam();
  std::map<int, int> have;
  for (int n = c.first; n <= c.last; ++n) ++have[requirement(n).clues];
  EXPECT_EQ(have, c.problemsWithClues);
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, ClueDistributionTest,
    testing::Values(DistributionCase{161, 200, {{21, 1}, {22, 1}, {23, 6}, {24, 13}, {25, 12}, {26, 7}}},
                    DistributionCase{201, 240, {{22, 3}, {23, 7}, {24, 18}, {25, 10}, {26, 2}}},
                    DistributionCase{241, 280, {{22, 2}, {23, 7}, {24, 16}, {25, 10}, {26, 5}}}),
    rangeName<DistributionCase>);

struct RungCase {
  int first, last;
  std::array<int, 6> perRung;             // [k] = problems of rung k
  std::map<int, std::vector<int>> named;  // rung -> exactly these problems
};
void PrintTo(const RungCase& c, std::ostream* os) { *os << "problems " << c.first << "-" << c.last; }

class RungTest : public testing::TestWithParam<RungCase> {};

TEST_P(RungTest, ProblemsPerRungAsStated) {
  const RungCase& c = GetParam();
  std::array<int, 6> have{};
  for (int n = c.first; n <= c.last; ++n) ++have.at(static_cast<std::size_t>(requirement(n).rung));
  EXPECT_EQ(have, c.perRung);
  for (const auto& [k, problems] : c.named) {
    EXPECT_EQ(problemsWhere(c.first, c.last, [k = k](const auto& r) { return r.rung == k; }), problems) << "rung " << k;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, RungTest,
    testing::Values(RungCase{161, 200, {0, 4, 21, 13, 1, 1}, {{1, {165, 177, 195, 196}}, {4, {171}}, {5, {174}}}},
                    RungCase{201, 240, {0, 3, 26, 11, 0, 0}, {{1, {210, 224, 227}}}},
                    RungCase{241, 280, {0, 4, 25, 10, 1, 0}, {{4, {265}}}},
                    RungCase{281, 300, {0, 0, 15, 5, 0, 0}, {}}),
    rangeName<RungCase>);

TEST(RequirementGrades, AsStatedForProblemsOneToOneSixty) {
  EXPECT_TRUE(problemsWhere(1, 100, [](const auto& r) { return r.grade != 1; }).empty());
  EXPECT_EQ(problemsWhere(101, 160, [](const auto& r) { return r.grade == 1; }), (std::vector<int>{105, 126, 131}));
  EXPECT_EQ(problemsWhere(101, 160, [](const auto& r) { return r.grade == 3; }), (std::vector<int>{133, 150}));
  EXPECT_TRUE(problemsWhere(101, 160, [](const auto& r) { return r.grade > 3; }).empty());
}

TEST(RequirementGrades, TheCollectionWideFiguresHold) {
  // From 101 on, all but 14 need more than block singles: grade 1 or rung 1.
  const auto easy = problemsWhere(101, 300, [](const auto& r) { return r.grade == 1 || r.rung == 1; });
  EXPECT_EQ(easy.size(), 14u);
  EXPECT_EQ(problemsWhere(161, 300, [](const auto& r) { return r.rung == 1; }).size(), 11u);
  // The five that need a naked pair or locked candidates.
  EXPECT_EQ(problemsWhere(1, 300, [](const auto& r) { return r.grade >= 3 || r.rung >= 4; }),
            (std::vector<int>{133, 150, 171, 174, 265}));
}

TEST(RequirementAbsentColours, ExactlyTheStatedProblemsLackExactlyTheStatedColour) {
  const std::map<int, int> stated = {{41, 9},  {121, 5}, {185, 5}, {188, 3}, {190, 5}, {193, 5}, {195, 2}, {197, 5},
                                     {203, 3}, {210, 7}, {211, 9}, {212, 1}, {225, 5}, {228, 3}, {239, 9}, {241, 7},
                                     {245, 3}, {249, 7}, {258, 9}, {269, 8}, {276, 9}, {278, 3}, {294, 7}, {298, 3}};
  std::map<int, int> have;
  for (int n = 1; n <= kProblemCount; ++n) {
    if (requirement(n).absentColour != 0) have[n] = requirement(n).absentColour;
  }
  EXPECT_EQ(have, stated);
}

TEST(RequirementEmptyUnits, ProblemsOneSixtyOneToTwoHundredHaveExactlyTheNamedUnits) {
  const std::set<int> rows = {162, 175};
  const std::set<int> columns = {167, 171, 176, 181, 182, 191, 195, 196};
  const std::set<int> blocks = {161, 162, 166, 172, 182, 183, 192};
  for (int n = 161; n <= 200; ++n) {
    const auto& e = requirement(n).emptyUnits;
    ASSERT_TRUE(e.has_value()) << n;
    EXPECT_EQ(*e,
              (tools::EmptyUnits{rows.contains(n) ? 1 : 0, columns.contains(n) ? 1 : 0, blocks.contains(n) ? 1 : 0}))
        << n;
  }
}

TEST(RequirementEmptyUnits, GivenGridsWithAnEmptyUnitCarryIt) {
  EXPECT_EQ(requirement(68).emptyUnits, (tools::EmptyUnits{0, 0, 1}));   // block 2
  EXPECT_EQ(requirement(101).emptyUnits, (tools::EmptyUnits{1, 1, 1}));  // row 6, column 9, block 9
  EXPECT_EQ(requirement(133).emptyUnits, (tools::EmptyUnits{0, 0, 1}));  // block 8
  EXPECT_EQ(requirement(281).emptyUnits, (tools::EmptyUnits{0, 0, 1}));  // the bottom-right block
  for (int n = 241; n <= 280; ++n) {
    const auto& e = requirement(n).emptyUnits;
    if (e) {
      EXPECT_LE(e->rows + e->columns + e->blocks, blockOf(n).maxEmptyUnits) << n;
    }
  }
}

TEST(RequirementMinimality, StatedProblemsAndBlockCountsAgree) {
  EXPECT_EQ(problemsWhere(1, 300, [](const auto& r) { return r.minimal == Minimality::kMinimal; }),
            (std::vector<int>{5, 85, 241, 265, 280, 281}));
  EXPECT_EQ(problemsWhere(1, 300, [](const auto& r) { return r.minimal == Minimality::kNotMinimal; }),
            (std::vector<int>{210, 300}));
  EXPECT_EQ(requirement(210).removableClue, 25);
  const std::map<int, int> notMinimal = {{161, 16}, {201, 18}, {241, 16}, {281, 12}};
  for (const tools::BlockRequirement& b : blockRequirements()) {
    const auto it = notMinimal.find(b.first);
    EXPECT_EQ(b.notMinimalCount, it == notMinimal.end() ? -1 : it->second) << b.first;
    if (b.notMinimalCount < 0) continue;
    const int size = b.last - b.first + 1;
    EXPECT_LE(problemsWhere(b.first, b.last, [](const auto& r) { return r.minimal == Minimality::kNotMinimal; }).size(),
              static_cast<std::size_t>(b.notMinimalCount));
    EXPECT_LE(problemsWhere(b.first, b.last, [](const auto& r) { return r.minimal == Minimality::kMinimal; }).size(),
              static_cast<std::size_t>(size - b.notMinimalCount));
  }
}

TEST(RequirementBlocks, OneBlockPerLoaderCoveringTheCollectionInOrder) {
  const auto blocks = blockRequirements();
  ASSERT_EQ(blocks.size(), 8u);
  int next = 1;
  for (const tools::BlockRequirement& b : blocks) {
    EXPECT_EQ(b.first, next);
    EXPECT_EQ(b.last - b.first + 1, b.first == 281 ? 20 : 40);
    next = b.last + 1;
  }
  EXPECT_EQ(next, kProblemCount + 1);
  for (int n = 1; n <= kProblemCount; ++n) {
    EXPECT_LE(blockOf(n).first, n);
    EXPECT_GE(blockOf(n).last, n);
  }
}

TEST(RequirementTechniqueFacts, AgreeWithTheRowsTheyBelongTo) {
  for (const tools::TechniqueFact& f : techniqueFacts()) {
    const tools::ProblemRequirement& r = requirement(f.problem);
    const int blanks = 81 - r.clues;
    ASSERT_EQ(r.problem, f.problem);
    if (f.filledCount >= 0) {
      EXPECT_EQ(f.filledCount < blanks, !f.fills) << f.problem;
    }
    // A set of rungs 1..k fills exactly when k reaches the problem's rung.
    for (int k = 1; k <= 5; ++k) {
      if (r.rung > 0 && f.techniques == tools::kRungSet[k]) {
        EXPECT_EQ(f.fills, k >= r.rung) << f.problem;
      }
    }
    // Within steps A to C only the grade decides.
    if (r.grade > 0 && f.techniques == tools::kStepsAtoC) {
      EXPECT_EQ(f.fills, r.grade <= 2) << f.problem;
    }
  }
}

}  // namespace
