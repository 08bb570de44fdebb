// The window under test: a shown game window with a counting beeper, pinned random values and mouse helpers.
#include "fixture.h"

#include <QImage>
#include <QPixmap>
#include <QWindow>

Game::Game() {
  random.otherwise = 0.5f;  // every random pick gives problem 151
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) qFatal("the game window was never shown");
}

QWidget* Game::control(const QString& name) const {
  auto* found = window.findChild<QWidget*>(name);
  if (found == nullptr) qFatal("no control named %s", qPrintable(name));
  return found;
}

PictureBoxWidget* Game::box(const char* array, int index) const {
  auto* found = qobject_cast<PictureBoxWidget*>(control(QStringLiteral("%1(%2)").arg(array).arg(index)));
  if (found == nullptr) qFatal("%s(%d) is no picture box", array, index);
  return found;
}

QLineEdit* Game::textBox(const char* name) const {
  auto* found = qobject_cast<QLineEdit*>(control(name));
  if (found == nullptr) qFatal("%s is no text box", name);
  return found;
}

QPoint Game::windowPoint(QWidget* target, QPoint at) const {
  if (at == QPoint(-1, -1)) at = target->rect().center();
  return target->mapTo(&window, at);
}

void Game::press(QWidget* target, Qt::MouseButton button, QPoint at) {
  QTest::mousePress(window.windowHandle(), button, {}, windowPoint(target, at));
}

void Game::release(QWidget* target, Qt::MouseButton button, QPoint at) {
  QTest::mouseRelease(window.windowHandle(), button, {}, windowPoint(target, at));
}

void Game::click(QWidget* target, QPoint at) {
  QTest::mouseClick(window.windowHandle(), Qt::LeftButton, {}, windowPoint(target, at));
}

void Game::doubleClick(QWidget* target) {
  QTest::mouseDClick(window.windowHandle(), Qt::LeftButton, {}, windowPoint(target, {-1, -1}));
}

QColor Game::colourAt(QWidget* target, QPoint at) {
  if (at == QPoint(-1, -1)) at = {target->width() - 3, target->height() - 3};
  return target->grab().toImage().pixelColor(at);
}

void Game::setUpProblem(const char* number) {
  QLineEdit* text1 = textBox("Text1");
  text1->selectAll();
  QTest::keyClicks(text1, number);
  click("Command1");
}

QColor rgb(unsigned bbggrr) {
  return {static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
          static_cast<int>((bbggrr >> 16) & 0xFF)};
}
