/*
 * Tests the axis helpers. RoundValueTicks picks round, evenly spaced value ticks that cover a
 * range and reports how many decimals their labels need. MonthTicks picks dates from a loan's
 * start to its end. The value cases are table-driven, and RoundValueTicks must refuse ranges it
 * cannot place. The date tests cover one-month, 30-year and sub-month loans, and a loan ending on
 * 31 December 9999.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "presentation/ChartScales.h"

namespace vantrel {
namespace {

// decimals is the number of decimals the tick labels need.
struct TickCase {
    const char* name;
    double low, high;
    std::vector<double> expected;
    int decimals;
};

class RoundTicks : public ::testing::TestWithParam<TickCase> {};

TEST_P(RoundTicks, CoverTheRangeInRoundIncreasingSteps) {
    const TickCase& c = GetParam();
    const std::optional<ValueTicks> ticks = RoundValueTicks(c.low, c.high, 5);
    ASSERT_TRUE(ticks);
    EXPECT_EQ(ticks->values, c.expected);
    EXPECT_EQ(ticks->decimals, c.decimals);
    // The ticks must enclose the range: the lowest at or below low and the highest at or above
    // high.
    EXPECT_LE(ticks->low(), c.low);
    EXPECT_GE(ticks->high(), c.high);
}

// Expected values are written as exact doubles, such as 0.30000000000000004 for the third step of
// 0.1. An empty range from 0 to 0 still gets ticks from 0 to 1.
const TickCase kTickCases[] = {
    {"LoanAmount", 0, 6400, {0, 2000, 4000, 6000, 8000}, 0},
    {"ExactlyRound", 0, 200000, {0, 50000, 100000, 150000, 200000}, 0},
    {"Cents", 0, 0.37, {0, 0.1, 0.2, 0.30000000000000004, 0.4}, 1},
    {"NothingToDraw", 0, 0, {0, 0.2, 0.4, 0.6000000000000001, 0.8, 1}, 1},
    {"BelowZero", -150, 420, {-200, 0, 200, 400, 600}, 0},
};
INSTANTIATE_TEST_SUITE_P(Ranges, RoundTicks, ::testing::ValuesIn(kTickCases),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(RoundTicks, RefuseWhatCannotBePlaced) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_FALSE(RoundValueTicks(0, std::nan(""), 5));
    EXPECT_FALSE(RoundValueTicks(0, inf, 5));
    // high - low would be about 2e308, beyond the double range.
    EXPECT_FALSE(RoundValueTicks(-1e308, 1e308, 5));  // the range itself overflows
    const std::optional<ValueTicks> huge = RoundValueTicks(0, 1e308, 5);
    ASSERT_TRUE(huge);
    // A range up to 1e308 is accepted, and its ticks must stay finite and strictly increasing.
    for (size_t i = 1; i < huge->values.size(); ++i) {
        EXPECT_TRUE(std::isfinite(huge->values[i]));
        EXPECT_GT(huge->values[i], huge->values[i - 1]);
    }
}

TEST(MonthTicks, OneMonthLoanHasBothEnds) {
    const Date start = MakeDate(2009, 1, 15);
    // Seven is the most ticks asked for. A one-month loan gets just its start and end.
    const std::vector<Date> ticks = MonthTicks(start, MakeDate(2009, 2, 15), 7);
    EXPECT_EQ(ticks, (std::vector<Date>{start, MakeDate(2009, 2, 15)}));
}

TEST(MonthTicks, LongestLoanInFiveYearSteps) {
    const Date start = MakeDate(2009, 1, 15);
    // Over 360 months the ticks fall every five years: 2009, 2014 and so on up to 2039, seven in
    // all.
    const std::vector<Date> ticks = MonthTicks(start, AddMonths(start, 360), 7);
    ASSERT_EQ(ticks.size(), 7u);
    EXPECT_EQ(ticks[1], MakeDate(2014, 1, 15));
    EXPECT_EQ(ticks.back(), MakeDate(2039, 1, 15));
}

TEST(MonthTicks, StayWithinTheLastDayTheProgramWrites) {
    const Date start = MakeDate(9969, 12, 31);
    const std::vector<Date> ticks = MonthTicks(start, MakeDate(9999, 12, 31), 7);
    ASSERT_FALSE(ticks.empty());
    // However the ticks are stepped, the last must not pass 31 December 9999.
    EXPECT_LE(ticks.back(), MakeDate(9999, 12, 31));
}

TEST(MonthTicks, ShorterThanAMonthStillHasTwoTicks) {
    const std::vector<Date> ticks = MonthTicks(MakeDate(2009, 1, 15), MakeDate(2009, 1, 31), 7);
    // Even a span shorter than a month gets two ticks.
    EXPECT_EQ(ticks.size(), 2u);
}

}  // namespace
}  // namespace vantrel
