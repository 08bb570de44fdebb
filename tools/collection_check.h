// The collection check: every loaded problem against every rule of its row and its block.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/grid.h"
#include "tools/requirements.h"

namespace tools {

enum class Rule {
  kLoaded,          // an entry present in both tables, entry 0 in neither
  kValues,          // clue cells 0-9, answer cells 1-9, element 81 = 1
  kAnswerComplete,  // every unit of the answer holds 1-9 once
  kAgreement,       // every clue equals the answer cell at its index
  kSolutions,       // exactly one solution, equal to the answer
  kClueCount,
  kGrade,
  kRung,
  kAbsentColour,
  kRowClues,  // clues in one row, at most the block's cap
  kColumnClues,
  kBlockClues,
  kColourClues,   // times one colour stands among the clues
  kEmptyUnits,    // exact units without a clue, where stated
  kEmptyUnitCap,  // units without a clue, at most the block's cap
  kMinimality,
  kRemovableClue,
  kSymmetry,           // a board map carries the blank pattern onto itself
  kFullDiagonal,       // a main diagonal of the answer holds all nine colours
  kTechnique,          // a technique fact of the problem
  kAnswerEquivalent,   // equivalent to the answer of a lower problem
  kPatternEquivalent,  // equivalent to the blank pattern of a lower problem
  kNotMinimalCount,    // a complete block's count of grids that are not minimal
};

std::string_view ruleName(Rule rule);

struct Failure {
  int problem = 0;  // the problem, or the first of a block for a rule of the block
  int last = 0;     // the last problem of the block for a rule of a block; 0 otherwise
  Rule rule = Rule::kLoaded;
  std::string detail;

  // "problem 68: clue count: 23, wanted 22" or "problems 161-200: not minimal count: ...".
  std::string line() const;
};

// The rules to check against: row n of `rows` is problem n (rows[0] unused);
// every block that holds a problem applies to it.
struct CheckRules {
  std::vector<ProblemRequirement> rows;
  std::vector<BlockRequirement> blocks;
  std::vector<TechniqueFact> facts;
};

// The rules of the collection, as tools/requirements.h states them.
CheckRules collectionRules();

struct CheckReport {
  int checked = 0;                // problems with an entry in either table
  std::vector<Failure> failures;  // by problem, then in rule order
};

// Checks every entry present in either table; a block's statistics once all
// its problems are loaded.
CheckReport checkTables(const ProblemTable& clues, const ProblemTable& answers, const CheckRules& rules);

// Both tables as the sixteen loaders of a fresh window fill them.
struct LoadedTables {
  ProblemTable montable{};
  ProblemTable kotable{};
};
LoadedTables loadCollection();

// The collection as the loaders build it, against the collection's rules.
CheckReport checkCollection();

// Grid text: nine groups of nine characters, '/' between rows, a digit for a
// colour number, '.' for a blank cell and '?' for any other value.
std::string gridText(const GridCells& cells);

}  // namespace tools
