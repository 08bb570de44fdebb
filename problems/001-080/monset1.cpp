// Clue grids of problems 41-80: the loader monset1.
// Written by `problemtool generate`; edit the generator, not this file.
#include "game/form1.h"
#include "problems/loader.h"

namespace {

constexpr problems::Entry kGrids[] = {
    {41, {4, 0, 0, 0, 0, 0, 0, 1, 7,
          0, 0, 5, 0, 0, 0, 0, 0, 0,
          0, 0, 3, 7, 2, 0, 5, 0, 0,
          6, 0, 0, 0, 7, 0, 0, 0, 0,
          0, 0, 0, 4, 0, 6, 0, 0, 5,
          5, 0, 0, 0, 0, 0, 0, 7, 3,
          0, 4, 0, 1, 0, 0, 0, 3, 0,
          0, 3, 2, 0, 8, 7, 0, 0, 0,
          0, 0, 0, 0, 6, 0, 7, 0, 0}},
    {68, {0, 0, 6, 0, 0, 0, 0, 3, 0,
          0, 3, 9, 0, 0, 0, 0, 0, 0,
          5, 0, 1, 0, 0, 0, 0, 7, 0,
          0, 0, 0, 3, 0, 0, 0, 0, 0,
          7, 5, 0, 0, 0, 0, 2, 0, 0,
          0, 0, 0, 6, 0, 1, 4, 0, 0,
          2, 0, 0, 0, 0, 0, 0, 0, 8,
          0, 1, 0, 9, 3, 0, 0, 0, 0,
          3, 0, 0, 0, 6, 0, 0, 0, 9}},
};

}  // namespace

void Form1::monset1() { problems::store(montable, kGrids); }
