// The window's clock follows the game's timer: stopped by Load, started and restarted by each write.
#include <QLabel>
#include <QTest>
#include <QTimer>

#include "fixture.h"
#include "suites.h"

namespace {

QTimer* timer1(Game& game) { return game.window.findChild<QTimer*>("Timer1"); }

}  // namespace

class ClockTest : public QObject {
  Q_OBJECT

 private slots:
  void loadRunsOnceAndStopsTheClock();
  void setUpStartsTheClock();
  void aTickShowsTheNextSecond();
  void setUpAgainRestartsTheCount();
  void tenthMistakeStopsTheClock();
};

void ClockTest::loadRunsOnceAndStopsTheClock() {
  Game game;
  QCOMPARE(game.form().Timer1.writes(), 1u);
  QCOMPARE(game.form().elapsed, -1);
  QVERIFY(!timer1(game)->isActive());
  QCOMPARE(game.textBox("Text3")->text(), "-1:-1:-1");
  QTest::qWait(250);  // the layout's 100 ms would have ticked by now
  QCOMPARE(game.textBox("Text3")->text(), "-1:-1:-1");
}

void ClockTest::setUpStartsTheClock() {
  Game game;
  game.setUpProblem("1");
  QTimer* timer = timer1(game);
  QVERIFY(timer->isActive());
  QCOMPARE(timer->interval(), 1000);
  QCOMPARE(timer->timerType(), Qt::PreciseTimer);
  QVERIFY(!timer->isSingleShot());
  QCOMPARE(game.textBox("Text3")->text(), " 0: 0: 0");
}

void ClockTest::aTickShowsTheNextSecond() {
  Game game;
  game.setUpProblem("1");
  QTRY_COMPARE_WITH_TIMEOUT(game.textBox("Text3")->text(), QStringLiteral(" 0: 0: 1"), 3000);
  QCOMPARE(game.form().elapsed, 1);
}

// A second set-up writes the interval again: the next tick is a whole second away.
void ClockTest::setUpAgainRestartsTheCount() {
  Game game;
  game.setUpProblem("1");
  QTest::qWait(400);
  game.click("Command1");
  QVERIFY(timer1(game)->isActive());
  QVERIFY2(timer1(game)->remainingTime() > 800, qPrintable(QString::number(timer1(game)->remainingTime())));
}

void ClockTest::tenthMistakeStopsTheClock() {
  Game game;
  game.setUpProblem("1");
  for (int i = 0; i < 10; ++i) game.click(game.box("Picture1", 3));
  QCOMPARE(game.beeper.count, 10);
  QVERIFY(!timer1(game)->isActive());
  QCOMPARE(game.textBox("Text2")->text(), "10");
  QCOMPARE(game.textBox("Text3")->text(), "");
  QCOMPARE(qobject_cast<QLabel*>(game.control("Label3"))->text(),
           QStringLiteral("お手つきを１０回したのでやり直しです。"));
}

int runClockTests(int argc, char** argv) {
  ClockTest suite;
  return QTest::qExec(&suite, argc, argv);
}

#include "clock_test.moc"
