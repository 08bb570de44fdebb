// The answer toggle and the how-to toggle.
#include <gtest/gtest.h>

#include "game/messages.h"
#include "tests/game/fixture.h"

namespace {

bool allOverlays(const Form1& f, bool visible) {
  for (const PictureBox& o : f.Picture3)
    if (o.visible != visible) return false;
  return true;
}

TEST(AnswerToggleTest, BeforeSetUpTheFirstPressHidesTheDefaultSquares) {
  Game g;
  ASSERT_TRUE(allOverlays(g.form, true));
  g.form.command2Click();
  EXPECT_TRUE(allOverlays(g.form, false));
  g.form.command2Click();
  EXPECT_TRUE(allOverlays(g.form, true));
  for (const PictureBox& o : g.form.Picture3) EXPECT_EQ(o.backColor, colour::kBoxDefault);
}

TEST(AnswerToggleTest, ShowsTheAnswerWithoutTouchingThePlay) {
  Game g;
  g.setUp(1);
  g.mistake(1);
  g.form.timer1Timer();
  const Form1 before = g.form;
  g.form.command2Click();
  EXPECT_TRUE(allOverlays(g.form, true));
  EXPECT_EQ(g.form.misscount, before.misscount);
  EXPECT_EQ(g.form.elapsed, before.elapsed);
  EXPECT_EQ(g.form.Timer1.writes(), before.Timer1.writes());
  for (std::size_t k = 0; k < grid::kCells; ++k) {
    EXPECT_EQ(g.form.Picture1[k].backColor, before.Picture1[k].backColor);
    EXPECT_EQ(g.form.Picture3[k].backColor, before.Picture3[k].backColor);
  }
  g.setUp(1);
  EXPECT_TRUE(allOverlays(g.form, false));
}

TEST(AnswerToggleTest, WorksAfterTheAttemptHasEnded) {
  Game g;
  g.setUp(1);
  for (int i = 0; i < Form1::kMistakeLimit; ++i) g.mistake(1);
  g.form.command2Click();
  EXPECT_TRUE(allOverlays(g.form, true));
}

TEST(HowToToggleTest, ThreePressesHideShowHide) {
  Game g;
  EXPECT_TRUE(g.form.Label11.visible);
  EXPECT_EQ(g.form.Command8.caption, message::kHowToAtStart);
  const struct {
    bool visible;
    const char* caption;
  } want[] = {{false, message::kHowToShow}, {true, message::kHowToHide}, {false, message::kHowToShow}};
  for (const auto& w : want) {
    g.form.command8Click();
    EXPECT_EQ(g.form.Label11.visible, w.visible);
    EXPECT_EQ(g.form.Command8.caption, w.caption);
  }
}

}  // namespace
