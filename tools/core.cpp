// Board state, unit tables, solution counting and random complete grids.
#include "tools/core.h"

#include "game/random.h"

#include <bit>
#include <utility>

namespace tools {

namespace {

using Units = std::array<std::array<std::uint8_t, 9>, 27>;
using Peers = std::array<std::array<std::uint8_t, 20>, grid::kCells>;

constexpr Units buildUnits() {
  Units u{};
  for (int i = 0; i < 9; ++i) {
    for (int j = 0; j < 9; ++j) {
      const auto si = static_cast<std::size_t>(i);
      const auto sj = static_cast<std::size_t>(j);
      u[si][sj] = static_cast<std::uint8_t>(grid::cellAt(i, j));
      u[9 + si][sj] = static_cast<std::uint8_t>(grid::cellAt(j, i));
      // Here i is the block and j the place inside it, both in reading order. For i = 4, j = 5 the
      // row is 3 * 1 + 1 = 4 and the column 3 * 1 + 2 = 5, a cell of the centre block.
      u[18 + si][sj] = static_cast<std::uint8_t>(grid::cellAt(3 * (i / 3) + j / 3, 3 * (i % 3) + j % 3));
    }
  }
  return u;
}

constexpr Peers buildPeers() {
  Peers p{};
  for (int k = 0; k < grid::kCells; ++k) {
    std::size_t n = 0;
    for (int q = 0; q < grid::kCells; ++q) {
      if (q == k) continue;
      // The three tests are joined in one condition, so a cell sharing both row and block is
      // entered once. That gives 8 + 8 + 4 = 20 entries, exactly the size of the array.
      if (grid::rowOf(q) == grid::rowOf(k) || grid::columnOf(q) == grid::columnOf(k) ||
          grid::blockOf(q) == grid::blockOf(k)) {
        p[static_cast<std::size_t>(k)][n++] = static_cast<std::uint8_t>(q);
      }
    }
  }
  return p;
}

// m & (m - 1) clears the lowest set bit, so zero remains only if there was one: 4 & 3 = 0, but 6 &
// 5 = 4. The test against 0 keeps out filled cells, whose candidate set is empty.
bool single(std::uint16_t m) { return m != 0 && (m & (m - 1)) == 0; }

// Depth-first search with naked and hidden singles between the branches.
class Counter {
 public:
  Counter(int limit, Cells* first) : limit_(limit), first_(first) {}

  // Works on the caller's board in place: propagation fills it, and only the branches below run on
  // copies.
  void search(Board& b) {
    if (!propagate(b)) return;
    if (b.blanks == 0) {
      // Only the first solution is stored; later ones raise the count and leave it alone.
      if (count_ == 0 && first_ != nullptr) *first_ = cellsOf(b);
      ++count_;
      return;
    }
    // A blank cell is certain to exist here because blanks is not 0, and 10 exceeds any candidate
    // count, so best is set before it is used as an index.
    int best = -1;
    int bestCount = 10;
    for (int k = 0; k < grid::kCells; ++k) {
      const std::uint16_t c = b.candidates[static_cast<std::size_t>(k)];
      if (b.value[static_cast<std::size_t>(k)] != 0) continue;
      const int n = std::popcount(static_cast<unsigned>(c));
      if (n < bestCount) {
        best = k;
        bestCount = n;
        // After propagation every blank cell has at least two candidates, since singles were
        // placed and an empty set is a contradiction. Two is therefore the minimum and the scan
        // can stop.
        if (n <= 2) break;
      }
    }
    std::uint16_t m = b.candidates[static_cast<std::size_t>(best)];
    // The limit is tested before each branch, so once it is reached every level of the recursion
    // stops trying further colours.
    while (m != 0 && count_ < limit_) {
      const auto bit = static_cast<std::uint16_t>(m & -m);
      m = static_cast<std::uint16_t>(m & ~bit);
      Board next = b;
      place(next, best, colourOf(bit));
      if (!next.contradiction) search(next);
    }
  }

  int count() const { return count_; }

 private:
  // Places every naked and hidden single; false on a contradiction.
  static bool propagate(Board& b) {
    // Placing a single can create others in cells or units already passed, so the passes repeat
    // until one places nothing.
    bool changed = true;
    while (changed && !b.contradiction) {
      changed = false;
      for (int k = 0; k < grid::kCells && !b.contradiction; ++k) {
        const auto sk = static_cast<std::size_t>(k);
        if (b.value[sk] == 0 && single(b.candidates[sk])) {
          place(b, k, colourOf(b.candidates[sk]));
          changed = true;
        }
      }
      for (const auto& unit : kUnits) {
        if (b.contradiction) break;
        std::uint16_t once = 0;
        std::uint16_t twice = 0;
        std::uint16_t placed = 0;
        for (const std::uint8_t k : unit) {
          const std::uint16_t c = b.candidates[k];
          // twice must be updated before once, or every candidate would count as repeated. With
          // sets 011 and 110, once ends as 111 and twice as 010, leaving 101 as the hidden
          // singles.
          twice = static_cast<std::uint16_t>(twice | (once & c));
          once = static_cast<std::uint16_t>(once | c);
          if (b.value[k] != 0) placed = static_cast<std::uint16_t>(placed | bitOf(b.value[k]));
        }
        // A colour that is neither placed in the unit nor possible in any of its cells can never
        // complete it.
        if ((once | placed) != kAllColours) {
          b.contradiction = true;
          break;
        }
        std::uint16_t hidden = static_cast<std::uint16_t>(once & ~twice);
        // If two hidden colours share one cell, the first placement empties its candidates and the
        // second finds no cell. The next pass then sees that colour missing from the unit and
        // reports the contradiction.
        while (hidden != 0 && !b.contradiction) {
          const auto bit = static_cast<std::uint16_t>(hidden & -hidden);
          hidden = static_cast<std::uint16_t>(hidden & ~bit);
          for (const std::uint8_t k : unit) {
            if ((b.candidates[k] & bit) != 0) {
              place(b, k, colourOf(bit));
              changed = true;
              break;
            }
          }
        }
      }
    }
    return !b.contradiction;
  }

  int limit_;
  Cells* first_;
  int count_ = 0;
};

}  // namespace

// The extern declarations in core.h give these const tables external linkage; without them each
// would be private to this source.
const Units kUnits = buildUnits();
const Peers kPeers = buildPeers();

Board makeBoard(const Cells& clues) {
  Board b;
  std::array<std::uint16_t, 27> used{};
  for (int k = 0; k < grid::kCells; ++k) {
    const int v = clues[static_cast<std::size_t>(k)];
    if (v < 0 || v > 9) {
      b.contradiction = true;
      continue;
    }
    if (v == 0) continue;
    b.value[static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v);
    const std::uint16_t bit = bitOf(v);
    // The offsets 0, 9 and 18 follow the unit numbering of kUnits.
    for (const int u : {grid::rowOf(k), 9 + grid::columnOf(k), 18 + grid::blockOf(k)}) {
      auto& m = used[static_cast<std::size_t>(u)];
      if ((m & bit) != 0) b.contradiction = true;
      m = static_cast<std::uint16_t>(m | bit);
    }
  }
  // Candidates need a second pass, because a unit's used colours are complete only after every
  // clue has been read.
  for (int k = 0; k < grid::kCells; ++k) {
    const auto sk = static_cast<std::size_t>(k);
    if (b.value[sk] != 0) continue;
    ++b.blanks;
    const auto seen = static_cast<std::uint16_t>(used[static_cast<std::size_t>(grid::rowOf(k))] |
                                                 used[static_cast<std::size_t>(9 + grid::columnOf(k))] |
                                                 used[static_cast<std::size_t>(18 + grid::blockOf(k))]);
    b.candidates[sk] = static_cast<std::uint16_t>(kAllColours & ~seen);
    if (b.candidates[sk] == 0) b.contradiction = true;
  }
  return b;
}

// Does not test whether the colour is still a candidate, so callers must take it from the cell's
// own set. An index or colour out of range, or a filled cell, only sets the contradiction flag and
// changes nothing else.
void place(Board& b, int k, int colour) {
  const auto sk = static_cast<std::size_t>(k);
  if (k < 0 || k >= grid::kCells || colour < 1 || colour > 9 || b.value[sk] != 0) {
    b.contradiction = true;
    return;
  }
  const std::uint16_t bit = bitOf(colour);
  b.value[sk] = static_cast<std::uint8_t>(colour);
  b.candidates[sk] = 0;
  --b.blanks;
  for (const std::uint8_t p : kPeers[sk]) {
    std::uint16_t& c = b.candidates[p];
    if ((c & bit) == 0) continue;
    c = static_cast<std::uint16_t>(c & ~bit);
    if (c == 0) b.contradiction = true;
  }
}

Cells cellsOf(const Board& b) {
  Cells cells{};
  for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = b.value[k];
  return cells;
}

// The result is capped: with limit 2, a return of 1 means a unique solution and 2 means at least
// two.
int countSolutions(const Cells& clues, int limit, Cells* first) {
  if (limit < 1) return 0;
  Board b = makeBoard(clues);
  if (b.contradiction) return 0;
  Counter counter(limit, first);
  counter.search(b);
  return counter.count();
}

std::uint64_t Rng::next() { return splitmix64(state_); }

// For n below 1 no value is drawn, so the stream does not advance.
int Rng::below(int n) {
  if (n < 1) return 0;
  return static_cast<int>(next() % static_cast<std::uint64_t>(n));
}

namespace {

// Fills the board in a random order; the empty board always completes.
bool fillRandomly(Board& b, Rng& rng) {
  if (b.blanks == 0) return true;
  int best = -1;
  int bestCount = 10;
  for (int k = 0; k < grid::kCells; ++k) {
    const auto sk = static_cast<std::size_t>(k);
    if (b.value[sk] != 0) continue;
    // Without a propagation step, forced cells are still filled first, as one candidate is the
    // least count possible here: boards with an empty candidate set are dropped before the
    // recursion.
    const int n = std::popcount(static_cast<unsigned>(b.candidates[sk]));
    if (n < bestCount) {
      best = k;
      bestCount = n;
    }
  }
  std::array<int, 9> order{};
  int n = 0;
  for (int c = 1; c <= 9; ++c) {
    if ((b.candidates[static_cast<std::size_t>(best)] & bitOf(c)) != 0) order[static_cast<std::size_t>(n++)] = c;
  }
  // Shuffles the first n entries from the back, drawing n - 1 values. The number and order of
  // draws decide the grid a seed yields, so changing either changes every later grid.
  for (int i = n - 1; i > 0; --i) {
    const int j = rng.below(i + 1);
    std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(j)]);
  }
  for (int i = 0; i < n; ++i) {
    Board next = b;
    place(next, best, order[static_cast<std::size_t>(i)]);
    if (next.contradiction) continue;
    if (fillRandomly(next, rng)) {
      // b is overwritten only on success, so after a failed colour the next one starts from the
      // same board.
      b = next;
      return true;
    }
  }
  return false;
}

}  // namespace

Cells randomCompleteGrid(Rng& rng) {
  Board b = makeBoard(Cells{});
  fillRandomly(b, rng);
  return cellsOf(b);
}

std::uint16_t diagonalColours(const Cells& cells, bool anti) {
  std::uint16_t colours = 0;
  for (int i = 0; i < grid::kSide; ++i) {
    const int v = cells[static_cast<std::size_t>(grid::cellAt(i, anti ? grid::kSide - 1 - i : i))];
    // Blank cells must be skipped, since bitOf(0) would shift by -1. A result equal to kAllColours
    // means nine different colours on the diagonal.
    if (v >= 1 && v <= 9) colours = static_cast<std::uint16_t>(colours | bitOf(v));
  }
  return colours;
}

}  // namespace tools
