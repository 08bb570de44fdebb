// The techniques of the two ladders, applied to a fixpoint, and the grade and rung built on them.
#include "tools/ladder.h"

#include <bit>

namespace tools {

namespace {

int count(unsigned m) { return std::popcount(m); }

// Strikes the colours `bits` from cell k; true when something was struck.
bool strike(Board& b, int k, std::uint16_t bits) {
  std::uint16_t& c = b.candidates[static_cast<std::size_t>(k)];
  if ((c & bits) == 0) return false;
  c = static_cast<std::uint16_t>(c & ~bits);
  if (c == 0) b.contradiction = true;
  return true;
}

// Where each colour can stand within one unit: bit i = the unit's i-th cell.
struct UnitSpread {
  std::array<std::uint16_t, 9> cellsOf{};  // indexed by colour - 1
  std::uint16_t placed = 0;                // colours already placed in the unit
};

UnitSpread spread(const Board& b, int u) {
  UnitSpread s;
  const auto& unit = kUnits[static_cast<std::size_t>(u)];
  for (std::size_t i = 0; i < 9; ++i) {
    const std::uint8_t k = unit[i];
    if (b.value[k] != 0) {
      s.placed = static_cast<std::uint16_t>(s.placed | bitOf(b.value[k]));
      continue;
    }
    for (unsigned m = b.candidates[k]; m != 0; m &= m - 1) {
      auto& cells = s.cellsOf[static_cast<std::size_t>(std::countr_zero(m))];
      cells = static_cast<std::uint16_t>(cells | (1u << i));
    }
  }
  return s;
}

// Hidden singles of units first..last-1; true when a cell was filled.
bool hiddenSingles(Board& b, int first, int last) {
  bool changed = false;
  for (int u = first; u < last && !b.contradiction; ++u) {
    const auto& unit = kUnits[static_cast<std::size_t>(u)];
    bool again = true;
    while (again && !b.contradiction) {
      again = false;
      const UnitSpread s = spread(b, u);
      for (int c = 1; c <= 9; ++c) {
        if ((s.placed & bitOf(c)) != 0) continue;
        const std::uint16_t cells = s.cellsOf[static_cast<std::size_t>(c - 1)];
        if (cells == 0) {
          b.contradiction = true;
          break;
        }
        if (count(cells) == 1) {
          place(b, unit[static_cast<std::size_t>(std::countr_zero(static_cast<unsigned>(cells)))], c);
          changed = again = true;
          break;
        }
      }
    }
  }
  return changed;
}

bool nakedSingles(Board& b) {
  bool changed = false;
  for (int k = 0; k < grid::kCells && !b.contradiction; ++k) {
    const auto sk = static_cast<std::size_t>(k);
    if (b.value[sk] == 0 && count(b.candidates[sk]) == 1) {
      place(b, k, colourOf(b.candidates[sk]));
      changed = true;
    }
  }
  return changed;
}

bool nakedPairs(Board& b) {
  bool changed = false;
  for (const auto& unit : kUnits) {
    for (std::size_t i = 0; i < 9; ++i) {
      const std::uint16_t pair = b.candidates[unit[i]];
      if (b.value[unit[i]] != 0 || count(pair) != 2) continue;
      for (std::size_t j = i + 1; j < 9; ++j) {
        if (b.value[unit[j]] != 0 || b.candidates[unit[j]] != pair) continue;
        for (std::size_t o = 0; o < 9; ++o) {
          if (o != i && o != j && b.value[unit[o]] == 0) changed = strike(b, unit[o], pair) || changed;
        }
      }
    }
  }
  return changed;
}

bool hiddenPairs(Board& b) {
  bool changed = false;
  for (int u = 0; u < 27; ++u) {
    const auto& unit = kUnits[static_cast<std::size_t>(u)];
    const UnitSpread s = spread(b, u);
    for (int c = 1; c <= 9; ++c) {
      const std::uint16_t cells = s.cellsOf[static_cast<std::size_t>(c - 1)];
      if ((s.placed & bitOf(c)) != 0 || count(cells) != 2) continue;
      for (int d = c + 1; d <= 9; ++d) {
        if ((s.placed & bitOf(d)) != 0 || s.cellsOf[static_cast<std::size_t>(d - 1)] != cells) continue;
        const auto keep = static_cast<std::uint16_t>(bitOf(c) | bitOf(d));
        for (unsigned m = cells; m != 0; m &= m - 1) {
          changed = strike(b, unit[static_cast<std::size_t>(std::countr_zero(m))], static_cast<std::uint16_t>(kAllColours & ~keep)) || changed;
        }
      }
    }
  }
  return changed;
}

// A colour confined, within unit `from`, to the cells it shares with unit
// `to`, is struck from the rest of `to`.
bool confine(Board& b, int from, int to) {
  bool changed = false;
  const auto& fromCells = kUnits[static_cast<std::size_t>(from)];
  const auto& toCells = kUnits[static_cast<std::size_t>(to)];
  std::array<bool, grid::kCells> inFrom{};
  for (const std::uint8_t k : fromCells) inFrom[k] = true;
  const UnitSpread s = spread(b, from);
  std::uint16_t shared = 0;
  for (std::size_t i = 0; i < 9; ++i) {
    for (const std::uint8_t k : toCells) {
      if (k == fromCells[i]) shared = static_cast<std::uint16_t>(shared | (1u << i));
    }
  }
  for (int c = 1; c <= 9; ++c) {
    const std::uint16_t cells = s.cellsOf[static_cast<std::size_t>(c - 1)];
    if (cells == 0 || (cells & ~shared) != 0) continue;
    for (const std::uint8_t k : toCells) {
      if (!inFrom[k] && b.value[k] == 0) changed = strike(b, k, bitOf(c)) || changed;
    }
  }
  return changed;
}

// Pairs of a block and a line that cross it (3 cells in common).
struct Crossing {
  int block;
  int line;
};

constexpr std::array<Crossing, 54> buildCrossings() {
  std::array<Crossing, 54> x{};
  std::size_t n = 0;
  for (int blk = 0; blk < 9; ++blk) {
    for (int i = 0; i < 3; ++i) {
      x[n++] = {18 + blk, 3 * (blk / 3) + i};      // a row through the block
      x[n++] = {18 + blk, 9 + 3 * (blk % 3) + i};  // a column through the block
    }
  }
  return x;
}

constexpr std::array<Crossing, 54> kCrossings = buildCrossings();

bool lockedCandidates(Board& b, bool pointing, bool claiming) {
  bool changed = false;
  for (const Crossing& x : kCrossings) {
    if (pointing) changed = confine(b, x.block, x.line) || changed;
    if (claiming) changed = confine(b, x.line, x.block) || changed;
  }
  return changed;
}

// One round of every chosen technique; true when the board changed.
bool round(Board& b, unsigned techniques) {
  bool changed = false;
  if ((techniques & kBlockSingle) != 0) changed = hiddenSingles(b, 18, 27) || changed;
  if ((techniques & kLineSingle) != 0 && !b.contradiction) changed = hiddenSingles(b, 0, 18) || changed;
  if ((techniques & kCellSingle) != 0 && !b.contradiction) changed = nakedSingles(b) || changed;
  if (changed || b.contradiction) return changed;
  // Eliminations only once no single is left: the fixpoint is the same, the work smaller.
  if ((techniques & kNakedPair) != 0) changed = nakedPairs(b) || changed;
  if ((techniques & kLocked) != 0 && !b.contradiction) {
    changed = lockedCandidates(b, (techniques & kLockedPointing) != 0, (techniques & kLockedClaiming) != 0) || changed;
  }
  if ((techniques & kHiddenPair) != 0 && !b.contradiction) changed = hiddenPairs(b) || changed;
  return changed;
}

}  // namespace

FillResult fill(const Cells& clues, unsigned techniques) {
  Board b = makeBoard(clues);
  const int blanksAtStart = b.blanks;
  while (!b.contradiction && b.blanks > 0 && round(b, techniques)) {
  }
  FillResult r;
  r.cells = cellsOf(b);
  r.filled = blanksAtStart - b.blanks;
  r.blankLeft = b.blanks;
  r.contradiction = b.contradiction;
  // A value outside 0-9 never reaches the board; keep the grid as given there.
  for (std::size_t k = 0; k < r.cells.size(); ++k) {
    if (clues[k] < 0 || clues[k] > 9) r.cells[k] = clues[k];
  }
  return r;
}

bool fills(const Cells& clues, unsigned techniques) {
  const FillResult r = fill(clues, techniques);
  return r.blankLeft == 0 && !r.contradiction;
}

int grade(const Cells& clues) {
  if (fills(clues, kStepsA)) return 1;
  if (fills(clues, kStepsAtoC)) return 2;
  if (fills(clues, kStepsAtoD)) return 3;
  return 4;
}

int rung(const Cells& clues) {
  for (int k = 1; k <= 5; ++k) {
    if (fills(clues, kRungSet[k])) return k;
  }
  return 6;
}

}  // namespace tools
