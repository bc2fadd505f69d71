#pragma once

#include "model/LoanState.h"
#include "model/Rounding.h"

namespace vantrel {

// Sets order and date of every row: row k falls k calendar months after CreditDate, each date
// computed from CreditDate itself. The schedule must already have MaturityOfLoan + 1 rows.
void FillPaymentDates(CalculationState& state);

// Interest on `balance` at `annualRate` (a fraction) for the days after `previous` up to and
// including `date`, on actual days of the year(s) concerned, rounded to cents.
double PeriodInterest(Date previous, Date date, double balance, double annualRate);

// Where a date falls within its calendar year.
struct YearPosition {
    int year = 0;
    int dayOfYear = 0;   // 1 for 1 January
    int yearLength = 0;  // 365 or 366
};

// Finds the year positions of ascending dates with a comparison per date instead of a calendar
// conversion, for the schedule builders that walk hundreds of payment dates.
class YearCursor {
  public:
    explicit YearCursor(Date first);
    // `date` must not be earlier than the date of the previous call (or the first date).
    // Inline: the schedule builders call it once per row.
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

// PeriodInterest before its rounding to cents, for a period of `days` days whose ends are given
// by their year positions. Inline: it sits on the chain from one row's balance to the next.
inline double UnroundedPeriodInterest(const YearPosition& previous, const YearPosition& date,
                                      int days, double balance, double annualRate) {
    const double yearly = balance * annualRate;
    if (previous.year == date.year) return yearly * days / date.yearLength;
    // A period crosses at most one year end: the days up to 31 December bear the day rate of
    // the old year, the days from 1 January that of the new one.
    const double oldYearPart =
        yearly * (previous.yearLength - previous.dayOfYear) / previous.yearLength;
    return oldYearPart + yearly * date.dayOfYear / date.yearLength;
}

// PeriodInterest for a period of `days` days whose ends are given by their year positions.
inline double PeriodInterest(const YearPosition& previous, const YearPosition& date, int days,
                             double balance, double annualRate) {
    return RoundMoney(UnroundedPeriodInterest(previous, date, days, balance, annualRate));
}

}  // namespace vantrel
