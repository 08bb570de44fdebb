// problemtool: dump the loaded problems, check the collection (and generate it).
#include <chrono>
#include <cstdio>
#include <string_view>

#include "tools/collection_check.h"
#include "tools/generate_command.h"

namespace {

constexpr const char* kUsage =
    "usage: problemtool <command>\n"
    "  dump             one line per loaded problem: number, clue grid, answer grid\n"
    "  check [--time]   check every loaded problem against its rules\n"
    "  generate [--seed N] [--threads N] [--blocks monset,...|all] [--out DIR]\n"
    "                   write the loader sources of the blocks with generated grids\n";

int usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

int runDump(int argc, char** /*argv*/) {
  if (argc != 2) return usage();
  const tools::LoadedTables tables = tools::loadCollection();
  for (int n = 1; n <= kProblemCount; ++n) {
    const auto& clue = tables.montable[static_cast<std::size_t>(n)];
    const auto& answer = tables.kotable[static_cast<std::size_t>(n)];
    if (!clue || !answer) continue;
    std::printf("%d\t%s\t%s\n", n, tools::gridText(cellsOfGrid(*clue)).c_str(), tools::gridText(cellsOfGrid(*answer)).c_str());
  }
  return 0;
}

int runCheck(int argc, char** argv) {
  bool time = false;
  if (argc == 3 && std::string_view(argv[2]) == "--time") {
    time = true;
  } else if (argc != 2) {
    return usage();
  }
  const auto start = std::chrono::steady_clock::now();
  const tools::CheckReport report = tools::checkCollection();
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  for (const tools::Failure& f : report.failures) std::printf("%s\n", f.line().c_str());
  std::printf("checked %d problems: %zu failures\n", report.checked, report.failures.size());
  if (time) std::fprintf(stderr, "check took %.3f s\n", took.count());
  return report.failures.empty() ? 0 : 1;
}

struct Command {
  std::string_view name;
  int (*run)(int argc, char** argv);
};

constexpr Command kCommands[] = {
    {"dump", runDump},
    {"check", runCheck},
    {"generate", tools::runGenerate},
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  for (const Command& c : kCommands) {
    if (c.name == argv[1]) return c.run(argc, argv);
  }
  return usage();
}
