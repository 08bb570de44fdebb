// The game's own pseudo-random source: the same sequence at every start.
#pragma once

#include <cstdint>

#include "game/platform.h"

// splitmix64 from a fixed start state; yields multiples of 2^-24 in [0, 1),
// so every value is exact in single precision.
class DefaultRandom final : public RandomSource {
 public:
  float next() override;

  // The largest value next() can yield: 1 - 2^-24.
  static constexpr float kLargest = 1.0f - 1.0f / 16777216.0f;

 private:
  std::uint64_t state_ = 0x243F6A8885A308D3u;
};
