// The game's own pseudo-random source: the same sequence at every start.
#pragma once

#include <cstdint>

#include "game/platform.h"

// The output function of splitmix64: every bit of z stirred into every bit.
constexpr std::uint64_t mix64(std::uint64_t z) {
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
  return z ^ (z >> 31);
}

// One step of splitmix64: advances the state and returns its mixed value.
// The same on every machine and standard library.
constexpr std::uint64_t splitmix64(std::uint64_t& state) {
  state += 0x9E3779B97F4A7C15u;
  return mix64(state);
}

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
