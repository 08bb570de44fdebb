// The clue and answer grids that the loaders hold, and the problems given in full.
#pragma once

#include <span>

#include "tools/collection_check.h"
#include "tools/generator.h"

namespace given {

inline std::span<const int> problems() { return tools::givenProblems(); }

// Both tables as the sixteen loaders fill them.
inline const tools::LoadedTables& tables() {
  static const tools::LoadedTables loaded = tools::loadCollection();
  return loaded;
}

inline tools::Cells clues(int problem) {
  const auto& entry = tables().montable[static_cast<std::size_t>(problem)];
  return entry ? cellsOfGrid(*entry) : tools::Cells{};
}
inline tools::Cells answer(int problem) {
  const auto& entry = tables().kotable[static_cast<std::size_t>(problem)];
  return entry ? cellsOfGrid(*entry) : tools::Cells{};
}

}  // namespace given
