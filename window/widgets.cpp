// Qt widgets made from the layout tables, and the conversions from layout units.
#include "window/widgets.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

#include "window/caption_label.h"
#include "window/fonts.h"
#include "window/picture_box.h"

namespace widgets {

namespace {

void setColour(QWidget* widget, QPalette::ColorRole role, Colour colour) {
  QPalette palette = widget->palette();
  palette.setColor(role, colorOf(colour));
  widget->setPalette(palette);
}

// A one-line caption that the installed face sets wider than its room is set
// with tighter letter spacing until it fits, so that its last character shows.
void fitCaption(QLabel* label, int room) {
  QFont font = label->font();
  const QString caption = label->text();
  const qreal width = QFontMetricsF(font).horizontalAdvance(caption);
  if (caption.isEmpty() || width <= room) return;
  font.setLetterSpacing(QFont::AbsoluteSpacing, (room - width) / static_cast<qreal>(caption.size()));
  label->setFont(font);
}

}  // namespace

QRect rectOf(const layout::Twips& place) {
  return {layout::pixels(place.left), layout::pixels(place.top), layout::pixels(place.width),
          layout::pixels(place.height)};
}

QColor colorOf(Colour colour) { return {colour::red(colour), colour::green(colour), colour::blue(colour)}; }

QString textOf(std::string_view utf8) {
  return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QPushButton* makeButton(const layout::Button& row, QWidget* parent) {
  auto* button = new QPushButton(textOf(row.caption), parent);
  button->setObjectName(textOf(row.name));
  button->setGeometry(rectOf(row.place));
  if (row.font) button->setFont(fonts::fontFor(*row.font));
  if (row.back) setColour(button, QPalette::Button, *row.back);
  return button;
}

QLineEdit* makeTextBox(const layout::TextBox& row, QWidget* parent) {
  auto* box = new QLineEdit(textOf(row.text), parent);
  box->setObjectName(textOf(row.name));
  box->setGeometry(rectOf(row.place));
  box->setFont(fonts::fontFor(row.font));
  box->setAlignment(Qt::AlignCenter);
  return box;
}

QLabel* makeLabel(const layout::Label& row, QWidget* parent) {
  auto* label = new CaptionLabel(parent);
  label->setObjectName(textOf(row.name));
  label->setTextFormat(Qt::PlainText);
  label->setText(textOf(row.caption));
  label->setGeometry(rectOf(row.place));
  label->setFont(fonts::fontFor(row.font));
  label->setAlignment(Qt::AlignTop | (row.align == layout::Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
  label->setWordWrap(row.wordWrap);
  if (!row.wordWrap) fitCaption(label, row.room > 0 ? layout::pixels(row.room) : label->width());
  if (row.back) {
    label->setAutoFillBackground(true);
    setColour(label, QPalette::Window, *row.back);
  }
  if (row.fore) setColour(label, QPalette::WindowText, *row.fore);
  return label;
}

PictureBoxWidget* makePictureBox(std::string_view name, int index, const layout::Twips& place,
                                 QWidget* parent) {
  auto* box = new PictureBoxWidget(parent);
  box->setObjectName(QStringLiteral("%1(%2)").arg(textOf(name)).arg(index));
  box->setGeometry(rectOf(place));
  return box;
}

}  // namespace widgets
