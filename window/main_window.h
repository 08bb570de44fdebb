// The game window: the controls of the layout, bound to the game's handlers and painted from its state.
#pragma once

#include <QTimer>
#include <QWidget>
#include <array>
#include <cstddef>

#include "game/form1.h"

class QLabel;
class QLineEdit;
class QPushButton;
class PictureBoxWidget;

// Owns the game's state. Every bound event calls one handler, and after each
// handler the window shows the state again; the window itself decides nothing.
// Build it after setUpApplication() (window/application.h).
class MainWindow : public QWidget {
 public:
  MainWindow(Beeper& beeper, RandomSource& random);

  const Form1& form() const { return form_; }

 private:
  template <std::size_t N>
  using Boxes = std::array<PictureBoxWidget*, N>;

  void build();
  void bind();
  void handle(void (Form1::*handler)());
  void handle(void (Form1::*handler)(int), int index);
  void refresh();
  void restartTimer();

  Form1 form_;
  Boxes<81> cells_{};     // Picture1
  Boxes<81> overlays_{};  // Picture3, each a child of its cell
  Boxes<10> palette_{};   // Picture2
  Boxes<4> verticalBars_{};    // Picture5
  Boxes<4> horizontalBars_{};  // Picture6
  std::array<QLineEdit*, 3> textBoxes_{};  // Text1, Text2, Text3
  QLabel* label3_ = nullptr;
  QLabel* label11_ = nullptr;
  QPushButton* command8_ = nullptr;
  QTimer timer1_;
  unsigned timerWrites_ = 0;  // the writes of the interval already carried out
};
