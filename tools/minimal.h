// Whether every clue of a clue grid is needed for its single solution.
#pragma once

#include <vector>

#include "tools/core.h"

namespace tools {

// The cell indexes, ascending, of clues whose removal leaves the solution
// unique; empty when the grid has no single solution to begin with.
std::vector<int> removableClues(const Cells& clues);
// True for a grid with exactly one solution that needs every one of its clues.
bool isMinimal(const Cells& clues);

}  // namespace tools
