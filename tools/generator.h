// The problem generator: clue and answer grids for the problems not given in full.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/requirements.h"

namespace tools {

// The problems whose grids are fixed and never generated.
std::span<const int> givenProblems();
bool isGiven(int problem);

// Everything one generated grid must meet, gathered from its row, its block,
// its technique facts and the generator's choice of minimality.
struct ProblemTarget {
  int problem = 0;
  int clues = 0;
  std::vector<unsigned> mustFill;     // technique sets that fill the grid; clue removal keeps every one filling
  std::vector<unsigned> mustNotFill;  // technique sets that do not
  int absentColour = 0;
  bool allColoursShown = true;  // every colour other than the absent one stands among the clues
  int maxRowClues = 9;
  int maxColumnClues = 9;
  int maxBlockClues = 9;
  int maxColourClues = 9;
  int maxEmptyUnits = 27;
  std::optional<EmptyUnits> emptyUnits;
  Minimality minimal = Minimality::kAny;
  bool noFullDiagonal = false;
};

// The target of problem n with the given minimality (kAny keeps the row's own).
ProblemTarget targetOf(int problem, Minimality minimal);

// True when the clue grid and its answer meet every rule of the target that
// concerns the grid alone (equivalence with other problems excepted).
bool meetsTarget(const ProblemTarget& target, const Cells& clues, const Cells& answer);

// One attempt: a grid drawn from the stream of (seed, problem, attempt).
struct Candidate {
  Cells clues{};
  Cells answer{};
};
std::optional<Candidate> tryAttempt(const ProblemTarget& target, std::uint64_t seed, int attempt);

// The seed from which the committed collection was generated.
inline constexpr std::uint64_t kCollectionSeed = 1;

struct GenerateOptions {
  std::uint64_t seed = kCollectionSeed;
  int threads = 1;
  std::vector<int> blocks;  // a problem of each block to generate (its first, say)
  // Called after each problem is settled, from the calling thread (may be empty).
  std::function<void(int problem, int attempts, int done, int total)> progress;
};

struct GenerateReport {
  int generated = 0;
  long long attempts = 0;
  int clashes = 0;  // candidates dropped for an equivalent answer or blank pattern
};

// Fills the problems of the asked blocks that are not given in full into both
// tables; the tables' other entries stay and count for equivalence.
GenerateReport generate(ProblemTable& clues, ProblemTable& answers, const GenerateOptions& options);

// The minimality chosen for each problem of a block: `wanted` of its problems
// not minimal, counting those given in full as they stand.
std::vector<Minimality> chooseMinimality(const BlockRequirement& block, const ProblemTable& clues);

}  // namespace tools
