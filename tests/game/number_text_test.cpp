// Reading the number box: the problem number of a set-up and the number of a step.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "game/number_text.h"

namespace {

struct ProblemCase {
  const char* text;
  std::optional<int> number;
};

class ProblemNumberTest : public testing::TestWithParam<ProblemCase> {};

TEST_P(ProblemNumberTest, NamesOnlyWholeNumbersFrom1To300) {
  EXPECT_EQ(problemNumberOf(GetParam().text), GetParam().number) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ProblemNumberTest,
    testing::Values(ProblemCase{"1", 1}, ProblemCase{"300", 300}, ProblemCase{"42", 42}, ProblemCase{"007", 7},
                    ProblemCase{" 5\t", 5}, ProblemCase{"\u3000１２３\u3000", 123}, ProblemCase{"３00", 300},
                    ProblemCase{"0", std::nullopt}, ProblemCase{"301", std::nullopt},
                    ProblemCase{"-1", std::nullopt}, ProblemCase{"+5", std::nullopt},
                    ProblemCase{"1.0", std::nullopt}, ProblemCase{"1e2", std::nullopt},
                    ProblemCase{"5 5", std::nullopt}, ProblemCase{"", std::nullopt},
                    ProblemCase{"\u3000", std::nullopt}, ProblemCase{"abc", std::nullopt},
                    ProblemCase{"99999999999999999999", std::nullopt}, ProblemCase{"\xff" "1", std::nullopt},
                    ProblemCase{"\xe3\x80", std::nullopt}, ProblemCase{"第1問", std::nullopt}));

struct StepCase {
  const char* text;
  double value;
};

class StepNumberTest : public testing::TestWithParam<StepCase> {};

TEST_P(StepNumberTest, ReadsDecimalFormsAndZeroOtherwise) {
  EXPECT_EQ(stepNumberOf(GetParam().text), GetParam().value) << "text: " << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, StepNumberTest,
    testing::Values(StepCase{"12", 12}, StepCase{" -3 ", -3}, StepCase{"+4", 4}, StepCase{"2.5", 2.5},
                    StepCase{".5", 0.5}, StepCase{"1e2", 100}, StepCase{"１．５", 1.5}, StepCase{"－２", -2},
                    StepCase{"\u3000７\u3000", 7}, StepCase{"", 0}, StepCase{"abc", 0}, StepCase{"inf", 0},
                    StepCase{"-nan", 0}, StepCase{"0x1A", 0}, StepCase{"1e400", 0}, StepCase{"--1", 0},
                    StepCase{"1,000", 0}, StepCase{"1 2", 0}, StepCase{"3abc", 0}, StepCase{"\xc0\xaf", 0}));

TEST(ShortestTextTest, WritesTheShortestDecimalThatReadsBack) {
  EXPECT_EQ(shortestText(42), "42");
  EXPECT_EQ(shortestText(3.5), "3.5");
  EXPECT_EQ(shortestText(-7), "-7");
  EXPECT_EQ(shortestText(0.1 + 1), "1.1");
  EXPECT_EQ(shortestText(100000), "100000");
  EXPECT_EQ(shortestText(-1000000), "-1000000");
  EXPECT_EQ(shortestText(999999999999999), "999999999999999");
  EXPECT_EQ(stepNumberOf(shortestText(1e300)), 1e300);
}

}  // namespace
