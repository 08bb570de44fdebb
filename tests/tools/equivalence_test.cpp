// Tests of the canonical forms of answer grids and blank patterns, on the built-in problems.
#include "tools/equivalence.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "tests/tools/given_grids.h"

namespace {

using tools::CanonicalPattern;
using tools::canonicalAnswer;
using tools::canonicalPattern;
using tools::Cells;
using tools::equivalentAnswers;
using tools::equivalentPatterns;
using tools::Pattern;

constexpr std::size_t kSide = 9;
using Order = std::array<std::size_t, kSide>;  // new line i takes old line order[i]

// ---- the built-in problems ----

struct Problem {
  int number;
  Cells answer;
  Pattern blanks;
};

// The listed problems, read through the sixteen loaders of a real window.
const std::vector<Problem>& problems() {
  static const std::vector<Problem> all = [] {
    const tools::LoadedTables& form = given::tables();
    std::vector<Problem> out;
    for (int n : given::problems()) {
      const auto& clues = form.montable[static_cast<std::size_t>(n)];
      const auto& answer = form.kotable[static_cast<std::size_t>(n)];
      if (!clues || !answer) continue;  // reported by the loaded-problems test below
      Problem p{n, {}, {}};
      for (std::size_t k = 0; k < 81; ++k) {
        p.answer[k] = (*answer)[k];
        p.blanks[k] = (*clues)[k] == 0;
      }
      out.push_back(p);
    }
    return out;
  }();
  return all;
}

// ---- moves on grids (a pattern moves as a grid of 0 and 1) ----

Cells cellsOf(const Pattern& p) {
  Cells g{};
  for (std::size_t k = 0; k < 81; ++k) g[k] = p[k] ? 1 : 0;
  return g;
}

Pattern patternOf(const Cells& g) {
  Pattern p;
  for (std::size_t k = 0; k < 81; ++k) p[k] = g[k] != 0;
  return p;
}

Pattern patternOf(const CanonicalPattern& rows) {
  Pattern p;
  for (std::size_t k = 0; k < 81; ++k) p[k] = (rows[k / kSide] >> (k % kSide)) & 1u;
  return p;
}

Cells transposed(const Cells& g) {
  Cells out{};
  for (std::size_t r = 0; r < kSide; ++r)
    for (std::size_t c = 0; c < kSide; ++c) out[c * kSide + r] = g[r * kSide + c];
  return out;
}

Cells withRows(const Cells& g, const Order& order) {
  Cells out{};
  for (std::size_t r = 0; r < kSide; ++r)
    for (std::size_t c = 0; c < kSide; ++c) out[r * kSide + c] = g[order[r] * kSide + c];
  return out;
}

Cells withColumns(const Cells& g, const Order& order) { return transposed(withRows(transposed(g), order)); }

Order identity() {
  Order o{};
  std::iota(o.begin(), o.end(), std::size_t{0});
  return o;
}

// The order that swaps lines a and b, or bands (stacks) a and b when `whole`.
Order swapping(std::size_t a, std::size_t b, bool whole) {
  Order o = identity();
  if (whole)
    for (std::size_t i = 0; i < 3; ++i) std::swap(o[3 * a + i], o[3 * b + i]);
  else
    std::swap(o[a], o[b]);
  return o;
}

// A random member of the group: many random transposes and swaps of bands,
// stacks, rows within a band and columns within a stack; then, when `rename`,
// a random renaming of the colours.
Cells randomlyMoved(const Cells& g, std::mt19937& rng, bool rename) {
  std::uniform_int_distribution<std::size_t> kind(0, 4), three(0, 2);
  Cells out = g;
  for (int step = 0; step < 40; ++step) {
    const std::size_t a = three(rng), b = (a + 1 + three(rng) % 2) % 3, within = 3 * three(rng);
    switch (kind(rng)) {
      case 0: out = transposed(out); break;
      case 1: out = withRows(out, swapping(a, b, true)); break;
      case 2: out = withRows(out, swapping(within + a, within + b, false)); break;
      case 3: out = withColumns(out, swapping(a, b, true)); break;
      default: out = withColumns(out, swapping(within + a, within + b, false)); break;
    }
  }
  if (rename) {
    std::array<std::int16_t, 10> name{};
    std::iota(name.begin(), name.end(), std::int16_t{0});
    std::shuffle(name.begin() + 1, name.end(), rng);
    for (std::int16_t& v : out) v = name[static_cast<std::size_t>(v)];
  }
  return out;
}

// The seven board maps, written out cell by cell: (row, column) -> (row, column).
struct BoardMapCase {
  const char* name;
  std::pair<std::size_t, std::size_t> (*to)(std::size_t r, std::size_t c);
};
const std::array<BoardMapCase, 7> kBoardMapCases = {{
    {"half turn", [](std::size_t r, std::size_t c) { return std::pair{8 - r, 8 - c}; }},
    {"quarter turn", [](std::size_t r, std::size_t c) { return std::pair{c, 8 - r}; }},
    {"three-quarter turn", [](std::size_t r, std::size_t c) { return std::pair{8 - c, r}; }},
    {"mirror middle row", [](std::size_t r, std::size_t c) { return std::pair{8 - r, c}; }},
    {"mirror middle column", [](std::size_t r, std::size_t c) { return std::pair{r, 8 - c}; }},
    {"main diagonal", [](std::size_t r, std::size_t c) { return std::pair{c, r}; }},
    {"anti diagonal", [](std::size_t r, std::size_t c) { return std::pair{8 - c, 8 - r}; }},
}};

Cells mapped(const Cells& g, const BoardMapCase& m) {
  Cells out{};
  for (std::size_t r = 0; r < kSide; ++r)
    for (std::size_t c = 0; c < kSide; ++c) {
      const auto [r2, c2] = m.to(r, c);
      out[r2 * kSide + c2] = g[r * kSide + c];
    }
  return out;
}

// ---- exhaustive minima over the whole group, the definition itself ----

// The 1296 orders of nine lines that keep the three groups of three whole,
// picked from all orders of nine.
const std::vector<Order>& wholeGroupOrders() {
  static const std::vector<Order> all = [] {
    std::vector<Order> out;
    Order o = identity();
    do {
      bool whole = true;
      for (std::size_t i = 0; i < kSide; ++i) whole = whole && o[i] / 3 == o[i - i % 3] / 3;
      if (whole) out.push_back(o);
    } while (std::next_permutation(o.begin(), o.end()));
    return out;
  }();
  return all;
}

CanonicalPattern exhaustivePattern(const Pattern& p) {
  CanonicalPattern best;
  best.fill(0xFFFF);
  const Cells g = cellsOf(p);
  for (const Cells& side : {g, transposed(g)})
    for (const Order& cols : wholeGroupOrders()) {
      std::array<std::uint16_t, kSide> rows{};
      for (std::size_t r = 0; r < kSide; ++r)
        for (std::size_t j = 0; j < kSide; ++j)
          if (side[r * kSide + cols[j]] != 0) rows[r] = static_cast<std::uint16_t>(rows[r] | (1u << j));
      for (const Order& order : wholeGroupOrders()) {
        CanonicalPattern trial;
        for (std::size_t i = 0; i < kSide; ++i) trial[i] = rows[order[i]];
        if (trial < best) best = trial;
      }
    }
  return best;
}

Cells exhaustiveAnswer(const Cells& g) {
  Cells best;
  best.fill(99);
  for (const Cells& side : {g, transposed(g)})
    for (const Order& cols : wholeGroupOrders()) {
      const Cells h = withColumns(side, cols);
      for (const Order& order : wholeGroupOrders()) {
        std::array<std::int16_t, 10> name{};
        for (std::size_t j = 0; j < kSide; ++j) name[static_cast<std::size_t>(h[order[0] * kSide + j])] = static_cast<std::int16_t>(j + 1);
        bool better = false;  // the cells so far equal the best's, until one is less
        for (std::size_t k = 0; k < 81; ++k) {
          const std::int16_t v = name[static_cast<std::size_t>(h[order[k / kSide] * kSide + k % kSide])];
          if (!better && v > best[k]) break;
          better = better || v < best[k];
          best[k] = v;
        }
      }
    }
  return best;
}

bool isComplete(const Cells& g) {
  for (std::size_t u = 0; u < 27; ++u) {
    unsigned seen = 0;
    for (std::size_t i = 0; i < kSide; ++i) {
      const std::size_t r = u < 9 ? u : u < 18 ? i : 3 * ((u - 18) / 3) + i / 3;
      const std::size_t c = u < 9 ? i : u < 18 ? u - 9 : 3 * ((u - 18) % 3) + i % 3;
      const int v = g[r * kSide + c];
      if (v >= 1 && v <= 9) seen |= 1u << v;
    }
    if (seen != 0x3FEu) return false;
  }
  return true;
}

Pattern patternOfRows(const std::array<std::uint16_t, kSide>& rows) {
  CanonicalPattern masks{};
  std::copy(rows.begin(), rows.end(), masks.begin());
  return patternOf(masks);
}

Pattern randomPattern(unsigned seed, int cells) {
  std::mt19937 rng(seed);
  std::vector<std::size_t> order(81);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::shuffle(order.begin(), order.end(), rng);
  Pattern p;
  for (int i = 0; i < cells; ++i) p[order[static_cast<std::size_t>(i)]] = true;
  return p;
}

// Rows drawn from two masks only, so bands and rows tie again and again.
Pattern tieHeavyPattern(unsigned seed) {
  std::mt19937 rng(seed);
  const std::array<std::uint16_t, 2> masks = {static_cast<std::uint16_t>(rng() & 0x1FF), static_cast<std::uint16_t>(rng() & 0x1FF)};
  std::array<std::uint16_t, kSide> rows{};
  for (std::uint16_t& r : rows) r = masks[rng() & 1u];
  return patternOfRows(rows);
}

// ---- tests ----

TEST(EquivalenceData, EveryListedProblemIsLoadedWithACompleteAnswer) {
  ASSERT_EQ(problems().size(), given::problems().size());
  for (const Problem& p : problems()) EXPECT_TRUE(isComplete(p.answer)) << "problem " << p.number;
}

// The canonical forms are the least members of each class over all
// 3,359,232 moves (times the renamings), found here by trying every one.
TEST(CanonicalAnswer, IsTheLeastGridOverTheWholeGroup) {
  for (const Problem& p : problems()) {
    if (p.number != 1 && p.number != 133 && p.number != 300) continue;
    SCOPED_TRACE("problem " + std::to_string(p.number));
    EXPECT_EQ(canonicalAnswer(p.answer), exhaustiveAnswer(p.answer));
  }
}

TEST(CanonicalPattern, IsTheLeastPatternOverTheWholeGroup) {
  struct Case {
    std::string name;
    Pattern pattern;
  };
  std::vector<Case> cases = {
      {"empty", Pattern{}},
      {"full", Pattern{}.set()},
      {"one cell", patternOfRows({0, 0, 0, 0, 0x010, 0, 0, 0, 0})},
      {"main diagonal", patternOfRows({1, 2, 4, 8, 16, 32, 64, 128, 256})},
      // Two bands that agree on their first two sorted rows and differ in the third.
      {"bands tie on first rows", patternOfRows({0x007, 0x038, 0x1C0, 0x007, 0x038, 0x001, 0x007, 0x101, 0x082})},
      {"equal bands", patternOfRows({0x00F, 0x0F0, 0x100, 0x100, 0x0F0, 0x00F, 0x0F0, 0x00F, 0x100})},
  };
  for (unsigned seed = 1; seed <= 4; ++seed) cases.push_back({"tie-heavy " + std::to_string(seed), tieHeavyPattern(seed)});
  for (unsigned seed = 1; seed <= 4; ++seed) cases.push_back({"random " + std::to_string(seed), randomPattern(seed, 20 + 10 * static_cast<int>(seed))});
  for (const Problem& p : problems())
    if (p.number == 1 || p.number == 174 || p.number == 265) cases.push_back({"problem " + std::to_string(p.number), p.blanks});
  for (const Case& c : cases) EXPECT_EQ(canonicalPattern(c.pattern), exhaustivePattern(c.pattern)) << c.name;
}

TEST(CanonicalAnswer, IsCompleteInvariantAndIdempotent) {
  std::mt19937 rng(20240611);
  for (const Problem& p : problems()) {
    SCOPED_TRACE("problem " + std::to_string(p.number));
    const Cells canon = canonicalAnswer(p.answer);
    EXPECT_TRUE(isComplete(canon));
    for (std::size_t c = 0; c < kSide; ++c) EXPECT_EQ(canon[c], static_cast<int>(c + 1));
    EXPECT_EQ(canonicalAnswer(canon), canon);
    for (int trial = 0; trial < 8; ++trial) {
      const Cells moved = randomlyMoved(p.answer, rng, true);
      EXPECT_EQ(canonicalAnswer(moved), canon) << "random move " << trial;
      EXPECT_TRUE(equivalentAnswers(moved, p.answer));
    }
    for (const BoardMapCase& m : kBoardMapCases) EXPECT_EQ(canonicalAnswer(mapped(p.answer, m)), canon) << m.name;
  }
}

TEST(CanonicalPattern, IsInvariantAndIdempotent) {
  std::mt19937 rng(7);
  for (const Problem& p : problems()) {
    SCOPED_TRACE("problem " + std::to_string(p.number));
    const CanonicalPattern canon = canonicalPattern(p.blanks);
    EXPECT_EQ(patternOf(canon).count(), p.blanks.count());
    EXPECT_EQ(canonicalPattern(patternOf(canon)), canon);
    for (int trial = 0; trial < 8; ++trial) {
      const Pattern moved = patternOf(randomlyMoved(cellsOf(p.blanks), rng, false));
      EXPECT_EQ(canonicalPattern(moved), canon) << "random move " << trial;
      EXPECT_TRUE(equivalentPatterns(moved, p.blanks));
    }
    for (const BoardMapCase& m : kBoardMapCases)
      EXPECT_EQ(canonicalPattern(patternOf(mapped(cellsOf(p.blanks), m))), canon) << m.name;
  }
}

TEST(Equivalence, GivenAnswersAndBlankPatternsArePairwiseInequivalent) {
  const std::vector<Problem>& all = problems();
  std::vector<Cells> answers;
  std::vector<CanonicalPattern> patterns;
  for (const Problem& p : all) {
    answers.push_back(canonicalAnswer(p.answer));
    patterns.push_back(canonicalPattern(p.blanks));
  }
  for (std::size_t i = 0; i < all.size(); ++i)
    for (std::size_t j = i + 1; j < all.size(); ++j) {
      EXPECT_NE(answers[i], answers[j]) << "answers of " << all[i].number << " and " << all[j].number;
      EXPECT_NE(patterns[i], patterns[j]) << "blank patterns of " << all[i].number << " and " << all[j].number;
      EXPECT_FALSE(equivalentAnswers(all[i].answer, all[j].answer));
    }
}

// The row and column counts, as a pair that transposing cannot tell apart:
// a move of the group keeps it, so a change proves two patterns inequivalent.
std::pair<std::vector<int>, std::vector<int>> countProfile(const Pattern& p) {
  std::vector<int> rows(kSide), cols(kSide);
  for (std::size_t k = 0; k < 81; ++k)
    if (p[k]) ++rows[k / kSide], ++cols[k % kSide];
  std::sort(rows.begin(), rows.end());
  std::sort(cols.begin(), cols.end());
  if (cols < rows) std::swap(rows, cols);
  return {rows, cols};
}

TEST(CanonicalPattern, SwapOfTwoCellsThatChangesTheCountsIsInequivalent) {
  for (const Problem& p : problems()) {
    int tried = 0;
    for (std::size_t from = 0; from < 81 && tried < 6; ++from)
      for (std::size_t to = 0; to < 81 && tried < 6; ++to) {
        if (!p.blanks[from] || p.blanks[to]) continue;
        Pattern swapped = p.blanks;
        swapped[from] = false;
        swapped[to] = true;
        if (countProfile(swapped) == countProfile(p.blanks)) continue;
        ++tried;
        EXPECT_FALSE(equivalentPatterns(swapped, p.blanks)) << "problem " << p.number << ": cell " << from << " to " << to;
      }
    EXPECT_EQ(tried, 6) << "problem " << p.number;
  }
}

// Moves outside the group: swapping rows 0 and 3 of a pattern keeps every
// row and column count, yet in general gives an inequivalent pattern.
TEST(CanonicalPattern, SwapOfRowsFromTwoBandsIsANearMiss) {
  for (const Problem& p : problems()) {
    if (p.number > 101) continue;  // the exhaustive minimum is slow; a sample is enough
    const Pattern swapped = patternOf(withRows(cellsOf(p.blanks), swapping(0, 3, false)));
    const bool expected = exhaustivePattern(swapped) == exhaustivePattern(p.blanks);
    EXPECT_FALSE(expected) << "problem " << p.number << " is not a near miss";
    EXPECT_EQ(equivalentPatterns(swapped, p.blanks), expected) << "problem " << p.number;
  }
}

// For answers the near miss is a rectangle of two colours x, y in two rows
// and two columns spanning two blocks: exchanging x and y there keeps the
// grid complete, but it is not a move of the group.
TEST(CanonicalAnswer, RectangleSwapIsANearMiss) {
  for (const Problem& p : problems()) {
    if (p.number != 5 && p.number != 171 && p.number != 281) continue;
    const Cells& g = p.answer;
    Cells swapped = g;
    bool found = false;
    for (std::size_t r1 = 0; r1 < kSide && !found; ++r1)
      for (std::size_t r2 = r1 + 1; r2 < kSide && !found; ++r2)
        for (std::size_t c1 = 0; c1 < kSide && !found; ++c1)
          for (std::size_t c2 = c1 + 1; c2 < kSide && !found; ++c2) {
            if ((r1 / 3 == r2 / 3) == (c1 / 3 == c2 / 3)) continue;  // two blocks exactly
            const std::size_t a = r1 * kSide + c1, b = r1 * kSide + c2, c = r2 * kSide + c1, d = r2 * kSide + c2;
            if (g[a] != g[d] || g[b] != g[c]) continue;
            std::swap(swapped[a], swapped[b]);
            std::swap(swapped[c], swapped[d]);
            found = true;
          }
    ASSERT_TRUE(found) << "problem " << p.number;
    ASSERT_TRUE(isComplete(swapped));
    const bool expected = exhaustiveAnswer(swapped) == exhaustiveAnswer(g);
    EXPECT_FALSE(expected) << "problem " << p.number << " is not a near miss";
    EXPECT_EQ(equivalentAnswers(swapped, g), expected) << "problem " << p.number;
  }
}

// A grid that is not complete has no class of its own: it comes back as it
// is and matches only itself.
TEST(CanonicalAnswer, GridThatIsNotCompleteComesBackUnchanged) {
  const Cells good = problems().front().answer;
  Cells blankCell = good, tooLarge = good, negative = good, latinOnly{};
  blankCell[40] = 0;
  tooLarge[0] = 10;
  negative[80] = -3;
  for (std::size_t r = 0; r < kSide; ++r)
    for (std::size_t c = 0; c < kSide; ++c) latinOnly[r * kSide + c] = static_cast<std::int16_t>((r + c) % 9 + 1);
  struct Case {
    const char* name;
    Cells grid;
  };
  const std::array<Case, 6> cases = {{
      {"all blank", Cells{}},
      {"one blank cell", blankCell},
      {"colour 10", tooLarge},
      {"negative value", negative},
      {"rows and columns only", latinOnly},
      {"rows 0 and 3 swapped", withRows(good, swapping(0, 3, false))},
  }};
  for (const Case& c : cases) {
    ASSERT_FALSE(isComplete(c.grid)) << c.name;
    EXPECT_EQ(canonicalAnswer(c.grid), c.grid) << c.name;
    EXPECT_TRUE(equivalentAnswers(c.grid, c.grid)) << c.name;
    EXPECT_FALSE(equivalentAnswers(c.grid, good)) << c.name;
    EXPECT_FALSE(equivalentAnswers(c.grid, canonicalAnswer(good))) << c.name;
  }
}

}  // namespace
