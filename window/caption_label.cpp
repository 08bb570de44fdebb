// A label that sets its caption's lines one em apart, as the layout's own face does.
#include "window/caption_label.h"

#include <QFontInfo>
#include <QPainter>
#include <QTextLayout>
#include <QTextOption>

void CaptionLabel::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);

  QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
  option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
  QTextLayout lines(text(), font());
  lines.setTextOption(option);
  const qreal em = QFontInfo(font()).pixelSize();
  qreal top = 0;
  lines.beginLayout();
  for (QTextLine line = lines.createLine(); line.isValid(); line = lines.createLine()) {
    line.setLineWidth(width());
    line.setPosition({0, top});
    top += em;
  }
  lines.endLayout();
  painter.setPen(palette().color(foregroundRole()));
  lines.draw(&painter, {0, 0});
}
