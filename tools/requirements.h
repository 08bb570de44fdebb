// What every problem of the collection and every block of problems must meet.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "tools/ladder.h"

namespace tools {

// How many rows, columns and blocks of a clue grid hold no clue.
struct EmptyUnits {
  int rows = 0;
  int columns = 0;
  int blocks = 0;
  friend bool operator==(const EmptyUnits&, const EmptyUnits&) = default;
};

enum class Minimality { kAny, kMinimal, kNotMinimal };

struct ProblemRequirement {
  int problem = 0;
  int clues = 0;
  int grade = 0;         // 1..4 for problems 1-160, 0 where the rung applies
  int rung = 0;          // 1..5 for problems 161-300, 0 where the grade applies
  int absentColour = 0;  // the one colour missing from the clues; 0 = all nine shown
  Minimality minimal = Minimality::kAny;
  // Exactly how many units hold no clue, where this is stated for the problem.
  std::optional<EmptyUnits> emptyUnits;
  int removableClue = -1;  // a cell index whose clue is known to be removable; -1 = none named
};

struct BlockRequirement {
  int first = 0;
  int last = 0;
  int maxRowClues = 9;
  int maxColumnClues = 9;
  int maxBlockClues = 9;
  int maxColourClues = 9;     // times one colour may stand among the clues
  int maxEmptyUnits = 27;     // rows, columns and blocks without a clue, together
  int notMinimalCount = -1;   // how many grids of the block are not minimal; -1 = not stated
  bool noFullDiagonal = false;  // neither main diagonal of an answer holds all nine colours
};

// A stated fact about which techniques fill a particular clue grid.
struct TechniqueFact {
  int problem = 0;
  unsigned techniques = 0;
  bool fills = false;
  int filledCount = -1;  // blank cells filled, where stated; -1 = not stated
};

// Row n holds problem n; row 0 is unused and stands for every number outside 1-300.
const ProblemRequirement& requirement(int problem);
std::span<const BlockRequirement> blockRequirements();
// The block that holds the problem; outside 1-300 a block with first = last = 0 and no caps.
const BlockRequirement& blockOf(int problem);
std::span<const TechniqueFact> techniqueFacts();

}  // namespace tools
