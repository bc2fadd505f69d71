#pragma once

#include "model/LoanState.h"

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
    YearPosition Locate(Date date);

  private:
    int year_;
    int yearLength_;
    Date yearStart_;
    Date nextYearStart_;
};

// PeriodInterest for a period of `days` days whose ends are given by their year positions.
double PeriodInterest(const YearPosition& previous, const YearPosition& date, int days,
                      double balance, double annualRate);

}  // namespace vantrel
