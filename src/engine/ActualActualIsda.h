#pragma once

#include "model/TimeUtils.h"

namespace vantrel {

// The day count of the loan's interest: the actual days of a period, the days in each calendar
// year over that year's length (365 or 366), so that a period across the year end is split
// there. This is the Actual/Actual (ISDA) convention: the interest is the yearly interest times
// (days in a common year / 365 + days in a leap year / 366). A monthly period crosses at most
// one year end.

// Where a date falls within its calendar year.
struct YearPosition {
    int year = 0;
    int dayOfYear = 0;   // 1 for 1 January
    int yearLength = 0;  // 365 or 366
};

// Finds the year positions of ascending dates with a comparison per date instead of a calendar
// conversion, for the walks over hundreds of payment dates.
class YearCursor {
  public:
    explicit YearCursor(Date first)
        : year_(YearOf(first)),
          yearLength_(YearLength(year_)),
          yearStart_(MakeDate(year_, 1, 1)),
          nextYearStart_{yearStart_.serial + yearLength_} {}

    // `date` must not be earlier than the date of the previous call (or the first date).
    // Inline: the schedule walks call it once per row.
    YearPosition Locate(Date date) {
        while (date >= nextYearStart_) {
            ++year_;
            yearLength_ = YearLength(year_);
            yearStart_ = nextYearStart_;
            nextYearStart_.serial += yearLength_;
        }
        return {year_, date.serial - yearStart_.serial + 1, yearLength_};
    }

  private:
    int year_;
    int yearLength_;
    Date yearStart_;
    Date nextYearStart_;
};

// The interest on `balance` at `annualRate` (a fraction) under this day count, not rounded, for
// a period of `days` actual days whose ends are given by their year positions. The yearly
// interest is multiplied by the days before it is divided by the year's length, in this order,
// so that every schedule comes out to the same cents. Inline: it sits on the chain from one
// row's balance to the next.
inline double UnroundedPeriodInterest(const YearPosition& previous, const YearPosition& date,
                                      int days, double balance, double annualRate) {
    const double yearly = balance * annualRate;
    if (previous.year == date.year) return yearly * days / date.yearLength;
    // The days up to 31 December bear the day rate of the old year, the days from 1 January
    // that of the new one.
    const double oldYearPart =
        yearly * (previous.yearLength - previous.dayOfYear) / previous.yearLength;
    return oldYearPart + yearly * date.dayOfYear / date.yearLength;
}

}  // namespace vantrel
