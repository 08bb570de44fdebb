// The two technique ladders: difficulty grade 1-4 and difficulty rung 1-5.
#pragma once

#include "tools/core.h"

namespace tools {

// Techniques, combined as a bit set.
enum Technique : unsigned {
  kBlockSingle = 1u << 0,     // a colour fits only one blank cell of a block
  kLineSingle = 1u << 1,      // a colour fits only one blank cell of a row or column
  kCellSingle = 1u << 2,      // a blank cell admits only one colour
  kNakedPair = 1u << 3,       // two cells of a unit with the same two candidates
  kLockedPointing = 1u << 4,  // a colour of a block confined to one line: strike it from the rest of the line
  kLockedClaiming = 1u << 5,  // a colour of a line confined to one block: strike it from the rest of the block
  kHiddenPair = 1u << 6,      // two colours that fit only the same two cells of a unit
};

inline constexpr unsigned kLocked = kLockedPointing | kLockedClaiming;
inline constexpr unsigned kSingles = kBlockSingle | kLineSingle | kCellSingle;

// Grade steps: A, A-C, A-D.
inline constexpr unsigned kStepsA = kBlockSingle;
inline constexpr unsigned kStepsAtoC = kSingles;
inline constexpr unsigned kStepsAtoD = kSingles | kNakedPair | kLocked;

// Rungs 1..5 as cumulative technique sets: kRungSet[k] holds rungs 1..k.
inline constexpr unsigned kRungSet[6] = {
    0,
    kBlockSingle,
    kBlockSingle | kLineSingle,
    kSingles,
    kSingles | kLocked,
    kSingles | kLocked | kNakedPair | kHiddenPair,
};

struct FillResult {
  Cells cells{};        // the clue grid with every cell that the techniques filled
  int filled = 0;       // blank cells filled
  int blankLeft = 0;    // blank cells left
  bool contradiction = false;
};

// Applies the given techniques again and again until none applies.
FillResult fill(const Cells& clues, unsigned techniques);

// True when the techniques fill every blank cell without a contradiction.
bool fills(const Cells& clues, unsigned techniques);

// 1 if steps A fill the grid, 2 for A-C, 3 for A-D, otherwise 4.
int grade(const Cells& clues);

// The smallest k in 1..5 such that rungs 1..k fill the grid; 6 if none does.
int rung(const Cells& clues);

}  // namespace tools
