#pragma once

#include "engine/LoanState.h"

namespace vantrel {

// Sets order and date of every row: row k falls k calendar months after CreditDate, each date
// computed from CreditDate itself. The schedule must already have MaturityOfLoan + 1 rows.
void FillPaymentDates(CalculationState& state);

// Interest on `balance` at `annualRate` (a fraction) for the days after `previous` up to and
// including `date`, on actual days of the year(s) concerned, rounded to cents.
double PeriodInterest(Date previous, Date date, double balance, double annualRate);

}  // namespace vantrel
