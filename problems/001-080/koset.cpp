// Answer grids of problems 1-40: the loader koset.
// Written by `problemtool generate`; edit the generator, not this file.
#include "game/form1.h"
#include "problems/loader.h"

namespace {

constexpr problems::Entry kGrids[] = {
    {1, {8, 6, 5, 2, 1, 7, 9, 3, 4,
          9, 1, 7, 5, 3, 4, 6, 8, 2,
          2, 3, 4, 8, 9, 6, 7, 1, 5,
          4, 5, 8, 3, 6, 2, 1, 9, 7,
          6, 9, 1, 4, 7, 8, 5, 2, 3,
          7, 2, 3, 9, 5, 1, 4, 6, 8,
          5, 4, 9, 6, 8, 3, 2, 7, 1,
          3, 7, 6, 1, 2, 5, 8, 4, 9,
          1, 8, 2, 7, 4, 9, 3, 5, 6}},
    {5, {8, 4, 1, 9, 7, 5, 6, 3, 2,
          2, 6, 9, 8, 1, 3, 7, 5, 4,
          3, 7, 5, 6, 2, 4, 1, 9, 8,
          6, 1, 2, 7, 5, 9, 4, 8, 3,
          4, 9, 8, 2, 3, 6, 5, 7, 1,
          7, 5, 3, 1, 4, 8, 2, 6, 9,
          1, 8, 6, 5, 9, 2, 3, 4, 7,
          9, 2, 4, 3, 6, 7, 8, 1, 5,
          5, 3, 7, 4, 8, 1, 9, 2, 6}},
};

}  // namespace

void Form1::koset() { problems::store(kotable, kGrids); }
