// The collection check: values, solution, rows, blocks, techniques and equivalence.
#include "tools/collection_check.h"

#include "game/random.h"

#include <algorithm>
#include <array>
#include <map>
#include <memory>

#include "game/form1.h"
#include "tools/board_maps.h"
#include "tools/core.h"
#include "tools/equivalence.h"
#include "tools/ladder.h"
#include "tools/minimal.h"

namespace tools {
namespace {

std::string num(int v) { return std::to_string(v); }

// Units numbered 0-26 as in core.h: rows, then columns, then blocks.
std::string unitName(int unit) {
  static constexpr const char* kKinds[] = {"row ", "column ", "block "};
  return kKinds[unit / 9] + num(unit % 9 + 1);
}

int unitOf(int kind, int k) {
  if (kind == 0) return grid::rowOf(k);
  if (kind == 1) return grid::columnOf(k);
  return grid::blockOf(k);
}

std::string plural(int n, const char* one, const char* many) { return num(n) + " " + (n == 1 ? one : many); }

std::string emptyText(const EmptyUnits& e) {
  return plural(e.rows, "row", "rows") + ", " + plural(e.columns, "column", "columns") + ", " +
         plural(e.blocks, "block", "blocks");
}

std::string colourList(std::uint16_t mask) {
  std::string s;
  for (int c = 1; c <= 9; ++c) {
    if ((mask & (1u << (c - 1))) == 0) continue;
    if (!s.empty()) s += ", ";
    s += num(c);
  }
  return s.empty() ? "none" : s;
}

std::string techniqueText(unsigned set) {
  static constexpr std::pair<unsigned, const char*> kNames[] = {
      {kBlockSingle, "block single"}, {kLineSingle, "line single"},         {kCellSingle, "cell single"},
      {kNakedPair, "naked pair"},     {kLockedPointing, "locked pointing"}, {kLockedClaiming, "locked claiming"},
      {kHiddenPair, "hidden pair"}};
  std::string s;
  for (const auto& [bit, name] : kNames) {
    if ((set & bit) == 0) continue;
    if (!s.empty()) s += " + ";
    s += name;
  }
  return s.empty() ? "no technique" : s;
}

std::string mapName(BoardMap map) {
  switch (map) {
    case BoardMap::kHalfTurn: return "the half turn";
    case BoardMap::kQuarterTurn: return "the quarter turn";
    case BoardMap::kThreeQuarterTurn: return "the three-quarter turn";
    case BoardMap::kMirrorMiddleRow: return "the mirror about the middle row";
    case BoardMap::kMirrorMiddleColumn: return "the mirror about the middle column";
    case BoardMap::kMainDiagonal: return "the reflection about the main diagonal";
    case BoardMap::kAntiDiagonal: return "the reflection about the anti-diagonal";
  }
  return "a board map";
}

// What the per-problem pass learns and the collection pass reuses.
struct Checked {
  int problem = 0;
  bool valuesOk = false;
  bool answerComplete = false;
  bool unique = false;  // exactly one solution, equal to the answer
  bool minimalKnown = false;
  bool minimal = false;
  Cells clues{};
  Cells answer{};
};

class ProblemCheck {
 public:
  ProblemCheck(int problem, const ProblemGrid& clueGrid, const ProblemGrid& answerGrid, const CheckRules& rules,
               std::vector<Failure>& out)
      : rules_(rules), out_(out) {
    c_.problem = problem;
    c_.clues = cellsOfGrid(clueGrid);
    c_.answer = cellsOfGrid(answerGrid);
    c_.valuesOk = values(clueGrid, answerGrid);
  }

  Checked run() {
    if (!c_.valuesOk) return c_;  // nothing else is meaningful on values out of range
    for (const BlockRequirement& b : rules_.blocks) {
      if (c_.problem >= b.first && c_.problem <= b.last) blocks_.push_back(&b);
    }
    answer();
    solutions();
    counts();
    symmetry();
    if (c_.problem >= static_cast<int>(rules_.rows.size())) {
      fail(Rule::kLoaded, "no requirement row");
      return c_;
    }
    const ProblemRequirement& row = rules_.rows[static_cast<std::size_t>(c_.problem)];
    rowCounts(row);
    if (c_.unique) {
      ladders(row);
      minimality(row);
      techniques();
    }
    return c_;
  }

 private:
  void fail(Rule rule, std::string detail) { out_.push_back({c_.problem, 0, rule, std::move(detail)}); }

  bool values(const ProblemGrid& clueGrid, const ProblemGrid& answerGrid) {
    bool ok = true;
    for (int k = 0; k < grid::kCells && ok; ++k) {
      const int v = clueGrid[static_cast<std::size_t>(k)];
      if (v < 0 || v > 9) {
        fail(Rule::kValues, "clue cell " + num(k) + " holds " + num(v));
        ok = false;
      }
    }
    for (int k = 0; k < grid::kCells && ok; ++k) {
      const int v = answerGrid[static_cast<std::size_t>(k)];
      if (v < 1 || v > 9) {
        fail(Rule::kValues, "answer cell " + num(k) + " holds " + num(v));
        ok = false;
      }
    }
    if (clueGrid[grid::kCells] != 1) {
      fail(Rule::kValues, "element 81 of the clue grid holds " + num(clueGrid[grid::kCells]));
      ok = false;
    }
    if (answerGrid[grid::kCells] != 1) {
      fail(Rule::kValues, "element 81 of the answer grid holds " + num(answerGrid[grid::kCells]));
      ok = false;
    }
    return ok;
  }

  void answer() {
    std::array<std::uint16_t, 27> seen{};
    for (int k = 0; k < grid::kCells; ++k) {
      const auto bit = static_cast<std::uint16_t>(1u << (c_.answer[static_cast<std::size_t>(k)] - 1));
      for (int kind = 0; kind < 3; ++kind) seen[static_cast<std::size_t>(9 * kind + unitOf(kind, k))] |= bit;
    }
    c_.answerComplete = true;
    for (int u = 0; u < 27; ++u) {
      const std::uint16_t have = seen[static_cast<std::size_t>(u)];
      if (have == kAllColours) continue;
      fail(Rule::kAnswerComplete,
           unitName(u) + " lacks " + colourList(static_cast<std::uint16_t>(kAllColours & ~have)));
      c_.answerComplete = false;
      return;
    }
    for (int k = 0; k < grid::kCells; ++k) {
      const auto clue = c_.clues[static_cast<std::size_t>(k)];
      const auto ans = c_.answer[static_cast<std::size_t>(k)];
      if (clue != 0 && clue != ans) {
        fail(Rule::kAgreement, "cell " + num(k) + " holds clue " + num(clue) + ", answer " + num(ans));
        return;
      }
    }
  }

  void solutions() {
    Cells first{};
    const int count = countSolutions(c_.clues, 2, &first);
    if (count == 0) {
      fail(Rule::kSolutions, "none, wanted 1");
    } else if (count > 1) {
      fail(Rule::kSolutions, "2 or more, wanted 1");
    } else if (first != c_.answer) {
      int k = 0;
      while (first[static_cast<std::size_t>(k)] == c_.answer[static_cast<std::size_t>(k)]) ++k;
      fail(Rule::kSolutions, "the one solution differs from the answer at cell " + num(k));
    } else {
      c_.unique = true;
    }
  }

  // Caps of every block that holds the problem, and its diagonals.
  void counts() {
    std::array<std::array<int, 9>, 3> inUnit{};
    std::array<int, 10> ofColour{};
    for (int k = 0; k < grid::kCells; ++k) {
      const int v = c_.clues[static_cast<std::size_t>(k)];
      if (v == 0) continue;
      ++ofColour[static_cast<std::size_t>(v)];
      for (int kind = 0; kind < 3; ++kind)
        ++inUnit[static_cast<std::size_t>(kind)][static_cast<std::size_t>(unitOf(kind, k))];
    }
    int empty = 0;
    for (const auto& units : inUnit) empty += static_cast<int>(std::count(units.begin(), units.end(), 0));
    for (const BlockRequirement* b : blocks_) {
      const std::array<std::pair<int, Rule>, 3> caps = {std::pair{b->maxRowClues, Rule::kRowClues},
                                                        {b->maxColumnClues, Rule::kColumnClues},
                                                        {b->maxBlockClues, Rule::kBlockClues}};
      for (int kind = 0; kind < 3; ++kind) {
        const auto& units = inUnit[static_cast<std::size_t>(kind)];
        const auto most = std::max_element(units.begin(), units.end());
        const auto [cap, rule] = caps[static_cast<std::size_t>(kind)];
        if (*most > cap) {
          fail(rule, unitName(9 * kind + static_cast<int>(most - units.begin())) + " holds " + num(*most) +
                         ", at most " + num(cap));
        }
      }
      const auto most = std::max_element(ofColour.begin() + 1, ofColour.end());
      if (*most > b->maxColourClues) {
        fail(Rule::kColourClues, "colour " + num(static_cast<int>(most - ofColour.begin())) + " stands " + num(*most) +
                                     " times, at most " + num(b->maxColourClues));
      }
      if (empty > b->maxEmptyUnits) {
        fail(Rule::kEmptyUnitCap, num(empty) + ", at most " + num(b->maxEmptyUnits));
      }
      if (b->noFullDiagonal && c_.answerComplete) diagonals();
    }
  }

  void diagonals() {
    if (diagonalColours(c_.answer, false) == kAllColours) fail(Rule::kFullDiagonal, "the main diagonal holds all nine colours");
    if (diagonalColours(c_.answer, true) == kAllColours) fail(Rule::kFullDiagonal, "the anti-diagonal holds all nine colours");
  }

  void symmetry() {
    const Pattern p = cluePattern(c_.clues);
    for (const BoardMap map : kBoardMaps) {
      if (mapPattern(map, p) == p) {
        fail(Rule::kSymmetry, mapName(map) + " carries the blank pattern onto itself");
        return;
      }
    }
  }

  void rowCounts(const ProblemRequirement& row) {
    int clues = 0;
    std::uint16_t shown = 0;
    std::array<std::array<bool, 9>, 3> filled{};
    for (int k = 0; k < grid::kCells; ++k) {
      const int v = c_.clues[static_cast<std::size_t>(k)];
      if (v == 0) continue;
      ++clues;
      shown |= static_cast<std::uint16_t>(1u << (v - 1));
      for (int kind = 0; kind < 3; ++kind)
        filled[static_cast<std::size_t>(kind)][static_cast<std::size_t>(unitOf(kind, k))] = true;
    }
    if (clues != row.clues) fail(Rule::kClueCount, num(clues) + ", wanted " + num(row.clues));

    const auto missing = static_cast<std::uint16_t>(kAllColours & ~shown);
    const auto wanted =
        static_cast<std::uint16_t>(row.absentColour >= 1 && row.absentColour <= 9 ? 1u << (row.absentColour - 1) : 0u);
    if (missing != wanted)
      fail(Rule::kAbsentColour, "missing " + colourList(missing) + ", wanted " + colourList(wanted));

    if (row.emptyUnits) {
      EmptyUnits have;
      have.rows = static_cast<int>(std::count(filled[0].begin(), filled[0].end(), false));
      have.columns = static_cast<int>(std::count(filled[1].begin(), filled[1].end(), false));
      have.blocks = static_cast<int>(std::count(filled[2].begin(), filled[2].end(), false));
      if (have != *row.emptyUnits) fail(Rule::kEmptyUnits, emptyText(have) + "; wanted " + emptyText(*row.emptyUnits));
    }
  }

  void ladders(const ProblemRequirement& row) {
    if (row.grade > 0) {
      const int g = grade(c_.clues);
      if (g != row.grade) fail(Rule::kGrade, num(g) + ", wanted " + num(row.grade));
    }
    if (row.rung > 0) {
      const int r = rung(c_.clues);
      if (r != row.rung) fail(Rule::kRung, num(r) + ", wanted " + num(row.rung));
    }
  }

  void minimality(const ProblemRequirement& row) {
    const bool counted =
        std::any_of(blocks_.begin(), blocks_.end(), [](const BlockRequirement* b) { return b->notMinimalCount >= 0; });
    if (row.minimal == Minimality::kAny && !counted && row.removableClue < 0) return;
    std::vector<int> removable;
    if (row.removableClue >= 0 || row.minimal == Minimality::kMinimal) {
      removable = removableClues(c_.clues);
      c_.minimal = removable.empty();
    } else {
      c_.minimal = isMinimal(c_.clues);
    }
    c_.minimalKnown = true;
    if (row.minimal == Minimality::kMinimal && !c_.minimal) {
      fail(Rule::kMinimality, "not minimal (the clue at cell " + num(removable.front()) + " can go), wanted minimal");
    }
    if (row.minimal == Minimality::kNotMinimal && c_.minimal) fail(Rule::kMinimality, "minimal, wanted not minimal");
    if (row.removableClue >= 0) {
      const int k = row.removableClue;
      if (k >= grid::kCells || c_.clues[static_cast<std::size_t>(k)] == 0) {
        fail(Rule::kRemovableClue, "cell " + num(k) + " holds no clue");
      } else if (std::find(removable.begin(), removable.end(), k) == removable.end()) {
        fail(Rule::kRemovableClue, "the clue at cell " + num(k) + " is needed");
      }
    }
  }

  void techniques() {
    for (const TechniqueFact& f : rules_.facts) {
      if (f.problem != c_.problem) continue;
      const FillResult r = fill(c_.clues, f.techniques);
      const bool fills = r.blankLeft == 0 && !r.contradiction;
      const int blanks = r.filled + r.blankLeft;
      const std::string what = techniqueText(f.techniques) + " fill ";
      if (fills != f.fills) {
        fail(Rule::kTechnique, what + (fills ? "all " + num(blanks) : num(r.filled) + " of " + num(blanks)) +
                                   ", wanted " + (f.fills ? "all" : "a stall"));
      } else if (f.filledCount >= 0 && r.filled != f.filledCount) {
        fail(Rule::kTechnique, what + num(r.filled) + ", wanted " + num(f.filledCount));
      }
    }
  }

  const CheckRules& rules_;
  std::vector<Failure>& out_;
  std::vector<const BlockRequirement*> blocks_;
  Checked c_;
};

// No two answers and no two blank patterns of the checked problems are equivalent.
void collectionWide(const std::vector<Checked>& checked, std::vector<Failure>& out) {
  std::map<Cells, int> answers;
  std::map<CanonicalPattern, int> patterns;
  for (const Checked& c : checked) {
    if (!c.valuesOk) continue;
    const auto [p, newPattern] = patterns.emplace(canonicalPattern(cluePattern(c.clues)), c.problem);
    if (!newPattern) out.push_back({c.problem, 0, Rule::kPatternEquivalent, "to that of problem " + num(p->second)});
    if (!c.answerComplete) continue;
    const auto [a, newAnswer] = answers.emplace(canonicalAnswer(c.answer), c.problem);
    if (!newAnswer) out.push_back({c.problem, 0, Rule::kAnswerEquivalent, "to that of problem " + num(a->second)});
  }
}

void blockStatistics(const std::vector<Checked>& checked, const CheckRules& rules, std::vector<Failure>& out) {
  for (const BlockRequirement& b : rules.blocks) {
    if (b.notMinimalCount < 0 || b.first < 1 || b.last < b.first) continue;
    int present = 0;
    int known = 0;
    int notMinimal = 0;
    for (const Checked& c : checked) {
      if (c.problem < b.first || c.problem > b.last) continue;
      ++present;
      if (!c.minimalKnown) continue;
      ++known;
      if (!c.minimal) ++notMinimal;
    }
    // Counted only on a complete block whose every grid is a proper problem.
    const int size = b.last - b.first + 1;
    if (present != size || known != size) continue;
    if (notMinimal != b.notMinimalCount) {
      out.push_back({b.first, b.last, Rule::kNotMinimalCount, num(notMinimal) + ", wanted " + num(b.notMinimalCount)});
    }
  }
}

}  // namespace

std::string_view ruleName(Rule rule) {
  switch (rule) {
    case Rule::kLoaded: return "loaded";
    case Rule::kValues: return "values";
    case Rule::kAnswerComplete: return "answer complete";
    case Rule::kAgreement: return "clues agree with answer";
    case Rule::kSolutions: return "solutions";
    case Rule::kClueCount: return "clue count";
    case Rule::kGrade: return "grade";
    case Rule::kRung: return "rung";
    case Rule::kAbsentColour: return "absent colour";
    case Rule::kRowClues: return "clues in a row";
    case Rule::kColumnClues: return "clues in a column";
    case Rule::kBlockClues: return "clues in a block";
    case Rule::kColourClues: return "clues of a colour";
    case Rule::kEmptyUnits: return "empty units";
    case Rule::kEmptyUnitCap: return "units without a clue";
    case Rule::kMinimality: return "minimality";
    case Rule::kRemovableClue: return "removable clue";
    case Rule::kSymmetry: return "pattern symmetry";
    case Rule::kFullDiagonal: return "full diagonal";
    case Rule::kTechnique: return "technique";
    case Rule::kAnswerEquivalent: return "answer equivalent";
    case Rule::kPatternEquivalent: return "pattern equivalent";
    case Rule::kNotMinimalCount: return "not minimal count";
  }
  return "unknown rule";
}

std::string Failure::line() const {
  const std::string who = last > 0 ? "problems " + num(problem) + "-" + num(last) : "problem " + num(problem);
  return who + ": " + std::string(ruleName(rule)) + ": " + detail;
}

CheckRules collectionRules() {
  CheckRules r;
  r.rows.reserve(kProblemCount + 1);
  for (int n = 0; n <= kProblemCount; ++n) r.rows.push_back(requirement(n));
  const auto blocks = blockRequirements();
  r.blocks.assign(blocks.begin(), blocks.end());
  const auto facts = techniqueFacts();
  r.facts.assign(facts.begin(), facts.end());
  return r;
}

CheckReport checkTables(const ProblemTable& clues, const ProblemTable& answers, const CheckRules& rules) {
  CheckReport report;
  std::vector<Checked> checked;
  if (clues[0] || answers[0]) report.failures.push_back({0, 0, Rule::kLoaded, "entry 0 holds a grid"});
  for (int n = 1; n <= kProblemCount; ++n) {
    const auto& clue = clues[static_cast<std::size_t>(n)];
    const auto& ans = answers[static_cast<std::size_t>(n)];
    if (!clue && !ans) continue;
    ++report.checked;
    if (!clue || !ans) {
      report.failures.push_back(
          {n, 0, Rule::kLoaded, clue ? "a clue grid but no answer grid" : "an answer grid but no clue grid"});
      continue;
    }
    checked.push_back(ProblemCheck(n, *clue, *ans, rules, report.failures).run());
  }
  collectionWide(checked, report.failures);
  blockStatistics(checked, rules, report.failures);
  std::stable_sort(report.failures.begin(), report.failures.end(), [](const Failure& a, const Failure& b) {
    return a.problem != b.problem ? a.problem < b.problem : a.rule < b.rule;
  });
  return report;
}

LoadedTables loadCollection() {
  SilentBeeper beeper;
  DefaultRandom random;
  const auto form = std::make_unique<Form1>(beeper, random);
  form->runLoaders();
  return {form->montable, form->kotable};
}

CheckReport checkCollection() {
  const auto tables = std::make_unique<LoadedTables>(loadCollection());
  return checkTables(tables->montable, tables->kotable, collectionRules());
}

std::string gridText(const GridCells& cells) {
  std::string s;
  s.reserve(89);
  for (int k = 0; k < grid::kCells; ++k) {
    if (k > 0 && k % grid::kSide == 0) s += '/';
    const int v = cells[static_cast<std::size_t>(k)];
    s += v == 0 ? '.' : (v >= 1 && v <= 9 ? static_cast<char>('0' + v) : '?');
  }
  return s;
}

}  // namespace tools
