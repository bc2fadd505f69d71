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

// Inline: the schedule builders ask for every row of a loan.
constexpr bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
constexpr int YearLength(int year) {  // 365 or 366
    return IsLeapYear(year) ? 366 : 365;
}
constexpr int DaysInMonth(int year, int month) {
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}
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
