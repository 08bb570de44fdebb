// Qt widgets made from the layout tables, and the conversions from layout units.
#pragma once

#include <QColor>
#include <QRect>
#include <QString>
#include <string_view>

#include "game/colour.h"
#include "window/layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class PictureBoxWidget;

namespace widgets {

QRect rectOf(const layout::Twips& place);
QColor colorOf(Colour colour);
QString textOf(std::string_view utf8);

QPushButton* makeButton(const layout::Button& row, QWidget* parent);
QLineEdit* makeTextBox(const layout::TextBox& row, QWidget* parent);
QLabel* makeLabel(const layout::Label& row, QWidget* parent);
// name: the array's name; the box is named like "Picture1(40)".
PictureBoxWidget* makePictureBox(std::string_view name, int index, const layout::Twips& place,
                                 QWidget* parent);

}  // namespace widgets
