// The clue and answer grids that the loaders hold, read through a real window.
#pragma once

#include <optional>

#include "tests/game/fixture.h"
#include "tools/core.h"

namespace given {

inline constexpr int kProblems[] = {1,   5,   41,  68,  81,  85,  101, 121, 133, 144, 161,
                                    171, 174, 201, 210, 235, 241, 265, 280, 281, 300};

// The tables after one set-up: every loader has run once.
inline const Form1& tables() {
  static Game game;
  static const bool loaded = (game.setUp(1), true);
  (void)loaded;
  return game.form;
}

inline tools::Cells cellsOf(const std::optional<ProblemGrid>& entry) {
  tools::Cells cells{};
  if (!entry) return cells;
  for (std::size_t k = 0; k < cells.size(); ++k) cells[k] = (*entry)[k];
  return cells;
}

inline tools::Cells clues(int problem) { return cellsOf(tables().montable[static_cast<std::size_t>(problem)]); }
inline tools::Cells answer(int problem) { return cellsOf(tables().kotable[static_cast<std::size_t>(problem)]); }

}  // namespace given
