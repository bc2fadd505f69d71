#pragma once

#include <span>

#include "engine/ActualActualIsda.h"
#include "model/LoanState.h"
#include "model/Rounding.h"

namespace vantrel {

// Sets order and date of every row: row k falls k calendar months after CreditDate, each date
// computed from CreditDate itself. The schedule must already have MaturityOfLoan + 1 rows.
void FillPaymentDates(CalculationState& state);

// Appends the next payment row, its order and date set as FillPaymentDates sets them (rows[0]
// is the opening day): for a loan whose end a rate change moved past its rows.
void AppendPaymentRow(PaymentSchedule& rows);

// Interest on `balance` at `annualRate` (a fraction) for the days after `previous` up to and
// including `date`, on the interest day count (engine/ActualActualIsda.h), rounded to cents.
double PeriodInterest(Date previous, Date date, double balance, double annualRate);

// PeriodInterest for a period of `days` days whose ends are given by their year positions.
inline double PeriodInterest(const YearPosition& previous, const YearPosition& date, int days,
                             double balance, double annualRate) {
    return RoundMoney(UnroundedPeriodInterest(previous, date, days, balance, annualRate));
}

// The interest of each row of a schedule in turn, on the balance left after the row before.
// Rows must be visited in order 1, 2, ... n; their dates must be set. With rate changes (sorted
// by date) a period is charged at the rate in effect up to each change date and at the new rate
// after it, the pieces added before the one rounding of the period; a change on a payment date
// applies to the next period. A change to the rate already in effect changes nothing.
class RowInterest {
  public:
    RowInterest(const PaymentSchedule& rows, double annualRate,
                std::span<const RateChange> changes = {})
        : rows_(rows),
          rate_(annualRate),
          changes_(changes),
          cursor_(rows_[0].date),
          previous_(cursor_.Locate(rows_[0].date)) {}

    double operator()(int i) { return RoundMoney(Unrounded(i, rows_[i - 1].loan_balance)); }

    // The interest of row i before rounding, on `balance`, the balance left after row i - 1.
    double Unrounded(int i, double balance) {
        const Date from = rows_[i - 1].date;
        const Date to = rows_[i].date;
        if (next_ < changes_.size() && changes_[next_].date < to) {
            return UnroundedAcrossChanges(from, to, balance);
        }
        const YearPosition current = cursor_.Locate(to);
        const double interest =
            UnroundedPeriodInterest(previous_, current, DaysBetween(from, to), balance, rate_);
        previous_ = current;
        return interest;
    }

    // The annual rate of the interest of the last period visited, on its last day.
    double rate() const { return rate_; }
    // How many changes have taken effect up to the end of the last period visited.
    size_t changesInEffect() const { return next_; }

  private:
    // A period in which (or at whose start) changes take effect, cut at their dates.
    double UnroundedAcrossChanges(Date from, Date to, double balance) {
        double interest = 0;
        Date pieceStart = from;
        for (; next_ < changes_.size() && changes_[next_].date < to; ++next_) {
            const RateChange& change = changes_[next_];
            if (change.rate == rate_) continue;
            if (change.date > pieceStart) {
                const YearPosition at = cursor_.Locate(change.date);
                interest += UnroundedPeriodInterest(
                    previous_, at, DaysBetween(pieceStart, change.date), balance, rate_);
                previous_ = at;
                pieceStart = change.date;
            }
            rate_ = change.rate;
        }
        const YearPosition current = cursor_.Locate(to);
        interest += UnroundedPeriodInterest(previous_, current, DaysBetween(pieceStart, to),
                                            balance, rate_);
        previous_ = current;
        return interest;
    }

    const PaymentSchedule& rows_;
    double rate_;
    std::span<const RateChange> changes_;
    size_t next_ = 0;  // the first change not yet in effect
    YearCursor cursor_;
    YearPosition previous_;
};

}  // namespace vantrel
