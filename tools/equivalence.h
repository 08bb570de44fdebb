// Exact equivalence of answer grids (with renaming of colours) and of blank patterns.
#pragma once

#include <array>
#include <cstdint>

#include "tools/board_maps.h"
#include "tools/core.h"

namespace tools {

// The moves: transposing, reordering bands, rows within a band, stacks and
// columns within a stack; for answer grids also renaming the colour numbers.
// Two grids are equivalent exactly when their canonical forms are equal.
// The canonical form of a complete grid is the least equivalent grid, read
// cell by cell in cell-index order; its top row reads 1..9. A grid that is
// not complete is returned unchanged, so it is equivalent only to itself.
Cells canonicalAnswer(const Cells& complete);
bool equivalentAnswers(const Cells& a, const Cells& b);

// Canonical form of a set of cells under the same moves, without renaming:
// row r as a mask (bit c = column c), the least equivalent set when the nine
// masks are compared as numbers, row 0 first.
using CanonicalPattern = std::array<std::uint16_t, grid::kSide>;  // nine row masks
CanonicalPattern canonicalPattern(const Pattern& p);
bool equivalentPatterns(const Pattern& a, const Pattern& b);

}  // namespace tools
