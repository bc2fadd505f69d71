#pragma once

#include "model/LoanState.h"

namespace vantrel {

// The engine's entry point: refuses a down payment not below the price and a term above
// kMaxLoanMonths, builds the schedule and finds the effective rate. On any failure the schedule
// and the charges are emptied and CalculationError tells the kind of fault (the down-payment
// refusal is checked before the term).
void Calculate(CalculationState& state);

// The totals line (order -1) of the schedule, each sum rounded to cents after each addition.
PaymentRow ComputeTotals(const PaymentSchedule& schedule);

// The effective annual rate (a fraction) by Newton's method on the daily discount factor.
// Throws CalculationError on an arithmetic fault or when the iteration does not converge.
double SolveEffectiveRate(const CalculationState& state);

// The same for the payments `rows[i].outpayments` (row 0 on the opening day) of a loan of
// `creditSize` into which `financedFees` were financed.
double SolveEffectiveRate(const PaymentSchedule& rows, double financedFees, double creditSize);

}  // namespace vantrel
