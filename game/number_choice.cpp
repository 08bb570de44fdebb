// Problem number choice: the four step buttons and the random pick.
#include <cmath>
#include <string>

#include "game/form1.h"
#include "game/number_text.h"

namespace {

// One row of the step table: the test that wraps, and the text it then writes.
struct Step {
  double delta;
  bool (*wraps)(double n);
  const char* wrapped;
};

constexpr Step kUp1{+1, [](double n) { return n >= 300; }, "1"};
constexpr Step kDown1{-1, [](double n) { return n <= 1; }, "300"};
constexpr Step kUp10{+10, [](double n) { return n + 10 > 300; }, "1"};
constexpr Step kDown10{-10, [](double n) { return n - 10 < 1; }, "300"};

std::string stepped(const std::string& text, const Step& step) {
  const double n = stepNumberOf(text);
  return step.wraps(n) ? step.wrapped : shortestText(n + step.delta);
}

}  // namespace

void Form1::command3Click() { Text1.text = stepped(Text1.text, kUp1); }
void Form1::command4Click() { Text1.text = stepped(Text1.text, kDown1); }
void Form1::command5Click() { Text1.text = stepped(Text1.text, kUp10); }
void Form1::command6Click() { Text1.text = stepped(Text1.text, kDown10); }

void Form1::command7Click() {
  // 1.-2. r x 300 + 1 in single precision, rounded down; a value outside
  // 1..300 (only a faulty source could cause one) is held to the range.
  const float r = random_.next();
  const float pick = std::floor(r * 300.0f + 1.0f);
  const int n = pick >= 300.0f ? 300 : (pick >= 1.0f ? static_cast<int>(pick) : 1);
  // 3. Plain digits, no leading blank.
  Text1.text = std::to_string(n);
}
