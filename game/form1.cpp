// The window's state at creation and the run of the sixteen loaders.
#include "game/form1.h"

#include "game/messages.h"

Form1::Form1(Beeper& beeper, RandomSource& random) : beeper_(beeper), random_(random) {
  for (std::size_t slot = 0; slot < colour::kPalette.size(); ++slot) Picture2[slot].backColor = colour::kPalette[slot];
  Picture2[9].backColor = colour::kSelectedAtStart;
  Command8.caption = message::kHowToAtStart;
}

void Form1::runLoaders() {
  monset();
  monset1();
  monset2();
  monset3();
  monset4();
  monset5();
  monset6();
  monset7();
  koset();
  koset1();
  koset2();
  koset3();
  koset4();
  koset5();
  koset6();
  koset7();
}

void Form1::showTimeText() { Text3.text = timetext; }
