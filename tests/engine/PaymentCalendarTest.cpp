/*
 * Checks the calendar side of the schedule. FillPaymentDates numbers and dates each row, placing
 * row k k months after the credit date and falling back to the last day of a shorter month.
 * PeriodInterest accrues interest on actual days, dividing each day by the length of the year it
 * falls in. YearCursor locates dates as it moves forward and must agree with direct date
 * conversion.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/PaymentCalendar.h"

namespace vantrel {
namespace {

// Builds months + 1 default rows with no dates, because FillPaymentDates fills rows that already
// exist.
CalculationState ScheduleFrom(Date start, int months) {
    CalculationState state;
    state.inputs.CreditDate = start;
    state.inputs.MaturityOfLoan = months;
    state.schedule.resize(static_cast<size_t>(months) + 1);
    return state;
}

TEST(FillPaymentDates, OpeningOnThe31stPaysOnTheLastDayOfShorterMonths) {
    CalculationState state = ScheduleFrom(MakeDate(2009, 1, 31), 5);
    FillPaymentDates(state);
    // Dates are counted from the opening day, not from the previous row, so 28 February is
    // followed by 31 March, not 28 March.
    const Date expected[] = {MakeDate(2009, 1, 31), MakeDate(2009, 2, 28), MakeDate(2009, 3, 31),
                             MakeDate(2009, 4, 30), MakeDate(2009, 5, 31), MakeDate(2009, 6, 30)};
    for (int k = 0; k <= 5; ++k) {
        EXPECT_EQ(state.schedule[k].order, k);
        EXPECT_EQ(state.schedule[k].date, expected[k]) << "row " << k;
    }
}

TEST(FillPaymentDates, OpeningOn29FebruaryComesBackEveryFourYears) {
    CalculationState state = ScheduleFrom(MakeDate(2008, 2, 29), 48);
    FillPaymentDates(state);
    EXPECT_EQ(state.schedule[1].date, MakeDate(2008, 3, 29));
    // A 29 February opening falls back to 28 February in 2009 and returns to the 29th in the leap
    // year 2012.
    EXPECT_EQ(state.schedule[12].date, MakeDate(2009, 2, 28));
    EXPECT_EQ(state.schedule[48].date, MakeDate(2012, 2, 29));
}

// Every row k equals AddMonths(opening day, k), for every opening day of four years (a leap
// cycle) and terms of thirty years.
TEST(FillPaymentDates, EveryRowIsTheOpeningDayMovedByItsNumberOfMonths) {
    // Covers 1461 opening days, one per serial step, each with 361 rows. ASSERT stops at the first
    // wrong row so a failure does not flood the output.
    for (Date start = MakeDate(2007, 1, 1); start < MakeDate(2011, 1, 1); start.serial++) {
        CalculationState state = ScheduleFrom(start, 360);
        FillPaymentDates(state);
        for (int k = 0; k <= 360; ++k) {
            ASSERT_EQ(state.schedule[k].order, k);
            ASSERT_EQ(state.schedule[k].date, AddMonths(start, k))
                << "opening " << DateText(start) << ", row " << k;
        }
    }
}

TEST(FillPaymentDates, OverwritesRowsThatHeldAnEarlierSchedule) {
    CalculationState state = ScheduleFrom(MakeDate(2009, 1, 15), 3);
    // Sentinel values show that both the number and the date are replaced.
    for (PaymentRow& row : state.schedule) row.order = 99, row.date = Date{1};
    FillPaymentDates(state);
    EXPECT_EQ(state.schedule[0].order, 0);
    EXPECT_EQ(state.schedule[0].date, MakeDate(2009, 1, 15));
    EXPECT_EQ(state.schedule[3].order, 3);
    EXPECT_EQ(state.schedule[3].date, MakeDate(2009, 4, 15));
}

struct InterestCase {
    const char* name;
    Date previous;
    Date date;
    double balance;
    double rate;
    double expected;
};

void PrintTo(const InterestCase& c, std::ostream* out) {
    *out << "PeriodInterest(" << DateText(c.previous) << ", " << DateText(c.date) << ", "
         << c.balance << ", " << c.rate << ") expected " << c.expected;
}

class PeriodInterestTest : public testing::TestWithParam<InterestCase> {};

TEST_P(PeriodInterestTest, AccruesOnActualDays) {
    const InterestCase& c = GetParam();
    EXPECT_DOUBLE_EQ(PeriodInterest(c.previous, c.date, c.balance, c.rate), c.expected);
}

// Worked: 100000 × 0.12 × 31/365 = 1019.18; 29/366 gives 950.82; 28/365 gives 920.55; 30/365 gives
// 986.30.
INSTANTIATE_TEST_SUITE_P(
    Periods, PeriodInterestTest,
    testing::Values(InterestCase{"ThirtyOneDaysOf365", MakeDate(2009, 1, 15), MakeDate(2009, 2, 15),
                                 100000.00, 0.12, 1019.18},
                    InterestCase{"LeapFebruary", MakeDate(2012, 2, 15), MakeDate(2012, 3, 15),
                                 100000.00, 0.12, 950.82},
                    InterestCase{"February2009", MakeDate(2009, 2, 15), MakeDate(2009, 3, 15),
                                 100000.00, 0.12, 920.55},
                    InterestCase{"ThirtyDays", MakeDate(2009, 4, 15), MakeDate(2009, 5, 15),
                                 100000.00, 0.12, 986.30},
                    // 16 days at 1/365 and 15 days at 1/366.
                    InterestCase{"AcrossIntoLeapYear", MakeDate(2011, 12, 15),
                                 MakeDate(2012, 1, 15), 100000.00, 0.12, 1017.83},
                    // 31 December is day 366 of 2008: all 31 days fall in 2009.
                    InterestCase{"FromLeapNewYearsEve", MakeDate(2008, 12, 31),
                                 MakeDate(2009, 1, 31), 100000.00, 0.12, 1019.18},
                    InterestCase{"ExampleLastRow", MakeDate(2009, 12, 15), MakeDate(2010, 1, 15),
                                 8766.14, 0.12, 89.34},
                    InterestCase{"ZeroBalance", MakeDate(2009, 1, 15), MakeDate(2009, 2, 15), 0.0,
                                 0.12, 0.0},
                    InterestCase{"ZeroRate", MakeDate(2009, 1, 15), MakeDate(2009, 2, 15),
                                 100000.00, 0.0, 0.0}),
    [](const testing::TestParamInfo<InterestCase>& tested) { return tested.param.name; });

// The cursor gives the same year positions as converting each date, across leap years.
TEST(YearCursor, AgreesWithCalendarConversionOverTwoCenturies) {
    const Date first = MakeDate(1950, 6, 15);
    // One cursor is reused for every date, so each call to Locate starts from where the previous
    // one left off.
    YearCursor cursor(first);
    // The 17-day step lands on varied days of the year across 200 years of leap and common years.
    for (Date date = first; date < MakeDate(2150, 1, 1); date.serial += 17) {
        const YearPosition position = cursor.Locate(date);
        ASSERT_EQ(position.year, YearOf(date)) << DateText(date);
        ASSERT_EQ(position.dayOfYear, DayOfYear(date)) << DateText(date);
        ASSERT_EQ(position.yearLength, YearLength(YearOf(date))) << DateText(date);
    }
}

}  // namespace
}  // namespace vantrel
