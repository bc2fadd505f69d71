#pragma once

#include "model/LoanState.h"

namespace vantrel {

// The engine's entry point: the loan of `terms` computed. It reads the inputs, the input modes,
// the fees and the extra repayments of `terms` (not its schedule, charges or rate) and returns
// them with the annuity payment in effect (annuity loans), the schedule, the charges and the
// effective rate. Refuses a down payment not below the price and a term above kMaxLoanMonths
// (CalculationError tells the kind of fault; the down-payment refusal is checked before the
// term; then a list of rate changes that CheckRateChanges refuses for the agreed term, or that
// an annuity keeping its payment could not follow: RateChangesRefused).
[[nodiscard]] CalculationState Calculate(const CalculationState& terms);

// Calculate(terms) written into `loan`, whose storage is reused: for a loop over many terms, or
// for the holder of one loan that computes it again (`loan` may be `terms` itself). On any
// failure the schedule and the charges of `loan` are emptied, since readers take an empty
// schedule for "no result", and the error is passed on.
void CalculateInto(const CalculationState& terms, CalculationState& loan);

// The totals line (order -1) of the schedule, each sum rounded to cents after each addition.
PaymentRow ComputeTotals(const PaymentSchedule& schedule);

// The effective annual rate (a fraction) by Newton's method on the daily discount factor.
// Throws CalculationError on an arithmetic fault or when the iteration does not converge.
double SolveEffectiveRate(const CalculationState& state);

// The same for the payments `rows[i].outpayments` (row 0 on the opening day) of a loan of
// `creditSize` into which `financedFees` were financed.
double SolveEffectiveRate(const PaymentSchedule& rows, double financedFees, double creditSize);

}  // namespace vantrel
