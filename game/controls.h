// The properties of the window's controls that the handlers read and write.
#pragma once

#include <string>

#include "game/colour.h"

struct PictureBox {
  Colour backColor = colour::kBoxDefault;
  bool visible = true;
};

struct TextBox {
  std::string text;  // UTF-8
};

struct Label {
  std::string caption;  // UTF-8
  bool visible = true;
};

struct CommandButton {
  std::string caption;  // UTF-8
};

// Every write of the interval restarts the count of the timer, as the
// front end sees from `writes`; an interval of 0 stops it.
class Timer {
 public:
  int interval() const { return interval_; }
  unsigned writes() const { return writes_; }
  void setInterval(int milliseconds) {
    interval_ = milliseconds;
    ++writes_;
  }

 private:
  int interval_ = 100;
  unsigned writes_ = 0;
};
