// Stand-ins for the platform in tests: a beeper that counts and random values set in advance.
#pragma once

#include <deque>

#include "game/platform.h"

class CountingBeeper final : public Beeper {
 public:
  void beep() override { ++count; }
  int count = 0;
};

// Yields the queued values in turn, then `otherwise` for ever.
class PinnedRandom final : public RandomSource {
 public:
  float next() override {
    if (values.empty()) return otherwise;
    const float v = values.front();
    values.pop_front();
    return v;
  }
  std::deque<float> values;
  float otherwise = 0.0f;
};
