// The game's beep as the desktop's bell sound, or the plain system beep where none plays.
#include "window/desktop_beeper.h"

#include <canberra.h>

#include <QApplication>

DesktopBeeper::DesktopBeeper() noexcept {
  if (ca_context_create(&context_) != CA_SUCCESS) {
    context_ = nullptr;
    return;
  }
  ca_context_change_props(context_, CA_PROP_APPLICATION_NAME, "colourpuzzle", nullptr);
}

DesktopBeeper::~DesktopBeeper() {
  if (context_ != nullptr) ca_context_destroy(context_);
}

void DesktopBeeper::beep() noexcept {
  if (context_ != nullptr &&
      ca_context_play(context_, 0, CA_PROP_EVENT_ID, "bell", CA_PROP_EVENT_DESCRIPTION, "Puzzle beep",
                      nullptr) == CA_SUCCESS)
    return;
  QApplication::beep();
}
