#pragma once

#include "engine/ActualActualIsda.h"
#include "model/LoanState.h"
#include "model/Rounding.h"

namespace vantrel {

// Sets order and date of every row: row k falls k calendar months after CreditDate, each date
// computed from CreditDate itself. The schedule must already have MaturityOfLoan + 1 rows.
void FillPaymentDates(CalculationState& state);

// Interest on `balance` at `annualRate` (a fraction) for the days after `previous` up to and
// including `date`, on the interest day count (engine/ActualActualIsda.h), rounded to cents.
double PeriodInterest(Date previous, Date date, double balance, double annualRate);

// PeriodInterest for a period of `days` days whose ends are given by their year positions.
inline double PeriodInterest(const YearPosition& previous, const YearPosition& date, int days,
                             double balance, double annualRate) {
    return RoundMoney(UnroundedPeriodInterest(previous, date, days, balance, annualRate));
}

// The interest of each row of a schedule in turn, on the balance left after the row before.
// Rows must be visited in order 1, 2, ... n; their dates must be set.
class RowInterest {
  public:
    RowInterest(const PaymentSchedule& rows, double annualRate)
        : rows_(rows),
          rate_(annualRate),
          cursor_(rows_[0].date),
          previous_(cursor_.Locate(rows_[0].date)) {}

    double operator()(int i) { return RoundMoney(Unrounded(i, rows_[i - 1].loan_balance)); }

    // The interest of row i before rounding, on `balance`, the balance left after row i - 1.
    double Unrounded(int i, double balance) {
        const YearPosition current = cursor_.Locate(rows_[i].date);
        const double interest = UnroundedPeriodInterest(
            previous_, current, DaysBetween(rows_[i - 1].date, rows_[i].date), balance, rate_);
        previous_ = current;
        return interest;
    }

  private:
    const PaymentSchedule& rows_;
    double rate_;
    YearCursor cursor_;
    YearPosition previous_;
};

}  // namespace vantrel
