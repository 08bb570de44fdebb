// The window under test: a shown game window with a counting beeper, pinned random values and mouse helpers.
#pragma once

#include <QColor>
#include <QLineEdit>
#include <QPoint>
#include <QString>
#include <QTest>
#include <QWidget>

#include "game/form1.h"
#include "tests/fakes.h"
#include "window/main_window.h"
#include "window/picture_box.h"

struct Game {
  Game();

  const Form1& form() const { return window.form(); }

  // The control of that name; fails the test when there is none.
  QWidget* control(const QString& name) const;
  PictureBoxWidget* box(const char* array, int index) const;
  QLineEdit* textBox(const char* name) const;

  // Mouse events as the platform delivers them: to whatever lies at the point.
  // `at` is in the target's coordinates; by default its centre.
  void press(QWidget* target, Qt::MouseButton button, QPoint at = {-1, -1});
  void release(QWidget* target, Qt::MouseButton button, QPoint at = {-1, -1});
  void click(QWidget* target, QPoint at = {-1, -1});
  void click(const QString& name) { click(control(name)); }
  void doubleClick(QWidget* target);

  // The colour drawn at a point of a control (by default just inside its bottom right corner).
  static QColor colourAt(QWidget* target, QPoint at = {-1, -1});

  void setUpProblem(const char* number);

  CountingBeeper beeper;
  PinnedRandom random;
  MainWindow window{beeper, random};

 private:
  QPoint windowPoint(QWidget* target, QPoint at) const;
};

// A colour written 0x00BBGGRR (red in the low byte) as the screen shows it.
QColor rgb(unsigned bbggrr);
