// The requirements table of the 300 problems, their blocks and the technique facts.
#include "tools/requirements.h"

#include <array>
#include <vector>

namespace tools {
namespace {

// Clue counts of problems 1-160, ten problems a line.
constexpr std::array<int, 160> kFirstClues = {
    27, 27, 24, 24, 23, 25, 24, 26, 24, 25,  // 1-10
    24, 24, 24, 25, 27, 24, 25, 23, 24, 26,  // 11-20
    24, 24, 25, 24, 27, 24, 25, 24, 25, 23,  // 21-30
    24, 24, 23, 26, 28, 25, 23, 24, 23, 26,  // 31-40
    25, 26, 26, 24, 27, 25, 24, 26, 24, 25,  // 41-50
    27, 25, 24, 24, 26, 25, 24, 25, 25, 23,  // 51-60
    25, 25, 25, 24, 26, 24, 28, 22, 24, 26,  // 61-70
    25, 24, 26, 25, 24, 26, 26, 23, 26, 24,  // 71-80
    24, 24, 25, 25, 23, 26, 24, 26, 24, 24,  // 81-90
    24, 25, 23, 25, 25, 25, 25, 27, 25, 24,  // 91-100
    24, 23, 25, 25, 24, 24, 24, 25, 24, 23,  // 101-110
    25, 23, 23, 24, 25, 25, 25, 24, 24, 25,  // 111-120
    28, 25, 24, 24, 24, 24, 23, 25, 25, 24,  // 121-130
    25, 25, 24, 22, 26, 25, 25, 25, 24, 24,  // 131-140
    23, 24, 24, 21, 23, 23, 23, 25, 25, 24,  // 141-150
    23, 24, 24, 24, 24, 25, 25, 23, 25, 24,  // 151-160
};

// Problems 1-160 whose grade is not 2 (problems 1-100 are all of grade 1).
struct GradeRow {
  int problem;
  int grade;
};
constexpr GradeRow kGradeExceptions[] = {{105, 1}, {126, 1}, {131, 1}, {133, 3}, {150, 3}};

// Problems 161-300: clues, difficulty rung, colour absent from the clues (0: none).
struct LaterRow {
  int problem;
  int clues;
  int rung;
  int absent;
};
constexpr LaterRow kLaterRows[] = {
    {161, 26, 2, 0}, {162, 26, 3, 0}, {163, 24, 2, 0}, {164, 21, 2, 0}, {165, 26, 1, 0},
    {166, 23, 2, 0}, {167, 24, 2, 0}, {168, 23, 3, 0}, {169, 24, 3, 0}, {170, 25, 3, 0},
    {171, 25, 4, 0}, {172, 26, 2, 0}, {173, 26, 3, 0}, {174, 25, 5, 0}, {175, 25, 3, 0},
    {176, 25, 3, 0}, {177, 23, 1, 0}, {178, 24, 3, 0}, {179, 22, 2, 0}, {180, 25, 3, 0},
    {181, 23, 2, 0}, {182, 25, 3, 0}, {183, 24, 2, 0}, {184, 25, 2, 0}, {185, 24, 2, 5},
    {186, 23, 3, 0}, {187, 24, 3, 0}, {188, 26, 2, 3}, {189, 26, 2, 0}, {190, 24, 2, 5},
    {191, 25, 2, 0}, {192, 24, 2, 0}, {193, 25, 2, 5}, {194, 23, 3, 0}, {195, 24, 1, 2},
    {196, 24, 1, 0}, {197, 25, 2, 5}, {198, 24, 2, 0}, {199, 24, 2, 0}, {200, 25, 2, 0},
    {201, 23, 3, 0}, {202, 22, 2, 0}, {203, 26, 2, 3}, {204, 24, 2, 0}, {205, 24, 3, 0},
    {206, 24, 3, 0}, {207, 24, 2, 0}, {208, 24, 2, 0}, {209, 25, 2, 0}, {210, 23, 1, 7},
    {211, 23, 3, 9}, {212, 23, 3, 1}, {213, 23, 2, 0}, {214, 24, 2, 0}, {215, 26, 2, 0},
    {216, 24, 2, 0}, {217, 25, 2, 0}, {218, 24, 2, 0}, {219, 23, 2, 0}, {220, 22, 2, 0},
    {221, 24, 2, 0}, {222, 25, 2, 0}, {223, 24, 3, 0}, {224, 24, 1, 0}, {225, 25, 3, 5},
    {226, 25, 3, 0}, {227, 25, 1, 0}, {228, 24, 2, 3}, {229, 24, 2, 0}, {230, 24, 2, 0},
    {231, 24, 2, 0}, {232, 25, 3, 0}, {233, 23, 2, 0}, {234, 24, 2, 0}, {235, 22, 3, 0},
    {236, 25, 3, 0}, {237, 25, 2, 0}, {238, 25, 2, 0}, {239, 24, 2, 9}, {240, 24, 2, 0},
    {241, 23, 1, 7}, {242, 24, 3, 0}, {243, 24, 1, 0}, {244, 26, 3, 0}, {245, 24, 2, 3},
    {246, 25, 3, 0}, {247, 24, 2, 0}, {248, 22, 2, 0}, {249, 24, 2, 7}, {250, 23, 2, 0},
    {251, 26, 2, 0}, {252, 24, 2, 0}, {253, 23, 2, 0}, {254, 22, 2, 0}, {255, 25, 2, 0},
    {256, 23, 2, 0}, {257, 25, 2, 0}, {258, 26, 2, 9}, {259, 24, 3, 0}, {260, 24, 2, 0},
    {261, 25, 2, 0}, {262, 23, 2, 0}, {263, 24, 3, 0}, {264, 25, 3, 0}, {265, 24, 4, 0},
    {266, 24, 2, 0}, {267, 25, 2, 0}, {268, 25, 1, 0}, {269, 23, 2, 8}, {270, 26, 2, 0},
    {271, 25, 1, 0}, {272, 24, 3, 0}, {273, 26, 2, 0}, {274, 24, 3, 0}, {275, 24, 2, 0},
    {276, 24, 2, 9}, {277, 25, 2, 0}, {278, 25, 2, 3}, {279, 24, 3, 0}, {280, 23, 3, 0},
    {281, 23, 3, 0}, {282, 25, 2, 0}, {283, 25, 3, 0}, {284, 23, 2, 0}, {285, 26, 2, 0},
    {286, 25, 2, 0}, {287, 23, 3, 0}, {288, 23, 2, 0}, {289, 24, 3, 0}, {290, 25, 3, 0},
    {291, 24, 2, 0}, {292, 25, 2, 0}, {293, 23, 2, 0}, {294, 25, 2, 7}, {295, 24, 2, 0},
    {296, 24, 2, 0}, {297, 23, 2, 0}, {298, 24, 2, 3}, {299, 26, 2, 0}, {300, 24, 2, 0},
};

// Colours absent from the clues of problems 1-160; all others show all nine.
struct AbsentRow {
  int problem;
  int colour;
};
constexpr AbsentRow kFirstAbsent[] = {{41, 9}, {121, 5}};

struct MinimalRow {
  int problem;
  Minimality minimal;
};
constexpr MinimalRow kMinimality[] = {
    {5, Minimality::kMinimal},      {85, Minimality::kMinimal},     {210, Minimality::kNotMinimal},
    {241, Minimality::kMinimal},    {265, Minimality::kMinimal},    {280, Minimality::kMinimal},
    {281, Minimality::kMinimal},    {300, Minimality::kNotMinimal},
};

// The clue of problem 210 at cell index 25 can go without a second solution.
constexpr int kRemovableProblem = 210;
constexpr int kRemovableCell = 25;

// Units without a clue: in 161-200 exactly the units named there (every other
// problem of that block has none); elsewhere what the grids given in full hold.
struct EmptyRow {
  int problem;
  EmptyUnits units;
};
constexpr EmptyRow kEmptyUnits[] = {
    // problems 161-200: a row in 162 and 175; a column in 167, 171, 176, 181,
    // 182, 191, 195 and 196; a block in 161, 162, 166, 172, 182, 183 and 192
    {161, {0, 0, 1}}, {162, {1, 0, 1}}, {166, {0, 0, 1}}, {167, {0, 1, 0}}, {171, {0, 1, 0}},
    {172, {0, 0, 1}}, {175, {1, 0, 0}}, {176, {0, 1, 0}}, {181, {0, 1, 0}}, {182, {0, 1, 1}},
    {183, {0, 0, 1}}, {191, {0, 1, 0}}, {192, {0, 0, 1}}, {195, {0, 1, 0}}, {196, {0, 1, 0}},
    // the grids given in full outside 161-200
    {1, {0, 0, 0}}, {5, {0, 0, 0}}, {41, {0, 0, 0}}, {68, {0, 0, 1}}, {81, {0, 0, 0}},
    {85, {0, 0, 0}}, {101, {1, 1, 1}}, {121, {0, 0, 0}}, {133, {0, 0, 1}}, {144, {0, 0, 0}},
    {201, {0, 0, 0}}, {210, {0, 0, 0}}, {235, {0, 0, 0}}, {241, {0, 0, 1}}, {265, {1, 0, 0}},
    {280, {0, 1, 0}}, {281, {0, 0, 1}}, {300, {0, 0, 0}},
};

constexpr BlockRequirement kBlocks[] = {
    {.first = 1, .last = 40},
    {.first = 41, .last = 80},
    {.first = 81, .last = 120},
    {.first = 121, .last = 160},
    {.first = 161, .last = 200, .maxColourClues = 5, .notMinimalCount = 16},
    {.first = 201,
     .last = 240,
     .maxRowClues = 5,
     .maxColumnClues = 6,
     .maxBlockClues = 6,
     .maxColourClues = 5,
     .notMinimalCount = 18},
    {.first = 241,
     .last = 280,
     .maxRowClues = 5,
     .maxColumnClues = 5,
     .maxBlockClues = 5,
     .maxColourClues = 5,
     .maxEmptyUnits = 2,
     .notMinimalCount = 16},
    {.first = 281, .last = 300, .notMinimalCount = 12, .noFullDiagonal = true},
};

constexpr unsigned kNakedPairFill = kStepsAtoC | kNakedPair;
constexpr unsigned kLockedFill = kStepsAtoC | kLocked;

// Facts beyond the grade or rung of the row (which already says that the
// steps up to it fill the grid and those below it do not).
constexpr TechniqueFact kFacts[] = {
    // block singles stall early; cell singles finish, line singles do not
    {101, kBlockSingle, false, 6},
    {101, kBlockSingle | kCellSingle, true, -1},
    {101, kBlockSingle | kLineSingle, false, -1},
    {144, kBlockSingle, false, 12},
    {144, kBlockSingle | kCellSingle, true, -1},
    {144, kBlockSingle | kLineSingle, false, -1},
    // the five that need a naked pair, or for 171 and 265 locked candidates instead
    {133, kStepsAtoC, false, 30},
    {133, kNakedPairFill, true, -1},
    {133, kLockedFill, false, -1},
    {150, kNakedPairFill, true, -1},
    {150, kLockedFill, false, -1},
    {171, kRungSet[3], false, 15},
    {171, kStepsAtoC | kLockedPointing, true, -1},
    {171, kStepsAtoC | kLockedClaiming, true, -1},
    {171, kNakedPairFill, true, -1},
    {174, kRungSet[4], false, 10},
    {174, kNakedPairFill, true, -1},
    {174, kLockedFill, false, -1},
    {265, kRungSet[3], false, 6},
    {265, kStepsAtoC | kLockedClaiming, true, -1},
    {265, kStepsAtoC | kLockedPointing, false, -1},
    {265, kNakedPairFill, true, -1},
    {280, kRungSet[2], false, 16},
};

std::vector<ProblemRequirement> buildRows() {
  std::vector<ProblemRequirement> rows(kProblemCount + 1);
  for (int n = 1; n <= 160; ++n) {
    ProblemRequirement& r = rows[static_cast<std::size_t>(n)];
    r.problem = n;
    r.clues = kFirstClues[static_cast<std::size_t>(n - 1)];
    r.grade = n <= 100 ? 1 : 2;
  }
  for (const GradeRow& g : kGradeExceptions) rows[static_cast<std::size_t>(g.problem)].grade = g.grade;
  for (const AbsentRow& a : kFirstAbsent) rows[static_cast<std::size_t>(a.problem)].absentColour = a.colour;
  for (const LaterRow& l : kLaterRows) {
    ProblemRequirement& r = rows[static_cast<std::size_t>(l.problem)];
    r.problem = l.problem;
    r.clues = l.clues;
    r.rung = l.rung;
    r.absentColour = l.absent;
  }
  for (const MinimalRow& m : kMinimality) rows[static_cast<std::size_t>(m.problem)].minimal = m.minimal;
  for (int n = 161; n <= 200; ++n) rows[static_cast<std::size_t>(n)].emptyUnits = EmptyUnits{};
  for (const EmptyRow& e : kEmptyUnits) rows[static_cast<std::size_t>(e.problem)].emptyUnits = e.units;
  rows[kRemovableProblem].removableClue = kRemovableCell;
  return rows;
}

const std::vector<ProblemRequirement>& rowTable() {
  static const std::vector<ProblemRequirement> rows = buildRows();
  return rows;
}

}  // namespace

const ProblemRequirement& requirement(int problem) {
  const std::vector<ProblemRequirement>& rows = rowTable();
  if (problem < 1 || problem > kProblemCount) return rows[0];
  return rows[static_cast<std::size_t>(problem)];
}

std::span<const BlockRequirement> blockRequirements() { return kBlocks; }

const BlockRequirement& blockOf(int problem) {
  static constexpr BlockRequirement kNone{};
  for (const BlockRequirement& b : kBlocks) {
    if (problem >= b.first && problem <= b.last) return b;
  }
  return kNone;
}

std::span<const TechniqueFact> techniqueFacts() { return kFacts; }

}  // namespace tools
