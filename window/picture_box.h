// A picture box: a bordered rectangle of one colour that reports presses and clicks.
#pragma once

#include <QColor>
#include <QWidget>

class QMouseEvent;
class QPaintEvent;

// Takes every press and release that falls on it, whether or not anything
// listens, so a box nested in another keeps them from the outer box.
class PictureBoxWidget : public QWidget {
  Q_OBJECT

 public:
  explicit PictureBoxWidget(QWidget* parent);

  QColor backColor() const { return back_; }
  void setBackColor(const QColor& colour);  // repaints only on a change

 signals:
  // A mouse button went down on the box, whichever it is.
  void mouseDown(Qt::MouseButton button);
  // The left button went down on the box and came up inside it again.
  void clicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QColor back_;
  bool leftDown_ = false;
};
