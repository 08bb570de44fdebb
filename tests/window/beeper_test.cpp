// The desktop's beep returns at once, whether or not a sound can be played.
#include <QElapsedTimer>
#include <QTest>

#include "suites.h"
#include "window/desktop_beeper.h"

class BeeperTest : public QObject {
  Q_OBJECT

 private slots:
  void beepsReturnAtOnce();
};

void BeeperTest::beepsReturnAtOnce() {
  DesktopBeeper beeper;
  QElapsedTimer clock;
  clock.start();
  for (int i = 0; i < 5; ++i) beeper.beep();
  QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
}

int runBeeperTests(int argc, char** argv) {
  BeeperTest suite;
  return QTest::qExec(&suite, argc, argv);
}

#include "beeper_test.moc"
