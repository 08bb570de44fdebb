// Clue grids of problems 281-300: the loader monset7.
// Written by `problemtool generate`; edit the generator, not this file.
#include "game/form1.h"
#include "problems/loader.h"

namespace {

constexpr problems::Entry kGrids[] = {
    {281, {0, 0, 5, 0, 0, 0, 0, 9, 0,
          0, 0, 0, 5, 0, 0, 0, 0, 6,
          0, 1, 0, 8, 0, 2, 0, 0, 4,
          2, 0, 0, 0, 0, 0, 8, 1, 0,
          0, 0, 0, 4, 0, 1, 0, 7, 0,
          0, 0, 9, 7, 0, 0, 0, 5, 0,
          0, 0, 0, 0, 5, 0, 0, 0, 0,
          0, 0, 1, 0, 0, 0, 0, 0, 0,
          4, 8, 6, 0, 0, 3, 0, 0, 0}},
    {300, {3, 0, 0, 0, 0, 0, 0, 0, 0,
          0, 0, 5, 0, 1, 0, 2, 0, 0,
          0, 0, 8, 0, 7, 3, 0, 0, 0,
          4, 0, 0, 0, 0, 6, 0, 0, 0,
          0, 2, 0, 3, 0, 0, 0, 0, 4,
          0, 0, 0, 1, 0, 0, 5, 3, 0,
          0, 7, 0, 0, 0, 0, 0, 6, 8,
          0, 0, 0, 0, 0, 0, 0, 4, 0,
          2, 1, 0, 4, 8, 0, 0, 0, 9}},
};

}  // namespace

void Form1::monset7() { problems::store(montable, kGrids); }
