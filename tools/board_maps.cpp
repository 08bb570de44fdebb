// The turns and reflections of the board, applied to cells and to sets of cells.
#include "tools/board_maps.h"

namespace tools {

int mapCell(BoardMap map, int k) {
  if (k < 0 || k >= grid::kCells) return k;
  const int r = grid::rowOf(k);
  const int c = grid::columnOf(k);
  constexpr int e = grid::kSide - 1;
  switch (map) {
    case BoardMap::kHalfTurn: return grid::cellAt(e - r, e - c);
    case BoardMap::kQuarterTurn: return grid::cellAt(c, e - r);
    case BoardMap::kThreeQuarterTurn: return grid::cellAt(e - c, r);
    case BoardMap::kMirrorMiddleRow: return grid::cellAt(e - r, c);
    case BoardMap::kMirrorMiddleColumn: return grid::cellAt(r, e - c);
    case BoardMap::kMainDiagonal: return grid::cellAt(c, r);
    case BoardMap::kAntiDiagonal: return grid::cellAt(e - c, e - r);
  }
  return k;
}

Pattern mapPattern(BoardMap map, const Pattern& p) {
  Pattern q;
  for (int k = 0; k < grid::kCells; ++k) {
    if (p.test(static_cast<std::size_t>(k))) q.set(static_cast<std::size_t>(mapCell(map, k)));
  }
  return q;
}

bool hasBoardSymmetry(const Pattern& p) {
  for (const BoardMap m : kBoardMaps) {
    if (mapPattern(m, p) == p) return true;
  }
  return false;
}

Pattern cluePattern(const GridCells& cells) {
  Pattern p;
  for (int k = 0; k < grid::kCells; ++k) {
    if (cells[static_cast<std::size_t>(k)] != 0) p.set(static_cast<std::size_t>(k));
  }
  return p;
}

}  // namespace tools
