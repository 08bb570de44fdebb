// Source text of the problem loaders, written exactly as the files under problems/ stand.
#include "tools/loader_source.h"

namespace tools {

namespace {

// Turns a problem table into the C++ source of one loader. The rows here tie a loader's name to
// its kind, its range of problems and its folder; findLoader picks a row by name, and loaderSource
// writes the text from that row and the table passed in. The caller must pass the clue table for a
// clue loader and the answer table otherwise, since nothing here compares the two.
constexpr LoaderInfo kLoaders[] = {
    {"monset", true, 1, 40, "001-080"},     {"monset1", true, 41, 80, "001-080"},
    {"monset2", true, 81, 120, "081-160"},  {"monset3", true, 121, 160, "081-160"},
    {"monset4", true, 161, 200, "161-240"}, {"monset5", true, 201, 240, "161-240"},
    {"monset6", true, 241, 280, "241-300"}, {"monset7", true, 281, 300, "241-300"},
    {"koset", false, 1, 40, "001-080"},     {"koset1", false, 41, 80, "001-080"},
    {"koset2", false, 81, 120, "081-160"},  {"koset3", false, 121, 160, "081-160"},
    {"koset4", false, 161, 200, "161-240"}, {"koset5", false, 201, 240, "161-240"},
    {"koset6", false, 241, 280, "241-300"}, {"koset7", false, 281, 300, "241-300"},
};

}  // namespace

std::span<const LoaderInfo> loaderInfos() { return kLoaders; }

// The match is exact, and the pointer leads into the constant array, so it stays valid for the
// whole run.
const LoaderInfo* findLoader(std::string_view name) {
  for (const LoaderInfo& l : kLoaders) {
    if (l.name == name) return &l;
  }
  return nullptr;
}

std::string loaderSource(const LoaderInfo& loader, const ProblemTable& table) {
  const std::string range = std::to_string(loader.first) + "-" + std::to_string(loader.last);
  const std::string name(loader.name);
  std::string s;
  s += "// ";
  s += loader.clues ? "Clue" : "Answer";
  s += " grids of problems " + range + ": the loader " + name + ".\n";
  s += "// Written by `problemtool generate`, which keeps the grids given in full as they stand here.\n";
  s += "#include \"game/form1.h\"\n";
  s += "#include \"problems/loader.h\"\n";
  s += "\nnamespace {\n\nconstexpr problems::Entry kGrids[] = {\n";
  for (int n = loader.first; n <= loader.last; ++n) {
    // Keeps a range that reaches past the collection from indexing outside the table.
    if (n < 1 || n > kProblemCount) continue;
    const auto& entry = table[static_cast<std::size_t>(n)];
    if (!entry) continue;
    s += "    {" + std::to_string(n) + ", {";
    for (int k = 0; k < grid::kCells; ++k) {
      // A new row starts on a new line: k = 9 gives a comma and a line break, k = 10 a comma and a
      // space, k = 0 nothing.
      if (k > 0) s += k % grid::kSide == 0 ? ",\n          " : ", ";
      s += std::to_string((*entry)[static_cast<std::size_t>(k)]);
    }
    s += "}},\n";
  }
  s += "};\n\n}  // namespace\n\n";
  s += "void Form1::" + name + "() { problems::store(" + (loader.clues ? "montable" : "kotable") + ", kGrids); }\n";
  return s;
}

}  // namespace tools
