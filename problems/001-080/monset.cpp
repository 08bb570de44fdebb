// Clue grids of problems 1-40: the loader monset.
// Written by `problemtool generate`; edit the generator, not this file.
#include "game/form1.h"
#include "problems/loader.h"

namespace {

constexpr problems::Entry kGrids[] = {
    {1, {8, 6, 5, 0, 1, 0, 0, 0, 0,
          9, 1, 0, 0, 0, 0, 0, 8, 0,
          2, 3, 0, 0, 0, 0, 7, 0, 5,
          0, 0, 0, 0, 0, 2, 0, 0, 7,
          6, 0, 0, 0, 0, 8, 0, 2, 0,
          0, 0, 0, 9, 0, 0, 0, 0, 0,
          5, 0, 0, 0, 0, 0, 0, 0, 0,
          3, 0, 0, 1, 0, 0, 8, 4, 0,
          1, 8, 0, 0, 4, 9, 3, 0, 0}},
    {5, {0, 4, 0, 9, 0, 0, 0, 0, 0,
          0, 0, 9, 0, 0, 3, 7, 0, 4,
          0, 0, 0, 6, 2, 0, 0, 0, 0,
          0, 0, 0, 0, 0, 0, 0, 8, 0,
          0, 0, 0, 0, 0, 6, 5, 0, 0,
          0, 5, 0, 0, 0, 0, 2, 6, 0,
          1, 0, 0, 0, 0, 0, 0, 0, 7,
          9, 2, 0, 0, 0, 0, 0, 1, 0,
          0, 0, 7, 4, 8, 0, 0, 0, 6}},
};

}  // namespace

void Form1::monset() { problems::store(montable, kGrids); }
