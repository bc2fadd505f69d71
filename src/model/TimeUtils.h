#pragma once

#include <compare>

namespace vantrel {

// A calendar date without a time of day, held as the number of days since 30 December 1899.
struct Date {
    int serial = 0;
    auto operator<=>(const Date&) const = default;
};

struct CalendarDay {
    int year = 1899;
    int month = 12;
    int day = 30;
    auto operator<=>(const CalendarDay&) const = default;
};

bool IsLeapYear(int year);
int YearLength(int year);  // 365 or 366
int DaysInMonth(int year, int month);
bool IsValidCalendarDay(int year, int month, int day);

Date MakeDate(int year, int month, int day);  // the day must be valid
CalendarDay ToCalendarDay(Date date);
int YearOf(Date date);
int DayOfYear(Date date);             // 1 for 1 January
int DaysBetween(Date from, Date to);  // to - from, in whole days

// The date `months` calendar months after `date`, keeping the day of the month; when the target
// month is shorter the day becomes its last day (31 January + 1 month = 28 or 29 February).
Date AddMonths(Date date, int months);

}  // namespace vantrel
