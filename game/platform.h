// What the game asks of the platform: a beep and a source of random values.
#pragma once

class Beeper {
 public:
  virtual ~Beeper() = default;
  // Sounds the beep; must return at once and may fail silently.
  virtual void beep() = 0;
};

// For running the game's logic where nothing can be heard (tools, benchmarks).
class SilentBeeper final : public Beeper {
 public:
  void beep() override {}
};

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A value r with 0 <= r < 1.
  virtual float next() = 0;
};
