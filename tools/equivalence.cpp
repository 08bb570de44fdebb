// Canonical forms of answer grids and blank patterns under the moves of rows, columns and colour names.
#include "tools/equivalence.h"

#include <cstddef>
#include <utility>

namespace tools {
namespace {

using Line = std::array<std::uint8_t, grid::kSide>;
using Square = std::array<Line, grid::kSide>;  // [row][column]

// The six orders of three places: new place i takes old place kOrders[q][i].
// The same table orders the bands, the stacks and the lines within one of them.
constexpr std::array<std::array<int, 3>, 6> kOrders = {{{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};

// kRegroup[q][g]: the three column bits g of one stack after its columns are put in order q.
constexpr auto kRegroup = [] {
  std::array<std::array<std::uint16_t, 8>, 6> t{};
  for (std::size_t q = 0; q < 6; ++q)
    for (unsigned g = 0; g < 8; ++g)
      for (unsigned i = 0; i < 3; ++i)
        if ((g >> kOrders[q][i]) & 1u) t[q][g] = static_cast<std::uint16_t>(t[q][g] | (1u << i));
  return t;
}();

// A column arrangement: new column j takes old column `take[j]`, and old
// column c becomes new column `place[c]`.
struct Arrangement {
  Line take{};
  Line place{};
};

// All 1296 arrangements that keep the stacks whole, stack order outermost.
constexpr auto kArrangements = [] {
  std::array<Arrangement, 1296> all{};
  std::size_t n = 0;
  for (std::size_t s = 0; s < 6; ++s)
    for (std::size_t q0 = 0; q0 < 6; ++q0)
      for (std::size_t q1 = 0; q1 < 6; ++q1)
        for (std::size_t q2 = 0; q2 < 6; ++q2) {
          const std::array<std::size_t, 3> within = {q0, q1, q2};
          Arrangement& a = all[n++];
          for (std::size_t stack = 0; stack < 3; ++stack)
            for (std::size_t i = 0; i < 3; ++i) {
              const int old = 3 * kOrders[s][stack] + kOrders[within[stack]][i];
              const std::size_t j = 3 * stack + i;
              a.take[j] = static_cast<std::uint8_t>(old);
              a.place[static_cast<std::size_t>(old)] = static_cast<std::uint8_t>(j);
            }
        }
  return all;
}();

// ---- blank patterns ----

// A row arrangement of nine 9-bit row masks, packed so that comparing keys
// compares the nine masks lexicographically: three band triples of 27 bits.
struct PatternKey {
  std::uint64_t high;  // first band triple << 27 | second band triple
  std::uint32_t low;   // third band triple
  bool operator<(const PatternKey& o) const { return high != o.high ? high < o.high : low < o.low; }
};

inline void order(std::uint32_t& a, std::uint32_t& b) {
  if (b < a) std::swap(a, b);
}

// The least row arrangement of the masks: each band's rows in ascending
// order, then the bands in ascending order of their whole sorted triples.
// Bands and rows within bands move independently, so this greedy order is
// the lexicographic minimum; equal triples may stand in either order.
inline PatternKey leastRows(const std::array<std::uint32_t, grid::kSide>& m) {
  std::array<std::uint32_t, 3> band{};
  for (std::size_t b = 0; b < 3; ++b) {
    std::uint32_t x = m[3 * b], y = m[3 * b + 1], z = m[3 * b + 2];
    order(x, y);
    order(y, z);
    order(x, y);
    band[b] = x << 18 | y << 9 | z;
  }
  order(band[0], band[1]);
  order(band[1], band[2]);
  order(band[0], band[1]);
  return {static_cast<std::uint64_t>(band[0]) << 27 | band[1], band[2]};
}

// ---- answer grids ----

bool isComplete(const Cells& g) {
  std::array<std::uint16_t, 27> seen{};
  for (int k = 0; k < grid::kCells; ++k) {
    const int v = g[static_cast<std::size_t>(k)];
    if (v < 1 || v > 9) return false;
    const auto bit = static_cast<std::uint16_t>(1u << (v - 1));
    const std::array<int, 3> units = {grid::rowOf(k), 9 + grid::columnOf(k), 18 + grid::blockOf(k)};
    for (int u : units) {
      std::uint16_t& s = seen[static_cast<std::size_t>(u)];
      if (s & bit) return false;
      s = static_cast<std::uint16_t>(s | bit);
    }
  }
  return true;
}

// The search for the least relabelled grid, 0-based colours. With row `top`
// on top, the colours are renamed so that the top row reads 0..8; `lead`
// holds, for every cell, the old column of the top row that has its colour,
// so a cell's new colour is the new place of that column.
class AnswerSearch {
 public:
  AnswerSearch() {
    for (Line& row : best_) row.fill(grid::kSide);  // above every colour
  }

  void tryTopRow(const Square& g, int top) {
    Line columnOf{};
    for (std::size_t c = 0; c < grid::kSide; ++c) columnOf[g[static_cast<std::size_t>(top)][c]] = static_cast<std::uint8_t>(c);
    for (std::size_t r = 0; r < grid::kSide; ++r)
      for (std::size_t c = 0; c < grid::kSide; ++c) lead_[r][c] = columnOf[g[r][c]];
    const int band = top / 3;
    mateA_ = 3 * band + (top + 1) % 3;
    mateB_ = 3 * band + (top + 2) % 3;
    otherBand_[0] = (band + 1) % 3;
    otherBand_[1] = (band + 2) % 3;
    for (const Arrangement& a : kArrangements) tryColumns(a);
  }

  Cells result() const {
    Cells out{};
    for (std::size_t c = 0; c < grid::kSide; ++c) out[c] = static_cast<std::int16_t>(c + 1);
    for (std::size_t r = 1; r < grid::kSide; ++r)
      for (std::size_t c = 0; c < grid::kSide; ++c) out[r * grid::kSide + c] = static_cast<std::int16_t>(best_[r][c] + 1);
    return out;
  }

 private:
  // The new colour of a row's cell in new column 0. The columns of a complete
  // grid hold distinct colours, so rows are ordered by this cell alone.
  int keyOf(const Arrangement& a, int row) const {
    return a.place[lead_[static_cast<std::size_t>(row)][a.take[0]]];
  }

  // Compares new row `at` (old row `row`) with the best; -1 better, 1 worse, 0 equal.
  // Once a candidate is better, every later row is only written.
  int compareRow(const Arrangement& a, int at, int row, int state) {
    const Line& src = lead_[static_cast<std::size_t>(row)];
    Line& dst = trial_[static_cast<std::size_t>(at)];
    const Line& old = best_[static_cast<std::size_t>(at)];
    for (std::size_t j = 0; j < grid::kSide; ++j) {
      const std::uint8_t x = a.place[src[a.take[j]]];
      if (state == 0) {
        if (x > old[j]) return 1;
        if (x < old[j]) state = -1;
      }
      dst[j] = x;
    }
    return state;
  }

  void tryColumns(const Arrangement& a) {
    // Rows 1 and 2: the other rows of the top row's band, in ascending order.
    int r1 = mateA_, r2 = mateB_;
    if (keyOf(a, r2) < keyOf(a, r1)) std::swap(r1, r2);
    int state = compareRow(a, 1, r1, 0);
    if (state > 0) return;
    state = compareRow(a, 2, r2, state);
    if (state > 0) return;
    // Rows 3-8: each remaining band in ascending order, the band with the
    // lesser first row first.
    std::array<std::array<int, 3>, 2> bands{};
    for (std::size_t b = 0; b < 2; ++b) {
      std::array<int, 3>& rows = bands[b];
      std::array<int, 3> keys{};
      for (std::size_t i = 0; i < 3; ++i) {
        rows[i] = 3 * otherBand_[b] + static_cast<int>(i);
        keys[i] = keyOf(a, rows[i]);
      }
      for (std::size_t i = 1; i < 3; ++i)
        for (std::size_t j = i; j > 0 && keys[j] < keys[j - 1]; --j) {
          std::swap(keys[j], keys[j - 1]);
          std::swap(rows[j], rows[j - 1]);
        }
      first_[b] = keys[0];
    }
    if (first_[1] < first_[0]) std::swap(bands[0], bands[1]);
    for (std::size_t i = 0; i < 6; ++i) {
      state = compareRow(a, static_cast<int>(3 + i), bands[i / 3][i % 3], state);
      if (state > 0) return;
    }
    if (state < 0)
      for (std::size_t r = 1; r < grid::kSide; ++r) best_[r] = trial_[r];
  }

  Square lead_{};
  Square best_{};
  Square trial_{};
  int mateA_ = 0, mateB_ = 0;
  std::array<int, 2> otherBand_{};
  std::array<int, 2> first_{};
};

}  // namespace

Cells canonicalAnswer(const Cells& complete) {
  if (!isComplete(complete)) return complete;
  std::array<Square, 2> sides{};  // as given, transposed; colours 0..8
  for (std::size_t r = 0; r < grid::kSide; ++r)
    for (std::size_t c = 0; c < grid::kSide; ++c) {
      const auto v = static_cast<std::uint8_t>(complete[r * grid::kSide + c] - 1);
      sides[0][r][c] = v;
      sides[1][c][r] = v;
    }
  AnswerSearch search;
  for (const Square& g : sides)
    for (int top = 0; top < grid::kSide; ++top) search.tryTopRow(g, top);
  return search.result();
}

bool equivalentAnswers(const Cells& a, const Cells& b) { return canonicalAnswer(a) == canonicalAnswer(b); }

CanonicalPattern canonicalPattern(const Pattern& p) {
  std::array<std::array<std::uint16_t, grid::kSide>, 2> sides{};  // row masks as given, transposed
  for (std::size_t k = 0; k < grid::kCells; ++k)
    if (p[k]) {
      const std::size_t r = k / grid::kSide, c = k % grid::kSide;
      sides[0][r] = static_cast<std::uint16_t>(sides[0][r] | (1u << c));
      sides[1][c] = static_cast<std::uint16_t>(sides[1][c] | (1u << r));
    }
  PatternKey best{~std::uint64_t{0}, ~std::uint32_t{0}};
  for (const auto& rows : sides)
    for (std::size_t s = 0; s < 6; ++s) {
      // part[stack][q][r]: the bits that row r brings to new stack `stack`,
      // its columns in order q, when the stacks stand in order s.
      std::array<std::array<std::array<std::uint32_t, grid::kSide>, 6>, 3> part{};
      for (std::size_t stack = 0; stack < 3; ++stack) {
        const int shift = 3 * kOrders[s][stack];
        for (std::size_t q = 0; q < 6; ++q)
          for (std::size_t r = 0; r < grid::kSide; ++r)
            part[stack][q][r] = static_cast<std::uint32_t>(kRegroup[q][(rows[r] >> shift) & 7u]) << (3 * stack);
      }
      for (std::size_t q2 = 0; q2 < 6; ++q2)
        for (std::size_t q1 = 0; q1 < 6; ++q1) {
          std::array<std::uint32_t, grid::kSide> upper{};
          for (std::size_t r = 0; r < grid::kSide; ++r) upper[r] = part[2][q2][r] | part[1][q1][r];
          for (std::size_t q0 = 0; q0 < 6; ++q0) {
            std::array<std::uint32_t, grid::kSide> m{};
            for (std::size_t r = 0; r < grid::kSide; ++r) m[r] = upper[r] | part[0][q0][r];
            const PatternKey key = leastRows(m);
            if (key < best) best = key;
          }
        }
    }
  const std::array<std::uint32_t, 3> bands = {static_cast<std::uint32_t>(best.high >> 27),
                                              static_cast<std::uint32_t>(best.high & ((1u << 27) - 1)), best.low};
  CanonicalPattern out{};
  for (std::size_t b = 0; b < 3; ++b)
    for (std::size_t i = 0; i < 3; ++i) out[3 * b + i] = static_cast<std::uint16_t>((bands[b] >> (18 - 9 * i)) & 0x1FFu);
  return out;
}

bool equivalentPatterns(const Pattern& a, const Pattern& b) { return canonicalPattern(a) == canonicalPattern(b); }

}  // namespace tools
