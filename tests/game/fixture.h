// A Form1 with a counting beeper and pinned random values, and moves to drive it.
#pragma once

#include <string>

#include "game/form1.h"
#include "tests/fakes.h"

struct Game {
  CountingBeeper beeper;
  PinnedRandom random;
  Form1 form{beeper, random};

  Game() { form.formLoad(); }

  void setUp(int problem) {
    form.Text1.text = std::to_string(problem);
    form.command1Click();
  }
  // A press and release on palette box `slot`.
  void pick(int slot) {
    form.picture2MouseDown(slot);
    form.picture2Click(slot);
  }
  // The answer of cell k of the problem set up last, from the answer table.
  int answerOf(int problem, int k) const { return (*form.kotable[static_cast<std::size_t>(problem)])[static_cast<std::size_t>(k)]; }
  int clueOf(int problem, int k) const { return (*form.montable[static_cast<std::size_t>(problem)])[static_cast<std::size_t>(k)]; }
  // Picks the answer's colour and clicks cell k: a right move on a blank cell.
  void rightMove(int problem, int k) {
    pick(answerOf(problem, k) - 1);
    form.picture1Click(k);
  }
  int blankCells() const {
    int n = 0;
    for (const PictureBox& c : form.Picture1) n += c.backColor == colour::kBlank ? 1 : 0;
    return n;
  }
  // Every blank cell but the last `leave` filled by right moves.
  void fillAllBut(int problem, int leave) {
    int blanks = blankCells();
    for (int k = 0; k < grid::kCells && blanks > leave; ++k) {
      if (form.Picture1[static_cast<std::size_t>(k)].backColor != colour::kBlank) continue;
      rightMove(problem, k);
      --blanks;
    }
  }
  int firstBlank() const {
    for (int k = 0; k < grid::kCells; ++k)
      if (form.Picture1[static_cast<std::size_t>(k)].backColor == colour::kBlank) return k;
    return -1;
  }
  int firstClue(int problem) const {
    for (int k = 0; k < grid::kCells; ++k)
      if (clueOf(problem, k) != 0) return k;
    return -1;
  }
  // A mistake: a click on the first clue cell.
  void mistake(int problem) { form.picture1Click(firstClue(problem)); }
};
