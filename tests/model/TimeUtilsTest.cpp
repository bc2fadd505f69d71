/*
 * Tests the date helpers. Serial day numbers count from 30 December 1899 as day 0 and convert to
 * and from CalendarDay. The tests also cover Gregorian leap years, month lengths, validity checks,
 * day of year, day differences, and AddMonths. AddMonths keeps the day of the month or takes the
 * last day of a shorter month. Besides fixed examples, one test walks every day from 1900 to 2100.
 * Another compares AddMonths over 31 years with counting the months one by one.
 */
#include <gtest/gtest.h>

#include "engine/EngineTestSupport.h"
#include "model/TimeUtils.h"

namespace vantrel {
namespace {

TEST(TimeUtils, SerialDaysCountFromThirtiethDecember1899) {
    EXPECT_EQ(MakeDate(1899, 12, 30).serial, 0);
    // 30 and 31 December 1899 take serials 0 and 1, so 1 January 1900 is 2.
    EXPECT_EQ(MakeDate(1900, 1, 1).serial, 2);
    EXPECT_EQ(MakeDate(2009, 1, 15).serial, 39828);
    EXPECT_EQ(MakeDate(2000, 2, 29).serial, 36585);
    // The last day these helpers are tested on is 31 December 9999.
    EXPECT_EQ(MakeDate(9999, 12, 31).serial, 2958465);
    EXPECT_EQ(ToCalendarDay(Date{39828}), (CalendarDay{2009, 1, 15}));
}

TEST(TimeUtils, LeapYearsAndLengths) {
    // Years divisible by 4 are leap years, except centuries, which are leap years only when
    // divisible by 400. So 2000 is one, but 1900 and 2100 are not.
    EXPECT_TRUE(IsLeapYear(2008));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_FALSE(IsLeapYear(1900));
    EXPECT_FALSE(IsLeapYear(2009));
    EXPECT_FALSE(IsLeapYear(2100));
    EXPECT_EQ(YearLength(2012), 366);
    EXPECT_EQ(YearLength(2011), 365);
    EXPECT_EQ(DaysInMonth(2012, 2), 29);
    EXPECT_EQ(DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DaysInMonth(2009, 4), 30);
    EXPECT_EQ(DaysInMonth(2009, 12), 31);
    EXPECT_TRUE(IsValidCalendarDay(2008, 2, 29));
    EXPECT_FALSE(IsValidCalendarDay(2009, 2, 29));
    EXPECT_FALSE(IsValidCalendarDay(2009, 13, 1));
    EXPECT_FALSE(IsValidCalendarDay(2009, 4, 31));
    // Year 0 is refused as a calendar day.
    EXPECT_FALSE(IsValidCalendarDay(0, 1, 1));
}

TEST(TimeUtils, DayOfYearAndDaysBetween) {
    EXPECT_EQ(DayOfYear(MakeDate(2009, 1, 1)), 1);
    EXPECT_EQ(DayOfYear(MakeDate(2008, 12, 31)), 366);
    EXPECT_EQ(DayOfYear(MakeDate(2011, 12, 15)), 349);
    EXPECT_EQ(YearOf(MakeDate(2011, 12, 31)), 2011);
    // DaysBetween gives the second date minus the first, so swapping the dates below gives -31.
    EXPECT_EQ(DaysBetween(MakeDate(2009, 1, 15), MakeDate(2009, 2, 15)), 31);
    EXPECT_EQ(DaysBetween(MakeDate(2012, 2, 15), MakeDate(2012, 3, 15)), 29);
    EXPECT_EQ(DaysBetween(MakeDate(2009, 2, 15), MakeDate(2009, 1, 15)), -31);
}

struct AddMonthsCase {
    const char* name;
    CalendarDay from;
    int months;
    CalendarDay expected;
};

void PrintTo(const AddMonthsCase& c, std::ostream* out) {
    *out << c.from.year << "-" << c.from.month << "-" << c.from.day << " + " << c.months
         << " months, expected " << c.expected.year << "-" << c.expected.month << "-"
         << c.expected.day;
}

class AddMonthsTest : public testing::TestWithParam<AddMonthsCase> {};

// Clamping works from the starting day and not month by month. So 31 January plus 2 months is 31
// March, not 28 March.
TEST_P(AddMonthsTest, KeepsTheDayOrTakesTheLastDayOfAShorterMonth) {
    const AddMonthsCase& c = GetParam();
    const Date result = AddMonths(MakeDate(c.from.year, c.from.month, c.from.day), c.months);
    EXPECT_EQ(ToCalendarDay(result), c.expected) << DateText(result);
}

INSTANTIATE_TEST_SUITE_P(
    Examples, AddMonthsTest,
    testing::Values(AddMonthsCase{"Jan31ToFeb28", {2009, 1, 31}, 1, {2009, 2, 28}},
                    AddMonthsCase{"Jan31ToMar31", {2009, 1, 31}, 2, {2009, 3, 31}},
                    AddMonthsCase{"Jan31ToApr30", {2009, 1, 31}, 3, {2009, 4, 30}},
                    AddMonthsCase{"Jan31ToLeapFeb29", {2008, 1, 31}, 1, {2008, 2, 29}},
                    AddMonthsCase{"Feb29ToMar29", {2008, 2, 29}, 1, {2008, 3, 29}},
                    AddMonthsCase{"Feb29PlusYearIsFeb28", {2008, 2, 29}, 12, {2009, 2, 28}},
                    AddMonthsCase{"Feb29PlusFourYears", {2008, 2, 29}, 48, {2012, 2, 29}},
                    AddMonthsCase{"Feb29Plus2100IsNotLeap", {2096, 2, 29}, 48, {2100, 2, 28}},
                    AddMonthsCase{"AcrossYearEnd", {2009, 12, 15}, 1, {2010, 1, 15}},
                    AddMonthsCase{"ThirtyYears", {2026, 2, 15}, 360, {2056, 2, 15}},
                    AddMonthsCase{"ThirtyYearsFromJan31", {2009, 1, 31}, 361, {2039, 2, 28}},
                    AddMonthsCase{"Zero", {2009, 1, 31}, 0, {2009, 1, 31}},
                    AddMonthsCase{"BackwardsIntoFebruary", {2009, 3, 31}, -1, {2009, 2, 28}},
                    AddMonthsCase{"BackwardsAcrossYearEnd", {2009, 1, 15}, -13, {2007, 12, 15}}),
    [](const testing::TestParamInfo<AddMonthsCase>& tested) { return tested.param.name; });

// Every day from 1900 to 2100 survives the trip through its calendar form, and the serials of
// consecutive days are consecutive.
TEST(TimeUtils, CalendarDaysRoundTripOverTwoCenturies) {
    // serial starts at 1 January 1900 and goes up by one for each day the loops visit. Any gap or
    // overlap in MakeDate then shows as a mismatch.
    int serial = MakeDate(1900, 1, 1).serial;
    for (int year = 1900; year <= 2100; ++year) {
        for (int month = 1; month <= 12; ++month) {
            for (int day = 1; day <= DaysInMonth(year, month); ++day, ++serial) {
                const Date date = MakeDate(year, month, day);
                ASSERT_EQ(date.serial, serial) << year << "-" << month << "-" << day;
                ASSERT_EQ(ToCalendarDay(date), (CalendarDay{year, month, day}));
                // The day of the year must equal the days since 1 January plus one, tying
                // DayOfYear to DaysBetween.
                ASSERT_EQ(DayOfYear(date), DaysBetween(MakeDate(year, 1, 1), date) + 1);
            }
        }
    }
}

// Month arithmetic over long spans against counting the months one by one.
TEST(TimeUtils, AddMonthsMatchesMonthByMonthCountingOverThirtyYears) {
    // The start years cover ordinary years, the leap century 2000, and runs from 2070 and 2099
    // that cross the non-leap 2100.
    for (int startYear : {1999, 2000, 2008, 2070, 2099}) {
        for (int month = 1; month <= 12; ++month) {
            for (int day : {1, 15, 28, 29, 30, 31}) {
                // Days such as 30 February or 31 April are skipped rather than built.
                if (!IsValidCalendarDay(startYear, month, day)) continue;
                const Date start = MakeDate(startYear, month, day);
                int y = startYear;
                int m = month;
                // k runs to 372 months, which is 31 years, counting y and m forward one month per
                // step.
                for (int k = 0; k <= 372; ++k) {
                    // The expected day is the starting day, clamped to the length of the month
                    // reached.
                    const int expectedDay = day < DaysInMonth(y, m) ? day : DaysInMonth(y, m);
                    ASSERT_EQ(ToCalendarDay(AddMonths(start, k)), (CalendarDay{y, m, expectedDay}))
                        << DateText(start) << " + " << k;
                    // December wraps to January of the next year.
                    if (++m > 12) m = 1, ++y;
                }
            }
        }
    }
}

}  // namespace
}  // namespace vantrel
