// The colour puzzle: opens the game window and runs until it is closed.
#include <QApplication>

#include "game/random.h"
#include "window/application.h"
#include "window/desktop_beeper.h"
#include "window/main_window.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  setUpApplication();
  DesktopBeeper beeper;
  DefaultRandom random;
  MainWindow window(beeper, random);
  window.show();
  return QApplication::exec();
}
