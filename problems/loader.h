// The shape that every problem loader shares: constant entries stored into a table.
#pragma once

#include <cstddef>
#include <cstdint>

#include "game/grid.h"

namespace problems {

struct Entry {
  std::int16_t problem;  // the table entry that this grid fills
  GridCells cells;       // cells 0..80 in cell-index order
};

// Replaces each listed entry of the table with a fresh grid of its values.
template <std::size_t N>
void store(ProblemTable& table, const Entry (&entries)[N]) {
  for (const Entry& e : entries) table[static_cast<std::size_t>(e.problem)] = makeProblemGrid(e.cells);
}

}  // namespace problems
