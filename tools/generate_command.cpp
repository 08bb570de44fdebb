// problemtool generate: options, the run of the generator and the writing of the loader sources.
#include "tools/generate_command.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string_view>
#include <thread>
#include <vector>

#include "tools/collection_check.h"
#include "tools/generator.h"
#include "tools/loader_source.h"

namespace tools {

namespace {

constexpr const char* kGenerateUsage =
    "usage: problemtool generate [--seed N] [--threads N] [--blocks monset,monset1,...|all] [--out DIR]\n"
    "  the seed of the collection is 1; DIR defaults to ./problems\n";

// Exit code 2 marks a bad command line; a run that fails later returns 1.
int generateUsage() {
  std::fputs(kGenerateUsage, stderr);
  return 2;
}

std::optional<std::uint64_t> number(std::string_view text) {
  // Nineteen digits are the most that surely fit: 9999999999999999999 is below 2^64, so the sum
  // below cannot overflow. Signs and spaces are rejected.
  if (text.empty() || text.size() > 19) return std::nullopt;
  std::uint64_t v = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return v;
}

// Block names are loader names; either loader of a block names the block.
std::optional<std::vector<int>> blockList(std::string_view text) {
  // A block is identified by the number of its first problem.
  std::vector<int> firsts;
  if (text == "all") {
    for (const BlockRequirement& b : blockRequirements()) firsts.push_back(b.first);
    return firsts;
  }
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view name = text.substr(0, comma);
    const LoaderInfo* loader = findLoader(name);
    if (loader == nullptr) return std::nullopt;
    // Naming both loaders of a block, or one loader twice, selects the block once.
    if (std::find(firsts.begin(), firsts.end(), loader->first) == firsts.end()) firsts.push_back(loader->first);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
    // Text that ends in a comma is rejected.
    if (text.empty()) return std::nullopt;
  }
  if (firsts.empty()) return std::nullopt;
  // Sorted, so the order of names in the option has no effect on the run.
  std::sort(firsts.begin(), firsts.end());
  return firsts;
}

}  // namespace

int runGenerate(int argc, char** argv) {
  GenerateOptions options;
  // hardware_concurrency may return 0 when the count is unknown, hence the floor of 1.
  options.threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::optional<std::vector<int>> blocks = blockList("all");
  std::filesystem::path out = "problems";
  bool outGiven = false;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg(argv[i]);
    // Every option takes a value, so an argument with nothing after it is an error. A repeated
    // option overrides the earlier one.
    if (i + 1 >= argc) return generateUsage();
    const std::string_view value(argv[++i]);
    if (arg == "--seed") {
      const auto v = number(value);
      if (!v) return generateUsage();
      options.seed = *v;
    } else if (arg == "--threads") {
      const auto v = number(value);
      if (!v || *v < 1 || *v > 1024) return generateUsage();
      options.threads = static_cast<int>(*v);
    } else if (arg == "--blocks") {
      blocks = blockList(value);
      if (!blocks) return generateUsage();
    } else if (arg == "--out") {
      out = std::filesystem::path(value);
      outGiven = true;
    } else {
      return generateUsage();
    }
  }
  // blocks holds a list here: the default "all" returns one, and a failed --blocks has already
  // left the function.
  options.blocks = *blocks;
  // The default folder is relative to the working directory, so loader.h serves as proof of the
  // right place. An explicit --out skips this test and may name a new folder.
  if (!outGiven && !std::filesystem::is_regular_file(out / "loader.h")) {
    std::fprintf(stderr, "%s holds no problem loaders: run from the project's root or give --out\n", out.string().c_str());
    return 1;
  }

  const auto tables = std::make_unique<LoadedTables>(loadCollection());
  // A given problem needs both its clue and its answer entry; this is settled before the search
  // starts.
  for (const int n : givenProblems()) {
    if (!tables->montable[static_cast<std::size_t>(n)] || !tables->kotable[static_cast<std::size_t>(n)]) {
      std::fprintf(stderr, "problem %d, given in full, is missing from the loaders\n", n);
      return 1;
    }
  }
  options.progress = [](int problem, int attempts, int done, int total) {
    std::fprintf(stderr, "[%d/%d] problem %d: %d attempts\n", done, total, problem, attempts);
  };
  const auto start = std::chrono::steady_clock::now();
  const GenerateReport report = generate(tables->montable, tables->kotable, options);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  std::fprintf(stderr, "generated %d problems in %.2f s on %d threads: %lld attempts, %d clashes\n", report.generated,
               took.count(), options.threads, report.attempts, report.clashes);

  // Gaps are counted over all chosen blocks before any file is opened, so an incomplete run leaves
  // the existing sources untouched.
  int missing = 0;
  for (const int first : options.blocks) {
    const BlockRequirement& b = blockOf(first);
    for (int n = b.first; n <= b.last; ++n) missing += tables->montable[static_cast<std::size_t>(n)] ? 0 : 1;
  }
  if (missing > 0) {
    std::fprintf(stderr, "%d problems found no grid; nothing written\n", missing);
    return 1;
  }
  for (const LoaderInfo& loader : loaderInfos()) {
    // Loaders are matched by first problem number, so the clue loader and the answer loader of a
    // chosen block are both written.
    if (std::find(options.blocks.begin(), options.blocks.end(), loader.first) == options.blocks.end()) continue;
    const std::filesystem::path dir = out / std::string(loader.folder);
    std::error_code error;
    // The error_code overload does not throw. If the folder cannot be made, opening the file fails
    // and the stream test below reports it.
    std::filesystem::create_directories(dir, error);
    const std::filesystem::path file = dir / (std::string(loader.name) + ".cpp");
    // Binary mode keeps line ends as loaderSource wrote them on every platform.
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << loaderSource(loader, loader.clues ? tables->montable : tables->kotable);
    // A failed open also leaves the stream in a failed state, so one test covers opening and
    // writing. Files written earlier in the loop stay in place.
    if (!stream) {
      std::fprintf(stderr, "cannot write %s\n", file.string().c_str());
      return 1;
    }
  }
  return 0;
}

}  // namespace tools
