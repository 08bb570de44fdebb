// The problem generator: random complete grids, clue removal under a technique set, rule checks, merge.
#include "tools/generator.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "game/random.h"
#include "tools/board_maps.h"
#include "tools/equivalence.h"
#include "tools/minimal.h"

namespace tools {

namespace {

// Builds clue grids with their answers for problems outside this list and writes both into the
// tables. generate turns the asked blocks into jobs, one per problem, which worker threads search
// separately; a merge on the calling thread then settles clashes in problem order. A search runs
// numbered attempts: tryAttempt draws a complete grid, removeDown takes clues away and meetsTarget
// has the last word. Each attempt has its own random stream, so the outcome depends on the seed,
// the tables and the asked blocks, not on the number of threads. The problems listed here must
// already be in the tables, since chooseMinimality and the merge read them.
constexpr int kGiven[] = {1, 5, 41, 68, 81, 85, 101, 121, 133, 144, 161, 171, 174, 201, 210, 235, 241, 265, 280, 281, 300};

// Removal orders tried on one complete grid before the attempt gives up.
constexpr int kOrdersPerAttempt = 16;
// An attempt count that no problem of the collection comes near; past it a problem is reported as failed.
constexpr int kAttemptLimit = 20000;

// The stream of one attempt at one problem: independent of threads and of the other problems.
std::uint64_t streamSeed(std::uint64_t seed, int problem, int attempt) {
  constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15u;
  constexpr std::uint64_t kProblemStep = 0xD1B54A32D192ED03u;
  constexpr std::uint64_t kAttemptStep = 0x8CB92BA72F3D8DD7u;
  const auto p = static_cast<std::uint64_t>(problem);
  const auto a = static_cast<std::uint64_t>(attempt);
  // Seed, problem and attempt go in one after the other with a mix between them, so swapping the
  // problem and attempt numbers does not give the same stream. The unsigned products may wrap,
  // which is well defined.
  std::uint64_t z = mix64(seed + kGolden);
  z = mix64(z ^ (p * kProblemStep));
  return mix64(z ^ (a * kAttemptStep + 1));
}

bool fullDiagonal(const Cells& answer) {
  return diagonalColours(answer, false) == kAllColours || diagonalColours(answer, true) == kAllColours;
}

// An empty list passes, as for grade 4, which gives no set that must fill. targetOf sorts the sets
// smallest first, so the one likeliest to fail is tried early.
bool fillsAll(const std::vector<unsigned>& sets, const Cells& clues) {
  for (const unsigned t : sets) {
    if (!fills(clues, t)) return false;
  }
  return true;
}

// Clues in each unit (rows 0-8, columns 9-17, blocks 18-26) and of each colour.
struct ClueCounts {
  // Each clue counts in three units at once: one in row 4, column 7, block 5 adds to entries 4, 16
  // and 23.
  std::array<int, 27> unit{};
  std::array<int, 10> colour{};
  int total = 0;

  explicit ClueCounts(const Cells& g) {
    for (int k = 0; k < grid::kCells; ++k) {
      const int v = g[static_cast<std::size_t>(k)];
      if (v == 0) continue;
      add(k, v, 1);
    }
  }
  // Use d = 1 to place a clue and d = -1 to remove it; v must be the colour 1-9 that stands in the
  // cell, not the 0 left after clearing it.
  void add(int k, int v, int d) {
    unit[static_cast<std::size_t>(grid::rowOf(k))] += d;
    unit[static_cast<std::size_t>(9 + grid::columnOf(k))] += d;
    unit[static_cast<std::size_t>(18 + grid::blockOf(k))] += d;
    colour[static_cast<std::size_t>(v)] += d;
    total += d;
  }
  int emptyUnits() const { return static_cast<int>(std::count(unit.begin(), unit.end(), 0)); }
  EmptyUnits empty() const {
    EmptyUnits e;
    for (int u = 0; u < 27; ++u) {
      if (unit[static_cast<std::size_t>(u)] != 0) continue;
      (u < 9 ? e.rows : u < 18 ? e.columns : e.blocks) += 1;
    }
    return e;
  }
};

template <typename T>
void shuffle(std::vector<T>& v, Rng& rng) {
  // Walks down from the end and swaps each place with a drawn one at or before it. The standard
  // library leaves the draws of its own shuffle open, so replacing this loop would change the
  // grids that a seed gives.
  for (std::size_t i = v.size(); i > 1; --i) {
    const auto j = static_cast<std::size_t>(rng.below(static_cast<int>(i)));
    std::swap(v[i - 1], v[j]);
  }
}

// Draws `n` distinct units of one kind (first..first+8) to stay without a clue.
void drawEmpty(std::array<bool, 27>& empty, int first, int n, Rng& rng) {
  std::vector<int> units;
  for (int u = first; u < first + 9; ++u) units.push_back(u);
  // The whole shuffle runs even when n is 0, so the stream advances equally for every n.
  shuffle(units, rng);
  for (int i = 0; i < n && i < 9; ++i) empty[static_cast<std::size_t>(units[static_cast<std::size_t>(i)])] = true;
}

// Takes clues away in a random order while the guiding technique sets still
// fill the grid, down to the wanted count exactly; nullopt when it stalls above.
std::optional<Cells> removeDown(const ProblemTarget& target, const Cells& start, const std::array<bool, 27>& forcedEmpty,
                                Rng& rng) {
  Cells g = start;
  ClueCounts counts(g);
  // The cells cleared for empty units and the absent colour may already leave fewer clues than
  // wanted, and removal cannot add any.
  if (counts.total < target.clues) return std::nullopt;
  std::vector<int> order;
  for (int k = 0; k < grid::kCells; ++k) {
    if (g[static_cast<std::size_t>(k)] != 0) order.push_back(k);
  }
  shuffle(order, rng);
  const bool exactEmpty = target.emptyUnits.has_value();
  // Each clue gets one chance in this pass; one that was put back is not tried again.
  for (const int k : order) {
    if (counts.total == target.clues) break;
    const auto sk = static_cast<std::size_t>(k);
    const int v = g[sk];
    // The last clue of a colour has to stay, or meetsTarget would refuse the grid for a missing
    // colour.
    if (target.allColoursShown && counts.colour[static_cast<std::size_t>(v)] == 1) continue;
    int emptied = 0;
    bool forbidden = false;
    for (const int u : {grid::rowOf(k), 9 + grid::columnOf(k), 18 + grid::blockOf(k)}) {
      // A count of 1 means that this clue is the unit's last, so removing it would empty the unit.
      if (counts.unit[static_cast<std::size_t>(u)] != 1) continue;
      ++emptied;
      if (exactEmpty && !forcedEmpty[static_cast<std::size_t>(u)]) forbidden = true;
    }
    // With a cap instead of an exact demand, the units already empty and those about to become so
    // count together: cap 2, one empty now, and a clue that is the last of both its row and its
    // block gives 1 + 2 = 3, so it stays.
    if (forbidden || (!exactEmpty && counts.emptyUnits() + emptied > target.maxEmptyUnits)) continue;
    // The cell is cleared for the trial and restored on failure; the counts change only once the
    // removal holds, so they match the grid at the top of every pass.
    g[sk] = 0;
    if (fillsAll(target.mustFill, g)) {
      counts.add(k, v, -1);
    } else {
      g[sk] = static_cast<std::int16_t>(v);
    }
  }
  if (counts.total != target.clues) return std::nullopt;
  return g;
}

}  // namespace

std::span<const int> givenProblems() { return kGiven; }

bool isGiven(int problem) { return std::find(std::begin(kGiven), std::end(kGiven), problem) != std::end(kGiven); }

ProblemTarget targetOf(int problem, Minimality minimal) {
  const ProblemRequirement& row = requirement(problem);
  const BlockRequirement& block = blockOf(problem);
  ProblemTarget s;
  s.problem = problem;
  s.clues = row.clues;
  // A grade takes precedence over a rung. Grade 3 must fill with A-D but not with A-C; grade 1 has
  // only a set that must fill, grade 4 only one that must not.
  if (row.grade > 0) {
    static constexpr unsigned kGradeSet[] = {0, kStepsA, kStepsAtoC, kStepsAtoD};
    if (row.grade <= 3) s.mustFill.push_back(kGradeSet[row.grade]);
    if (row.grade >= 2 && row.grade <= 4) s.mustNotFill.push_back(kGradeSet[row.grade - 1]);
  } else if (row.rung >= 1 && row.rung <= 5) {
    // Rung 3, for example, must fill with kRungSet[3] and must not with kRungSet[2], which makes 3
    // the smallest rung that works.
    s.mustFill.push_back(kRungSet[row.rung]);
    if (row.rung >= 2) s.mustNotFill.push_back(kRungSet[row.rung - 1]);
  }
  for (const TechniqueFact& f : techniqueFacts()) {
    if (f.problem != problem) continue;
    (f.fills ? s.mustFill : s.mustNotFill).push_back(f.techniques);
  }
  // A set that holds another set that must fill adds nothing: more techniques fill at least as much.
  std::vector<unsigned> lean;
  for (const unsigned t : s.mustFill) {
    bool implied = false;
    // The test (u & t) == u means that t contains u: with kBlockSingle and kSingles both listed,
    // kSingles is dropped. Equal sets do not imply each other, or both would vanish; the search in
    // lean removes the duplicate.
    for (const unsigned u : s.mustFill) implied = implied || (u != t && (u & t) == u);
    if (!implied && std::find(lean.begin(), lean.end(), t) == lean.end()) lean.push_back(t);
  }
  // Besides letting fillsAll fail early, this order matters to generate, which looks at the front
  // set to recognise problems that must fill with kStepsA.
  std::sort(lean.begin(), lean.end(), [](unsigned a, unsigned b) { return std::popcount(a) < std::popcount(b); });
  s.mustFill = lean;
  s.absentColour = row.absentColour;
  s.maxRowClues = block.maxRowClues;
  s.maxColumnClues = block.maxColumnClues;
  s.maxBlockClues = block.maxBlockClues;
  s.maxColourClues = block.maxColourClues;
  s.maxEmptyUnits = block.maxEmptyUnits;
  s.emptyUnits = row.emptyUnits;
  // The row's own minimality wins over the argument, which counts only where the row says kAny.
  s.minimal = row.minimal != Minimality::kAny ? row.minimal : minimal;
  s.noFullDiagonal = block.noFullDiagonal;
  return s;
}

// Counts and patterns are checked before the technique fills and the solution count, so most of
// the solving is spared for grids that fail a simple rule.
bool meetsTarget(const ProblemTarget& target, const Cells& clues, const Cells& answer) {
  const ClueCounts counts(clues);
  if (counts.total != target.clues) return false;
  for (int u = 0; u < 27; ++u) {
    const int cap = u < 9 ? target.maxRowClues : u < 18 ? target.maxColumnClues : target.maxBlockClues;
    if (counts.unit[static_cast<std::size_t>(u)] > cap) return false;
  }
  for (int c = 1; c <= 9; ++c) {
    const int n = counts.colour[static_cast<std::size_t>(c)];
    if (n > target.maxColourClues) return false;
    // The absent colour must have no clue and every other colour at least one. An absentColour of
    // 0 matches no c, so then all nine must show.
    if (c == target.absentColour ? n != 0 : (target.allColoursShown && n == 0)) return false;
  }
  // An exact demand compares rows, columns and blocks separately; without one, only the total is
  // held under the cap.
  if (target.emptyUnits ? counts.empty() != *target.emptyUnits : counts.emptyUnits() > target.maxEmptyUnits) return false;
  if (hasBoardSymmetry(cluePattern(clues))) return false;
  if (target.noFullDiagonal && fullDiagonal(answer)) return false;
  for (std::size_t k = 0; k < clues.size(); ++k) {
    if (clues[k] != 0 && clues[k] != answer[k]) return false;
  }
  for (const unsigned t : target.mustNotFill) {
    if (fills(clues, t)) return false;
  }
  if (!fillsAll(target.mustFill, clues)) return false;
  for (const TechniqueFact& f : techniqueFacts()) {
    // A negative filledCount means that the fact sets no count; otherwise the techniques must fill
    // exactly that many cells, even if they stall there.
    if (f.problem == target.problem && f.filledCount >= 0 && fill(clues, f.techniques).filled != f.filledCount) return false;
  }
  Cells first{};
  // A limit of 2 is enough to tell one solution from several. The single solution must also be the
  // answer drawn, which matters most where no technique set has to fill the grid.
  if (countSolutions(clues, 2, &first) != 1 || first != answer) return false;
  if (target.minimal != Minimality::kAny && isMinimal(clues) != (target.minimal == Minimality::kMinimal)) return false;
  return true;
}

std::optional<Candidate> tryAttempt(const ProblemTarget& target, std::uint64_t seed, int attempt) {
  // All draws of the attempt come from this one generator in a fixed order: grid, empty units,
  // removal orders. Adding or moving a draw changes every later one, and so the generated
  // collection.
  Rng rng(streamSeed(seed, target.problem, attempt));
  Cells answer = randomCompleteGrid(rng);
  while (target.noFullDiagonal && fullDiagonal(answer)) answer = randomCompleteGrid(rng);
  std::array<bool, 27> forcedEmpty{};
  if (target.emptyUnits) {
    drawEmpty(forcedEmpty, 0, target.emptyUnits->rows, rng);
    drawEmpty(forcedEmpty, 9, target.emptyUnits->columns, rng);
    drawEmpty(forcedEmpty, 18, target.emptyUnits->blocks, rng);
  }
  // Cells of the drawn empty units and of the absent colour lose their clues up front, so
  // removeDown starts from the fullest clue set allowed.
  Cells start = answer;
  for (int k = 0; k < grid::kCells; ++k) {
    const auto sk = static_cast<std::size_t>(k);
    const bool inEmpty = forcedEmpty[static_cast<std::size_t>(grid::rowOf(k))] ||
                         forcedEmpty[static_cast<std::size_t>(9 + grid::columnOf(k))] ||
                         forcedEmpty[static_cast<std::size_t>(18 + grid::blockOf(k))];
    if (inEmpty || answer[sk] == target.absentColour) start[sk] = 0;
  }
  // If even this fullest set does not fill, taking clues away will not help, so the removal orders
  // are skipped.
  if (!fillsAll(target.mustFill, start)) return std::nullopt;
  for (int order = 0; order < kOrdersPerAttempt; ++order) {
    // The generator runs on between orders, so each pass shuffles anew over the same answer.
    const std::optional<Cells> clues = removeDown(target, start, forcedEmpty, rng);
    if (clues && meetsTarget(target, *clues, answer)) return Candidate{*clues, answer};
  }
  return std::nullopt;
}

std::vector<Minimality> chooseMinimality(const BlockRequirement& block, const ProblemTable& clues) {
  const auto size = static_cast<std::size_t>(std::max(0, block.last - block.first + 1));
  std::vector<Minimality> chosen(size, Minimality::kAny);
  // A negative count means that the block sets no rule, and every problem keeps kAny.
  if (block.notMinimalCount < 0 || size == 0) return chosen;
  int wanted = block.notMinimalCount;
  std::vector<int> open;
  for (int n = block.first; n <= block.last; ++n) {
    if (!isGiven(n)) {
      open.push_back(n);
      continue;
    }
    const auto& entry = clues[static_cast<std::size_t>(n)];
    Cells c{};
    if (entry) std::copy(entry->begin(), entry->begin() + grid::kCells, c.begin());
    // Given grids cannot change, so each one that is not minimal uses up part of the block's
    // count.
    if (!isMinimal(c)) --wanted;
  }
  // The grids with the most clues are the ones not minimal; ties go to the lower number.
  std::stable_sort(open.begin(), open.end(), [](int a, int b) { return requirement(a).clues > requirement(b).clues; });
  for (std::size_t i = 0; i < open.size(); ++i) {
    // With a count of 5 and two given grids not minimal, wanted is 3 and the first three open
    // problems become kNotMinimal. The comparison is signed because wanted can fall below 0, which
    // makes all of them kMinimal.
    const bool notMinimal = static_cast<int>(i) < wanted;
    chosen[static_cast<std::size_t>(open[i] - block.first)] = notMinimal ? Minimality::kNotMinimal : Minimality::kMinimal;
  }
  return chosen;
}

namespace {

struct Job {
  ProblemTarget target;
  int attempt = -1;  // the attempt that gave the candidate
  std::optional<Candidate> found;
  // Adds up over repeated searches of the same job, so attempts made after a clash are included.
  int tried = 0;
};

// Attempts from `from` on until one passes; the lowest passing attempt wins.
void search(Job& job, std::uint64_t seed, int from) {
  // An empty found after the loop is the sign of failure that the merge relies on.
  job.found.reset();
  for (int a = from; a < kAttemptLimit; ++a) {
    ++job.tried;
    if (std::optional<Candidate> c = tryAttempt(job.target, seed, a)) {
      job.found = c;
      job.attempt = a;
      return;
    }
  }
}

}  // namespace

GenerateReport generate(ProblemTable& clues, ProblemTable& answers, const GenerateOptions& options) {
  std::vector<Job> jobs;
  std::vector<int> seen;
  for (const int asked : options.blocks) {
    const BlockRequirement& block = blockOf(asked);
    // Several asked problems may lie in one block; its first problem identifies it, so the block
    // is queued once.
    if (block.first == 0 || std::find(seen.begin(), seen.end(), block.first) != seen.end()) continue;
    seen.push_back(block.first);
    const std::vector<Minimality> chosen = chooseMinimality(block, clues);
    for (int n = block.first; n <= block.last; ++n) {
      if (isGiven(n)) continue;
      Job j;
      j.target = targetOf(n, chosen[static_cast<std::size_t>(n - block.first)]);
      jobs.push_back(std::move(j));
      // Old grids of the problems to generate are cleared, or the merge would count a new grid as
      // a clash with the one it replaces.
      clues[static_cast<std::size_t>(n)].reset();
      answers[static_cast<std::size_t>(n)].reset();
    }
  }
  // The order decides who keeps a grid when two jobs clash: the lower number. It must be settled
  // before schedule is built, which stores positions in jobs.
  std::sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) { return a.target.problem < b.target.problem; });

  // Search every problem on its own, in parallel: the hardest (fewest clues, grade 1) first.
  std::vector<std::size_t> schedule(jobs.size());
  for (std::size_t i = 0; i < schedule.size(); ++i) schedule[i] = i;
  std::stable_sort(schedule.begin(), schedule.end(), [&](std::size_t a, std::size_t b) {
    // Clue counts stay below 100, so problems led by kStepsA all come first: one with 30 clues
    // weighs 30, another kind with 22 weighs 122.
    const auto weight = [](const ProblemTarget& s) { return (!s.mustFill.empty() && s.mustFill.front() == kStepsA ? 0 : 100) + s.clues; };
    return weight(jobs[a].target) < weight(jobs[b].target);
  });
  std::atomic<std::size_t> next{0};
  std::mutex lock;
  int done = 0;
  const auto worker = [&] {
    // The atomic counter hands each position to one worker, so a job is written by a single thread
    // and needs no lock.
    for (std::size_t i = next++; i < schedule.size(); i = next++) {
      Job& job = jobs[schedule[i]];
      search(job, options.seed, 0);
      // Guards done and the callback. The callback runs on whichever worker finished the problem,
      // one call at a time, and holds up the others while it runs.
      const std::lock_guard<std::mutex> guard(lock);
      ++done;
      if (options.progress) options.progress(job.target.problem, job.tried, done, static_cast<int>(jobs.size()));
    }
  };
  const int threads = std::max(1, options.threads);
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too; with one thread the pool stays empty.
  for (int t = 1; t < threads; ++t) pool.emplace_back(worker);
  worker();
  // Every worker must have ended before the merge reads and changes the jobs.
  for (std::thread& t : pool) t.join();

  // Merge in problem order: a candidate equivalent to a problem already in the
  // tables gives way to the next passing attempt of its own stream.
  std::map<Cells, int> answerForms;
  std::map<CanonicalPattern, int> patternForms;
  // Takes in what is left in the tables, the given problems and blocks not asked for, so new grids
  // are compared with those as well.
  for (int n = 1; n <= kProblemCount; ++n) {
    const auto& c = clues[static_cast<std::size_t>(n)];
    const auto& a = answers[static_cast<std::size_t>(n)];
    if (!c || !a) continue;
    answerForms.emplace(canonicalAnswer(cellsOfGrid(*a)), n);
    patternForms.emplace(canonicalPattern(cluePattern(cellsOfGrid(*c))), n);
  }
  GenerateReport report;
  for (Job& job : jobs) {
    // Ends by the break when a candidate is accepted, or with found empty when the attempts run
    // out.
    while (job.found) {
      const Cells answerForm = canonicalAnswer(job.found->answer);
      const CanonicalPattern patternForm = canonicalPattern(cluePattern(job.found->clues));
      if (answerForms.count(answerForm) == 0 && patternForms.count(patternForm) == 0) {
        answerForms.emplace(answerForm, job.target.problem);
        patternForms.emplace(patternForm, job.target.problem);
        break;
      }
      ++report.clashes;
      // If attempt 12 clashes, the search goes on at 13; starting at 12 again would return the
      // same candidate forever.
      search(job, options.seed, job.attempt + 1);
    }
    report.attempts += job.tried;
    // A failed problem keeps the empty entries set above, though its attempts are still counted.
    if (!job.found) continue;
    const auto n = static_cast<std::size_t>(job.target.problem);
    clues[n] = makeProblemGrid(job.found->clues);
    answers[n] = makeProblemGrid(job.found->answer);
    ++report.generated;
  }
  return report;
}

}  // namespace tools
