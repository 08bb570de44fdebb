// The generator: the same text for the same seed on any number of threads, every rule met, the loader sources.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "tools/collection_check.h"
#include "tools/generate_command.h"
#include "tools/generator.h"
#include "tools/loader_source.h"

namespace {

using namespace tools;

// Binary mode keeps line ends as they are, which a byte-for-byte comparison needs. A file that
// cannot be opened gives an empty string, so it shows up as a text mismatch and not as an error of
// its own.
std::string fileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Strips the file name, then tools, then tests from the path the compiler saw, so it holds only
// while this source stays two folders below the root.
std::filesystem::path projectRoot() { return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path(); }

// The block 281-300 (eighteen grids to find) generated once per thread count.
struct Generated {
  // Loaded before the constructor body runs, because generate works in place on these tables and
  // keeps the given grids already in them.
  std::unique_ptr<LoadedTables> tables = std::make_unique<LoadedTables>(loadCollection());
  GenerateReport report;
  Generated(std::uint64_t seed, int threads) {
    GenerateOptions o;
    o.seed = seed;
    o.threads = threads;
    // A block is named by its first problem, so 281 stands for 281 to 300.
    o.blocks = {281};
    report = generate(tables->montable, tables->kotable, o);
  }
  std::string text(std::string_view loader) const {
    // findLoader returns null for a name it does not know and the result is used at once, so
    // callers must pass a listed loader name.
    const LoaderInfo* l = findLoader(loader);
    return loaderSource(*l, l->clues ? tables->montable : tables->kotable);
  }
};

TEST(Generator, SameSeedSameTextOnAnyThreadCount) {
  const Generated one(7, 1);
  const Generated four(7, 4);
  // Problems 281 to 300 are twenty, and 281 and 300 are given, which leaves 18. Without this
  // count, two runs that generated nothing would also agree with each other.
  EXPECT_EQ(18, one.report.generated);
  EXPECT_EQ(one.text("monset7"), four.text("monset7"));
  EXPECT_EQ(one.text("koset7"), four.text("koset7"));
  // A second seed must change the clues, or a generator that ignored its seed would pass the
  // comparisons above.
  const Generated other(8, 4);
  EXPECT_NE(one.text("monset7"), other.text("monset7"));
}

TEST(Generator, EveryGeneratedProblemMeetsItsRules) {
  const Generated g(3, 4);
  ASSERT_EQ(18, g.report.generated);
  // The check runs over the whole collection, not just the new block, and each failure is reported
  // on its own line.
  const CheckReport report = checkTables(g.tables->montable, g.tables->kotable, collectionRules());
  for (const Failure& f : report.failures) ADD_FAILURE() << f.line();
  int loaded = 0;
  for (int n = 1; n <= kProblemCount; ++n) loaded += g.tables->montable[static_cast<std::size_t>(n)] ? 1 : 0;
  // Both sides count problems with clues, so a checker that skipped a loaded problem could not
  // pass unnoticed.
  EXPECT_EQ(loaded, report.checked);
  for (int n = 281; n <= 300; ++n) EXPECT_TRUE(g.tables->kotable[static_cast<std::size_t>(n)]) << n;
  // The given grids of the block stay as they were.
  const LoadedTables before = loadCollection();
  EXPECT_EQ(before.montable[281], g.tables->montable[281]);
  EXPECT_EQ(before.kotable[300], g.tables->kotable[300]);
}

// Blocks 1-40 and 41-80 together, so that grade 1 and its many low counts are covered as well.
TEST(Generator, FirstBlocksMeetTheirRules) {
  auto tables = std::make_unique<LoadedTables>(loadCollection());
  GenerateOptions o;
  o.seed = 11;
  o.threads = 4;
  o.blocks = {1, 41, 41};  // a block named twice is generated once
  // Blocks 1 and 41 cover 80 problems, of which 1, 5, 41 and 68 are given: 80 - 4 = 76. Generating
  // block 41 twice would spoil the count.
  EXPECT_EQ(76, generate(tables->montable, tables->kotable, o).generated);
  const CheckReport report = checkTables(tables->montable, tables->kotable, collectionRules());
  for (const Failure& f : report.failures) ADD_FAILURE() << f.line();
  for (int n = 2; n <= 80; ++n) {
    // kAny because the test does not know which minimality the generator chose for a problem;
    // where the problem's own facts state one, that still applies.
    const ProblemTarget target = targetOf(n, Minimality::kAny);
    tools::Cells clues{};
    tools::Cells answer{};
    std::copy_n(tables->montable[static_cast<std::size_t>(n)]->begin(), 81, clues.begin());
    std::copy_n(tables->kotable[static_cast<std::size_t>(n)]->begin(), 81, answer.begin());
    EXPECT_TRUE(meetsTarget(target, clues, answer)) << n;
  }
}

TEST(Generator, TargetGathersTheTechniqueFacts) {
  const ProblemTarget p150 = targetOf(150, Minimality::kAny);
  // Each entry is a set of techniques joined as bits. mustFill is compared whole, so no further
  // set may appear, while mustNotFill is only searched for two members. Together they say that
  // problem 150 stalls on steps A to C, with or without kLocked, and is filled once the naked pair
  // joins them.
  EXPECT_EQ(std::vector<unsigned>{kStepsAtoC | kNakedPair}, p150.mustFill);
  EXPECT_NE(p150.mustNotFill.end(), std::find(p150.mustNotFill.begin(), p150.mustNotFill.end(), kStepsAtoC));
  EXPECT_NE(p150.mustNotFill.end(), std::find(p150.mustNotFill.begin(), p150.mustNotFill.end(), kStepsAtoC | kLocked));
  const ProblemTarget p290 = targetOf(290, Minimality::kNotMinimal);
  // Filled by rungs 1 to 3 but not by rungs 1 to 2, which pins problem 290 to rung 3.
  EXPECT_EQ(std::vector<unsigned>{kRungSet[3]}, p290.mustFill);
  EXPECT_EQ(std::vector<unsigned>{kRungSet[2]}, p290.mustNotFill);
  EXPECT_TRUE(p290.noFullDiagonal);
  EXPECT_EQ(Minimality::kNotMinimal, p290.minimal);
  EXPECT_EQ(Minimality::kMinimal, targetOf(5, Minimality::kNotMinimal).minimal);  // a stated fact wins
}

struct MinimalityCase {
  int first;
  int notMinimalGenerated;  // the block's count less its given grids that are not minimal
  int minimalGenerated;
};

class MinimalityChoice : public testing::TestWithParam<MinimalityCase> {};

// Every problem that is not given must get a definite choice in the blocks with counts. For 161 to
// 200 that is 15 + 22 = 37, the 40 problems less the given 161, 171 and 174. Block 1 expects 0 and
// 0, so there the choice stays open throughout.
TEST_P(MinimalityChoice, HitsTheBlockCount) {
  const LoadedTables tables = loadCollection();
  const BlockRequirement& block = blockOf(GetParam().first);
  const std::vector<Minimality> chosen = chooseMinimality(block, tables.montable);
  int notMinimal = 0;
  int minimal = 0;
  for (int n = block.first; n <= block.last; ++n) {
    // The choices are indexed from the start of the block, so in block 281 problem 300 is entry
    // 19.
    const Minimality m = chosen[static_cast<std::size_t>(n - block.first)];
    // A given grid is already fixed, so there is nothing to choose, and kAny keeps it out of both
    // counts.
    if (isGiven(n)) {
      EXPECT_EQ(Minimality::kAny, m) << n;
    }
    notMinimal += m == Minimality::kNotMinimal ? 1 : 0;
    minimal += m == Minimality::kMinimal ? 1 : 0;
  }
  EXPECT_EQ(GetParam().notMinimalGenerated, notMinimal);
  EXPECT_EQ(GetParam().minimalGenerated, minimal);
}

// 161 and 210 and 300 are given and not minimal; the other given grids of these blocks are.
INSTANTIATE_TEST_SUITE_P(Blocks, MinimalityChoice,
                         testing::Values(MinimalityCase{1, 0, 0}, MinimalityCase{161, 15, 22},
                                         MinimalityCase{201, 17, 20}, MinimalityCase{241, 16, 21},
                                         MinimalityCase{281, 11, 7}));

// The loaders' sources are this writer's output for what they load, byte for byte.
TEST(LoaderSource, ReproducesTheSourcesInTheTree) {
  const LoadedTables tables = loadCollection();
  for (const LoaderInfo& l : loaderInfos()) {
    // The tables come from the compiled loaders and the text from the source tree, so the tree
    // must be present at run time. Even a change of layout in a loader's source fails here.
    const std::filesystem::path file = projectRoot() / "problems" / std::string(l.folder) / (std::string(l.name) + ".cpp");
    EXPECT_EQ(fileText(file), loaderSource(l, l.clues ? tables.montable : tables.kotable)) << l.name;
  }
  EXPECT_EQ(16u, loaderInfos().size());
  EXPECT_EQ(nullptr, findLoader("monset8"));
}

// The pointers lead into the strings of words, so that vector must outlive the result and stay
// unchanged while it is in use.
std::vector<char*> args(std::vector<std::string>& words) {
  std::vector<char*> v;
  for (std::string& w : words) v.push_back(w.data());
  return v;
}

TEST(RunGenerate, WritesTheAskedBlockIntoTheOutputDirectory) {
  const std::filesystem::path out = std::filesystem::temp_directory_path() / ("generate_test_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Clears what an earlier run may have left, since old files could satisfy the checks below.
  std::filesystem::remove_all(out);
  std::vector<std::string> words = {"problemtool", "generate", "--seed", "7", "--threads", "2", "--blocks", "koset7", "--out", out.string()};
  std::vector<char*> argv = args(words);
  ASSERT_EQ(0, runGenerate(static_cast<int>(argv.size()), argv.data()));
  const Generated expected(7, 1);
  // Asking for koset7 alone writes the clue loader of the same block too. The command ran on two
  // threads and the expected text on one, so this also checks that threads do not matter.
  EXPECT_EQ(expected.text("monset7"), fileText(out / "241-300" / "monset7.cpp"));
  EXPECT_EQ(expected.text("koset7"), fileText(out / "241-300" / "koset7.cpp"));
  EXPECT_FALSE(std::filesystem::exists(out / "241-300" / "monset6.cpp"));
  std::filesystem::remove_all(out);
}

class BadArguments : public testing::TestWithParam<std::vector<std::string>> {};

TEST_P(BadArguments, GiveTheUsage) {
  std::vector<std::string> words = {"problemtool", "generate"};
  for (const std::string& w : GetParam()) words.push_back(w);
  std::vector<char*> argv = args(words);
  EXPECT_EQ(2, runGenerate(static_cast<int>(argv.size()), argv.data()));
}

// In turn: a missing value, two malformed seeds, no threads, an unknown loader, a trailing comma,
// an empty list, an unknown option and a seed above the 64-bit limit of about 1.8e19.
INSTANTIATE_TEST_SUITE_P(
    Usage, BadArguments,
    testing::Values(std::vector<std::string>{"--seed"}, std::vector<std::string>{"--seed", "x1"},
                    std::vector<std::string>{"--seed", "-1"}, std::vector<std::string>{"--threads", "0"},
                    std::vector<std::string>{"--blocks", "monset9"}, std::vector<std::string>{"--blocks", "monset,"},
                    std::vector<std::string>{"--blocks", ""}, std::vector<std::string>{"--colour", "3"},
                    std::vector<std::string>{"--seed", "99999999999999999999"}));

}  // namespace
