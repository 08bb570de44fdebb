// Answer grids of problems 41-80: the loader koset1.
// Written by `problemtool generate`; edit the generator, not this file.
#include "game/form1.h"
#include "problems/loader.h"

namespace {

constexpr problems::Entry kGrids[] = {
    {41, {4, 6, 9, 8, 3, 5, 2, 1, 7,
          2, 7, 5, 6, 4, 1, 3, 9, 8,
          8, 1, 3, 7, 2, 9, 5, 6, 4,
          6, 8, 1, 5, 7, 3, 9, 4, 2,
          3, 2, 7, 4, 9, 6, 1, 8, 5,
          5, 9, 4, 2, 1, 8, 6, 7, 3,
          7, 4, 6, 1, 5, 2, 8, 3, 9,
          1, 3, 2, 9, 8, 7, 4, 5, 6,
          9, 5, 8, 3, 6, 4, 7, 2, 1}},
    {68, {8, 7, 6, 2, 5, 4, 9, 3, 1,
          4, 3, 9, 7, 1, 6, 5, 8, 2,
          5, 2, 1, 8, 9, 3, 6, 7, 4,
          1, 6, 4, 3, 2, 5, 8, 9, 7,
          7, 5, 3, 4, 8, 9, 2, 1, 6,
          9, 8, 2, 6, 7, 1, 4, 5, 3,
          2, 9, 5, 1, 4, 7, 3, 6, 8,
          6, 1, 8, 9, 3, 2, 7, 4, 5,
          3, 4, 7, 5, 6, 8, 1, 2, 9}},
};

}  // namespace

void Form1::koset1() { problems::store(kotable, kGrids); }
