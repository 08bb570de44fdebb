// The collection check: the loaded collection passes, and each broken grid is caught and named.
#include "tools/collection_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

namespace {

using tools::CheckRules;
using tools::Failure;
using tools::Rule;

// Problems given in full that the fixtures take from the loaders.
constexpr int kFixtureProblems[] = {1, 5, 41, 68};

struct Tables {
  ProblemTable clues{};
  ProblemTable answers{};
};

const tools::LoadedTables& loaded() {
  static const auto tables = std::make_unique<tools::LoadedTables>(tools::loadCollection());
  return *tables;
}

std::unique_ptr<Tables> fixtureTables() {
  auto t = std::make_unique<Tables>();
  for (const int n : kFixtureProblems) {
    const auto i = static_cast<std::size_t>(n);
    t->clues[i] = loaded().montable[i];
    t->answers[i] = loaded().kotable[i];
  }
  return t;
}

ProblemGrid& clue(Tables& t, int n) { return *t.clues[static_cast<std::size_t>(n)]; }
ProblemGrid& answer(Tables& t, int n) { return *t.answers[static_cast<std::size_t>(n)]; }

int firstCell(const ProblemGrid& g, bool wantClue) {
  for (int k = 0; k < grid::kCells; ++k) {
    if ((g[static_cast<std::size_t>(k)] != 0) == wantClue) return k;
  }
  return -1;
}

// Puts clues of the answer on cells; keeps the grid's other clues.
void addClues(Tables& t, int n, std::initializer_list<int> cells) {
  for (const int k : cells) clue(t, n)[static_cast<std::size_t>(k)] = answer(t, n)[static_cast<std::size_t>(k)];
}

// The same grid with its rows reordered as `rows` says (row r takes old row rows[r]).
void reorderRows(ProblemGrid& g, const std::array<int, 9>& rows) {
  const ProblemGrid old = g;
  for (int r = 0; r < 9; ++r) {
    for (int c = 0; c < 9; ++c) {
      g[static_cast<std::size_t>(grid::cellAt(r, c))] =
          old[static_cast<std::size_t>(grid::cellAt(rows[static_cast<std::size_t>(r)], c))];
    }
  }
}

bool has(const std::vector<Failure>& failures, int problem, Rule rule) {
  return std::any_of(failures.begin(), failures.end(),
                     [&](const Failure& f) { return f.problem == problem && f.rule == rule; });
}

std::string lines(const std::vector<Failure>& failures) {
  std::string s;
  for (const Failure& f : failures) s += f.line() + "\n";
  return s;
}

TEST(CollectionCheck, TheLoadedCollectionMeetsEveryRule) {
  const tools::CheckReport report = tools::checkCollection();
  EXPECT_GE(report.checked, 21);
  EXPECT_TRUE(report.failures.empty()) << lines(report.failures);
}

TEST(CollectionCheck, TheLoadersFillBothTablesForTheSameProblems) {
  EXPECT_FALSE(loaded().montable[0]);
  EXPECT_FALSE(loaded().kotable[0]);
  for (std::size_t n = 1; n <= kProblemCount; ++n) {
    EXPECT_EQ(loaded().montable[n].has_value(), loaded().kotable[n].has_value()) << n;
  }
}

TEST(CollectionCheck, TheFixtureAloneMeetsEveryRule) {
  const auto t = fixtureTables();
  const tools::CheckReport report = tools::checkTables(t->clues, t->answers, tools::collectionRules());
  EXPECT_EQ(report.checked, 4);
  EXPECT_TRUE(report.failures.empty()) << lines(report.failures);
}

struct BrokenCase {
  const char* name;
  std::function<void(Tables&, CheckRules&)> breakIt;
  int problem;
  Rule rule;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

class BrokenGridTest : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenGridTest, IsCaughtAndNamed) {
  const BrokenCase& c = GetParam();
  const auto t = fixtureTables();
  CheckRules rules = tools::collectionRules();
  c.breakIt(*t, rules);
  const tools::CheckReport report = tools::checkTables(t->clues, t->answers, rules);
  EXPECT_TRUE(has(report.failures, c.problem, c.rule))
      << "wanted " << tools::ruleName(c.rule) << " on problem " << c.problem << ", got:\n"
      << lines(report.failures);
  for (const Failure& f : report.failures) {
    EXPECT_EQ(f.problem, c.problem) << "an untouched problem fails: " << f.line();
  }
}

ProblemGrid relabelled(const ProblemGrid& g) {
  ProblemGrid out = g;
  for (int k = 0; k < grid::kCells; ++k) {
    auto& v = out[static_cast<std::size_t>(k)];
    if (v != 0) v = static_cast<std::int16_t>(v % 9 + 1);
  }
  return out;
}

const BrokenCase kBrokenCases[] = {
    {"ClueTooMany", [](Tables& t, CheckRules&) { addClues(t, 1, {firstCell(clue(t, 1), false)}); }, 1,
     Rule::kClueCount},
    {"SecondSolution",
     [](Tables& t, CheckRules&) { clue(t, 5)[static_cast<std::size_t>(firstCell(clue(t, 5), true))] = 0; }, 5,
     Rule::kSolutions},
    {"MirroredPattern",
     [](Tables& t, CheckRules&) {
       for (int k = 0; k < grid::kCells; ++k) {
         if (clue(t, 1)[static_cast<std::size_t>(k)] != 0)
           addClues(t, 1, {grid::cellAt(grid::rowOf(k), 8 - grid::columnOf(k))});
       }
     },
     1, Rule::kSymmetry},
    {"RelabelledAnswer",
     [](Tables& t, CheckRules&) {
       answer(t, 68) = relabelled(answer(t, 1));
       clue(t, 68) = relabelled(clue(t, 1));
     },
     68, Rule::kAnswerEquivalent},
    {"CopiedPattern",
     [](Tables& t, CheckRules&) {
       ProblemGrid c = clue(t, 1);
       reorderRows(c, {2, 1, 0, 3, 4, 5, 6, 7, 8});
       for (int k = 0; k < grid::kCells; ++k) {
         auto& v = clue(t, 68)[static_cast<std::size_t>(k)];
         v = c[static_cast<std::size_t>(k)] != 0 ? answer(t, 68)[static_cast<std::size_t>(k)] : std::int16_t{0};
       }
     },
     68, Rule::kPatternEquivalent},
    {"ClueDisagrees",
     [](Tables& t, CheckRules&) {
       auto& v = clue(t, 68)[static_cast<std::size_t>(firstCell(clue(t, 68), true))];
       v = static_cast<std::int16_t>(v % 9 + 1);
     },
     68, Rule::kAgreement},
    {"ClueAboveNine", [](Tables& t, CheckRules&) { clue(t, 1)[3] = 10; }, 1, Rule::kValues},
    {"NegativeClue", [](Tables& t, CheckRules&) { clue(t, 1)[80] = -1; }, 1, Rule::kValues},
    {"AnswerZero", [](Tables& t, CheckRules&) { answer(t, 5)[40] = 0; }, 5, Rule::kValues},
    {"ElementEightyOne", [](Tables& t, CheckRules&) { answer(t, 68)[81] = 0; }, 68, Rule::kValues},
    {"AnswerBreaksAColumn", [](Tables& t, CheckRules&) { std::swap(answer(t, 1)[9 * 4 + 0], answer(t, 1)[9 * 4 + 1]); }, 1,
     Rule::kAnswerComplete},
    {"AnswerOnlyEntry", [](Tables& t, CheckRules&) { t.clues[5].reset(); }, 5, Rule::kLoaded},
    {"ClueOnlyEntry", [](Tables& t, CheckRules&) { t.answers[1].reset(); }, 1, Rule::kLoaded},
    {"EntryZero", [](Tables& t, CheckRules&) { t.clues[0] = t.clues[1]; }, 0, Rule::kLoaded},
    {"AbsentColourShown",
     [](Tables& t, CheckRules&) {
       for (int k = 0; k < grid::kCells; ++k) {
         if (answer(t, 41)[static_cast<std::size_t>(k)] == 9 && clue(t, 41)[static_cast<std::size_t>(k)] == 0) {
           addClues(t, 41, {k});
           return;
         }
       }
     },
     41, Rule::kAbsentColour},
    {"GradeDiffers", [](Tables&, CheckRules& r) { r.rows[1].grade = 2; }, 1, Rule::kGrade},
    {"RungDiffers",
     [](Tables&, CheckRules& r) {
       r.rows[1].grade = 0;
       r.rows[1].rung = 3;
     },
     1, Rule::kRung},
    {"NotMinimalAsWanted", [](Tables&, CheckRules& r) { r.rows[5].minimal = tools::Minimality::kNotMinimal; }, 5,
     Rule::kMinimality},
    {"NeededClueCalledRemovable",
     [](Tables& t, CheckRules& r) { r.rows[5].removableClue = firstCell(clue(t, 5), true); }, 5, Rule::kRemovableClue},
    {"RemovableCellIsBlank", [](Tables& t, CheckRules& r) { r.rows[5].removableClue = firstCell(clue(t, 5), false); },
     5, Rule::kRemovableClue},
    {"EmptyUnitsDiffer", [](Tables&, CheckRules& r) { r.rows[68].emptyUnits = tools::EmptyUnits{}; }, 68,
     Rule::kEmptyUnits},
    // problem 1: 27 clues, seven in column 1 and seven in block 1, five in its fullest row
    {"RowCap", [](Tables&, CheckRules& r) { r.blocks = {{.first = 1, .last = 1, .maxRowClues = 4}}; }, 1,
     Rule::kRowClues},
    {"ColumnCap", [](Tables&, CheckRules& r) { r.blocks = {{.first = 1, .last = 1, .maxColumnClues = 6}}; }, 1,
     Rule::kColumnClues},
    {"BlockCap", [](Tables&, CheckRules& r) { r.blocks = {{.first = 1, .last = 1, .maxBlockClues = 6}}; }, 1,
     Rule::kBlockClues},
    {"ColourCap", [](Tables&, CheckRules& r) { r.blocks = {{.first = 1, .last = 1, .maxColourClues = 4}}; }, 1,
     Rule::kColourClues},
    {"EmptyUnitCap", [](Tables&, CheckRules& r) { r.blocks = {{.first = 68, .last = 68, .maxEmptyUnits = 0}}; }, 68,
     Rule::kEmptyUnitCap},
    {"FullDiagonal",
     [](Tables& t, CheckRules& r) {
       // Reordering rows within bands keeps the grid a problem and fills the main diagonal.
       reorderRows(clue(t, 1), {0, 2, 1, 4, 3, 5, 6, 8, 7});
       reorderRows(answer(t, 1), {0, 2, 1, 4, 3, 5, 6, 8, 7});
       r.blocks = {{.first = 1, .last = 1, .noFullDiagonal = true}};
     },
     1, Rule::kFullDiagonal},
    {"TechniqueStalls",
     [](Tables&, CheckRules& r) { r.facts = {{.problem = 1, .techniques = tools::kBlockSingle, .fills = false}}; }, 1,
     Rule::kTechnique},
    {"TechniqueCount",
     [](Tables&, CheckRules& r) {
       r.facts = {{.problem = 1, .techniques = tools::kBlockSingle, .fills = true, .filledCount = 53}};
     },
     1, Rule::kTechnique},
    {"NotMinimalCount", [](Tables&, CheckRules& r) { r.blocks = {{.first = 5, .last = 5, .notMinimalCount = 1}}; }, 5,
     Rule::kNotMinimalCount},
};

INSTANTIATE_TEST_SUITE_P(Cases, BrokenGridTest, testing::ValuesIn(kBrokenCases),
                         [](const testing::TestParamInfo<BrokenCase>& p) { return std::string(p.param.name); });

TEST(CollectionCheck, BlockStatisticsWaitForACompleteBlock) {
  const auto t = fixtureTables();
  CheckRules rules = tools::collectionRules();
  rules.blocks = {{.first = 5, .last = 5, .notMinimalCount = 0}, {.first = 4, .last = 5, .notMinimalCount = 2}};
  const tools::CheckReport report = tools::checkTables(t->clues, t->answers, rules);
  EXPECT_TRUE(report.failures.empty()) << lines(report.failures);
}

TEST(CollectionCheck, FailuresPrintAsOneLineNamingProblemAndRule) {
  EXPECT_EQ((Failure{68, 0, Rule::kClueCount, "23, wanted 22"}.line()), "problem 68: clue count: 23, wanted 22");
  EXPECT_EQ((Failure{161, 200, Rule::kNotMinimalCount, "15, wanted 16"}.line()),
            "problems 161-200: not minimal count: 15, wanted 16");
}

TEST(CollectionCheck, FailuresComeInProblemOrder) {
  const auto t = fixtureTables();
  clue(*t, 68)[0] = 10;
  clue(*t, 1)[0] = 10;
  t->answers[5].reset();
  const tools::CheckReport report = tools::checkTables(t->clues, t->answers, tools::collectionRules());
  ASSERT_EQ(report.failures.size(), 3u) << lines(report.failures);
  EXPECT_EQ(report.failures[0].problem, 1);
  EXPECT_EQ(report.failures[1].problem, 5);
  EXPECT_EQ(report.failures[2].problem, 68);
}

TEST(GridText, NineGroupsWithBlanksAsPoints) {
  GridCells cells = {};
  std::copy_n(loaded().montable[1]->begin(), grid::kCells, cells.begin());
  EXPECT_EQ(tools::gridText(cells),
            "865.1..../91.....8./23....7.5/.....2..7/6....8.2./...9...../5......../3..1..84./18..493..");
  cells[8] = 12;
  EXPECT_EQ(tools::gridText(cells).substr(0, 10), "865.1...?/");
}

}  // namespace
