// Answer grids of problems 281-300: the loader koset7.
// Written by `problemtool generate`; edit the generator, not this file.
#include "game/form1.h"
#include "problems/loader.h"

namespace {

constexpr problems::Entry kGrids[] = {
    {281, {8, 2, 5, 3, 4, 6, 7, 9, 1,
          9, 4, 3, 5, 1, 7, 2, 8, 6,
          6, 1, 7, 8, 9, 2, 5, 3, 4,
          2, 7, 4, 9, 6, 5, 8, 1, 3,
          3, 5, 8, 4, 2, 1, 6, 7, 9,
          1, 6, 9, 7, 3, 8, 4, 5, 2,
          7, 3, 2, 6, 5, 9, 1, 4, 8,
          5, 9, 1, 2, 8, 4, 3, 6, 7,
          4, 8, 6, 1, 7, 3, 9, 2, 5}},
    {300, {3, 9, 2, 8, 4, 5, 6, 1, 7,
          7, 4, 5, 6, 1, 9, 2, 8, 3,
          1, 6, 8, 2, 7, 3, 4, 9, 5,
          4, 5, 3, 7, 9, 6, 8, 2, 1,
          6, 2, 1, 3, 5, 8, 9, 7, 4,
          9, 8, 7, 1, 2, 4, 5, 3, 6,
          5, 7, 4, 9, 3, 2, 1, 6, 8,
          8, 3, 9, 5, 6, 1, 7, 4, 2,
          2, 1, 6, 4, 8, 7, 3, 5, 9}},
};

}  // namespace

void Form1::koset7() { problems::store(kotable, kGrids); }
