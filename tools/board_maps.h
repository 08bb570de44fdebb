// The seven board maps (turns and reflections) and the symmetry test of a blank pattern.
#pragma once

#include <array>
#include <bitset>

#include "game/grid.h"

namespace tools {

using Pattern = std::bitset<grid::kCells>;  // bit k set = cell k is a clue (or blank, as the caller decides)

enum class BoardMap { kHalfTurn, kQuarterTurn, kThreeQuarterTurn, kMirrorMiddleRow, kMirrorMiddleColumn, kMainDiagonal, kAntiDiagonal };
inline constexpr std::array<BoardMap, 7> kBoardMaps = {
    BoardMap::kHalfTurn,        BoardMap::kQuarterTurn,        BoardMap::kThreeQuarterTurn, BoardMap::kMirrorMiddleRow,
    BoardMap::kMirrorMiddleColumn, BoardMap::kMainDiagonal, BoardMap::kAntiDiagonal};

// The cell that cell k moves to under the map.
int mapCell(BoardMap map, int k);
Pattern mapPattern(BoardMap map, const Pattern& p);

// True when some board map carries the pattern onto itself.
bool hasBoardSymmetry(const Pattern& p);

// The clue cells (non-zero) of a grid.
Pattern cluePattern(const GridCells& cells);

}  // namespace tools
