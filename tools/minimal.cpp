// Which clues of a clue grid can go without the solution losing its uniqueness.
#include "tools/minimal.h"

namespace tools {

std::vector<int> removableClues(const Cells& clues) {
  std::vector<int> removable;
  if (countSolutions(clues, 2) != 1) return removable;
  Cells trial = clues;
  for (int k = 0; k < grid::kCells; ++k) {
    const auto sk = static_cast<std::size_t>(k);
    if (clues[sk] == 0) continue;
    trial[sk] = 0;
    if (countSolutions(trial, 2) == 1) removable.push_back(k);
    trial[sk] = clues[sk];
  }
  return removable;
}

bool isMinimal(const Cells& clues) { return countSolutions(clues, 2) == 1 && removableClues(clues).empty(); }

}  // namespace tools
