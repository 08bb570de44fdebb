// The sixteen loaders as source text: which entries each one writes and its source of constants.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "game/grid.h"

namespace tools {

struct LoaderInfo {
  std::string_view name;    // monset, monset1 ... koset7
  bool clues;               // true: fills montable; false: kotable
  int first;                // first problem of its block
  int last;                 // last problem of its block
  std::string_view folder;  // under problems/: 001-080, 081-160, 161-240, 241-300
};

// The sixteen in the order in which the set-up calls them.
std::span<const LoaderInfo> loaderInfos();
// The loader of that name, or nullptr.
const LoaderInfo* findLoader(std::string_view name);

// The whole source of the loader: one entry per problem of its block that the
// table holds, in problem order; problems without an entry are left out.
std::string loaderSource(const LoaderInfo& loader, const ProblemTable& table);

}  // namespace tools
