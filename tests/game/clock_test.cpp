// The Load handler and the clock.
#include <gtest/gtest.h>

#include "tests/game/fixture.h"

namespace {

TEST(ClockTest, LoadStopsTheTimerAndShowsMinusOne) {
  CountingBeeper beeper;
  PinnedRandom random;
  Form1 form(beeper, random);
  EXPECT_EQ(form.Timer1.interval(), 100);
  form.formLoad();
  EXPECT_EQ(form.Timer1.interval(), 0);
  EXPECT_EQ(form.elapsed, -1);
  EXPECT_EQ(form.Text3.text, "-1:-1:-1");
  EXPECT_EQ(form.misscount, 0);
  EXPECT_EQ(form.selcolor, 0);
}

struct TickCase {
  int ticks;
  const char* text;
};

class TicksTest : public testing::TestWithParam<TickCase> {};

TEST_P(TicksTest, ShowTheTimeSinceSetUp) {
  Game g;
  g.setUp(1);
  for (int i = 0; i < GetParam().ticks; ++i) g.form.timer1Timer();
  EXPECT_EQ(g.form.Text3.text, GetParam().text);
  EXPECT_EQ(g.form.timetext, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Ticks, TicksTest,
                         testing::Values(TickCase{1, " 0: 0: 1"}, TickCase{59, " 0: 0: 59"}, TickCase{60, " 0: 1: 0"},
                                         TickCase{3725, " 1: 2: 5"}, TickCase{32767, " 9: 6: 7"},
                                         TickCase{32768, " 9: 6: 7"}, TickCase{100000, " 9: 6: 7"}));

TEST(ClockTest, ATickAtTheLargestCountKeepsItAndTheRestOfTheState) {
  Game g;
  g.setUp(1);
  g.mistake(1);
  for (int i = 0; i < 32767; ++i) g.form.timer1Timer();
  ASSERT_EQ(g.form.elapsed, 32767);
  g.form.timer1Timer();
  EXPECT_EQ(g.form.elapsed, 32767);
  EXPECT_EQ(g.form.misscount, 1);
  EXPECT_EQ(g.form.Timer1.interval(), 1000);
}

TEST(ClockTest, ASetUpWhileRunningStartsAgainAndRestartsTheTimer) {
  Game g;
  g.setUp(1);
  for (int i = 0; i < 42; ++i) g.form.timer1Timer();
  const unsigned writes = g.form.Timer1.writes();
  g.setUp(1);
  EXPECT_EQ(g.form.Text3.text, " 0: 0: 0");
  EXPECT_GT(g.form.Timer1.writes(), writes);
  g.form.timer1Timer();
  EXPECT_EQ(g.form.Text3.text, " 0: 0: 1");
}

}  // namespace
