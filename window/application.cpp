// The application-wide look of the game: the style and the font substitutes.
#include "window/application.h"

#include <QApplication>

#include "window/fonts.h"

// A style that draws the background colours of buttons and labels as they are set.
void setUpApplication() {
  QApplication::setStyle("Fusion");
  fonts::installSubstitutes();
}
