// The grid record and the two problem tables that the loaders fill.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

// Index conventions, used everywhere in the program:
//   cell index k = 0..80, row-major: row r = k / 9, column c = k % 9 (both 0..8);
//   block b = 3 * (r / 3) + c / 3 (0..8, row by row from the top left);
//   band = r / 3, stack = c / 3.
// Texts for people (the descriptions of the problems) count rows,
// columns and blocks from 1; the code always counts from 0.
namespace grid {

inline constexpr int kCells = 81;
inline constexpr int kSide = 9;

constexpr int rowOf(int k) { return k / kSide; }
constexpr int columnOf(int k) { return k % kSide; }
constexpr int blockOf(int k) { return 3 * (k / 27) + (k % kSide) / 3; }
constexpr int cellAt(int row, int column) { return row * kSide + column; }

}  // namespace grid

// One clue grid or answer grid: elements 0..80 are the cells in cell-index
// order (0 = blank, 1..9 = colour number), element 81 is always 1 and unread.
using ProblemGrid = std::array<std::int16_t, grid::kCells + 1>;

// The 81 cell values of a grid, as the loaders store them.
using GridCells = std::array<std::int16_t, grid::kCells>;

inline constexpr int kProblemCount = 300;

// Indexed by problem number 0..300; an empty entry holds no grid, and entry 0
// is always empty.
using ProblemTable = std::array<std::optional<ProblemGrid>, kProblemCount + 1>;

// A grid built from the 81 cell values of a loader's constants.
constexpr ProblemGrid makeProblemGrid(const GridCells& cells) {
  ProblemGrid g{};
  for (int k = 0; k < grid::kCells; ++k) g[static_cast<std::size_t>(k)] = cells[static_cast<std::size_t>(k)];
  g[grid::kCells] = 1;
  return g;
}

// The 81 cell values of a grid, without element 81.
constexpr GridCells cellsOfGrid(const ProblemGrid& g) {
  GridCells cells{};
  for (int k = 0; k < grid::kCells; ++k) cells[static_cast<std::size_t>(k)] = g[static_cast<std::size_t>(k)];
  return cells;
}
