// The time text for the worked values of the clock.
#include <gtest/gtest.h>

#include "game/time_text.h"

namespace {

struct TimeCase {
  std::int16_t elapsed;
  const char* text;
};

class TimeTextTest : public testing::TestWithParam<TimeCase> {};

TEST_P(TimeTextTest, WritesHoursMinutesSeconds) { EXPECT_EQ(timeText(GetParam().elapsed), GetParam().text); }

INSTANTIATE_TEST_SUITE_P(WorkedValues, TimeTextTest,
                         testing::Values(TimeCase{-1, "-1:-1:-1"}, TimeCase{0, " 0: 0: 0"}, TimeCase{5, " 0: 0: 5"},
                                         TimeCase{59, " 0: 0: 59"}, TimeCase{60, " 0: 1: 0"},
                                         TimeCase{3599, " 0: 59: 59"}, TimeCase{3600, " 1: 0: 0"},
                                         TimeCase{3725, " 1: 2: 5"}, TimeCase{32767, " 9: 6: 7"}));

}  // namespace
