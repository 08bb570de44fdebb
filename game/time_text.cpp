// The time text: elapsed seconds as hours, minutes and seconds.
#include "game/time_text.h"

#include <string>

namespace {

// Division rounded towards minus infinity.
int floorDiv(int a, int b) {
  int q = a / b;
  if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
  return q;
}

// A number as the clock writes it: a blank before a value of 0 or more.
void appendPart(std::string& out, int value) {
  if (value >= 0) out.push_back(' ');
  out.append(std::to_string(value));
}

}  // namespace

std::string timeText(std::int16_t elapsed) {
  const int e = elapsed;
  const int hours = floorDiv(e, 3600);
  const int minutes = floorDiv(e, 60) % 60;  // % truncates: -1 stays -1
  const int seconds = e % 60;
  std::string text;
  appendPart(text, hours);
  text.push_back(':');
  appendPart(text, minutes);
  text.push_back(':');
  appendPart(text, seconds);
  return text;
}
