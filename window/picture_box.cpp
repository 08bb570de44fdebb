// A picture box: a bordered rectangle of one colour that reports presses and clicks.
#include "window/picture_box.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace {

const QColor kBorder(0x80, 0x80, 0x80);

}  // namespace

PictureBoxWidget::PictureBoxWidget(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBoxWidget::setBackColor(const QColor& colour) {
  if (colour == back_) return;
  back_ = colour;
  update();
}

void PictureBoxWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.fillRect(rect(), back_);
  painter.setPen(kBorder);
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void PictureBoxWidget::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() == Qt::LeftButton) leftDown_ = true;
  emit mouseDown(event->button());
}

// The second press of a double click comes as a double click alone: it is a press all the same.
void PictureBoxWidget::mouseDoubleClickEvent(QMouseEvent* event) { mousePressEvent(event); }

void PictureBoxWidget::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton || !leftDown_) return;
  leftDown_ = false;
  if (rect().contains(event->position().toPoint())) emit clicked();
}
