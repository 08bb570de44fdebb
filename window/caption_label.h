// A label that sets its caption's lines one em apart, as the layout's own face does.
#pragma once

#include <QLabel>

class QPaintEvent;

// The installed substitutes for the layout's face have a deeper descent; at
// their own line spacing the how-to text would overrun its box.
class CaptionLabel : public QLabel {
 public:
  using QLabel::QLabel;

 protected:
  void paintEvent(QPaintEvent* event) override;
};
