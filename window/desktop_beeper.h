// The game's beep as the desktop's bell sound, or the plain system beep where none plays.
#pragma once

#include "game/platform.h"

struct ca_context;

class DesktopBeeper final : public Beeper {
 public:
  DesktopBeeper() noexcept;
  ~DesktopBeeper() override;
  DesktopBeeper(const DesktopBeeper&) = delete;
  DesktopBeeper& operator=(const DesktopBeeper&) = delete;

  // Returns at once; a sound that cannot be played falls back to the system beep.
  void beep() noexcept override;

 private:
  ca_context* context_ = nullptr;  // none when the sound system could not be reached
};
