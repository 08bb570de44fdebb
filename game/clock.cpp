// The Load handler and the one-second clock.
#include <limits>

#include "game/form1.h"
#include "game/time_text.h"

void Form1::formLoad() {
  Timer1.setInterval(0);
  elapsed = -1;
  timetext = timeText(elapsed);
  showTimeText();
}

void Form1::timer1Timer() {
  // 1. Count the second; the counter stops at its largest value (9:06:07).
  if (elapsed < std::numeric_limits<std::int16_t>::max()) ++elapsed;
  // 2.-3. Build and show the time text.
  timetext = timeText(elapsed);
  showTimeText();
}
