// The one search core: candidate state of a grid, exhaustive solution counting.
#pragma once

#include <array>
#include <bit>
#include <cstdint>

#include "game/grid.h"

namespace tools {

// Colour numbers 1..9, 0 for a blank cell; cell index as in game/grid.h.
using Cells = GridCells;

inline constexpr std::uint16_t kAllColours = 0x1FF;  // bits 0..8: colour numbers 1..9

// The bit of colour number 1..9 in a colour set, and back.
constexpr std::uint16_t bitOf(int colour) { return static_cast<std::uint16_t>(1u << (colour - 1)); }
constexpr int colourOf(unsigned bit) { return std::countr_zero(bit) + 1; }

// The colours on the main diagonal (top left to bottom right) or, with
// `anti`, on the other one, as a colour set.
std::uint16_t diagonalColours(const Cells& cells, bool anti);

// Hot state shared by the solver, the technique ladders and the generator:
// the value of every cell and, for a blank cell, its candidates as a bit set
// (bit c - 1 set = colour number c still possible). A filled cell has no
// candidates (0).
struct Board {
  std::array<std::uint8_t, grid::kCells> value{};
  std::array<std::uint16_t, grid::kCells> candidates{};
  int blanks = 0;
  bool contradiction = false;  // a clue repeats in a unit, a value lies outside 0-9, or a cell lost every candidate
};

// Builds the board of a clue grid: candidates are the colours not yet placed
// in the cell's row, column and block. A value outside 0-9 or a clue repeated
// in a unit marks the board as a contradiction.
Board makeBoard(const Cells& clues);

// Places colour 1..9 in blank cell k and strikes it from the candidates of
// the cell's peers; a peer left without candidates marks a contradiction.
void place(Board& b, int k, int colour);

// The clue grid that a board stands for (its filled cells).
Cells cellsOf(const Board& b);

// Counts the solutions of a clue grid, stopping at `limit` (a limit below 1
// counts nothing and returns 0); when `first` is given and a solution exists,
// the first one found is stored there. A contradictory grid has 0 solutions.
int countSolutions(const Cells& clues, int limit, Cells* first = nullptr);

// The unit tables: 27 units of 9 cells (rows 0-8, columns 9-17, blocks 18-26).
extern const std::array<std::array<std::uint8_t, 9>, 27> kUnits;
// The 20 peers of each cell: the other cells of its row, column and block.
extern const std::array<std::array<std::uint8_t, 20>, grid::kCells> kPeers;

// A small deterministic random stream (splitmix64): the same seed gives the
// same values on every machine and standard library.
class Rng {
 public:
  explicit Rng(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  // A whole number in 0..n-1 (0 when n < 1).
  int below(int n);

 private:
  std::uint64_t state_;
};

// A complete grid drawn from the stream: a randomized search of the empty board.
Cells randomCompleteGrid(Rng& rng);

}  // namespace tools
