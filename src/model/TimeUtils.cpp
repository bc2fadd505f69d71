/*
 * Dates are serial day counts, converted through the civil-calendar types of std::chrono whenever
 * a year, month or day is needed.
 */
#include "model/TimeUtils.h"

#include <chrono>

namespace vantrel {
namespace {

using namespace std::chrono;

// Serial 0 is this day, so 31 December 1899 has serial 1.
constexpr sys_days kEpoch = sys_days{year{1899} / December / 30};

Date FromSysDays(sys_days days) {
    return Date{static_cast<int>((days - kEpoch).count())};
}
sys_days ToSysDays(Date date) {
    return kEpoch + std::chrono::days{date.serial};
}

}  // namespace

bool IsValidCalendarDay(int y, int m, int d) {
    // The day is checked against the real length of the month in that year.
    return y >= 1 && y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInMonth(y, m);
}

Date MakeDate(int y, int m, int d) {
    return FromSysDays(
        sys_days{year{y} / month{static_cast<unsigned>(m)} / day{static_cast<unsigned>(d)}});
}

CalendarDay ToCalendarDay(Date date) {
    const year_month_day ymd{ToSysDays(date)};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

int YearOf(Date date) {
    return ToCalendarDay(date).year;
}

int DayOfYear(Date date) {
    const CalendarDay c = ToCalendarDay(date);
    // 1 January gives 1.
    return DaysBetween(MakeDate(c.year, 1, 1), date) + 1;
}

int DaysBetween(Date from, Date to) {
    return to.serial - from.serial;
}

Date AddMonths(Date date, int months) {
    const CalendarDay c = ToCalendarDay(date);
    // Months are counted from year 0. For 31 January 2024 plus 1: y 2024, m 2, and the day is
    // clamped to 29, giving 29 February 2024.
    const int total = c.year * 12 + (c.month - 1) + months;
    const int y = total / 12;
    const int m = total % 12 + 1;
    const int d = c.day < DaysInMonth(y, m) ? c.day : DaysInMonth(y, m);
    return MakeDate(y, m, d);
}

}  // namespace vantrel
