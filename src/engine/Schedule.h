#pragma once

#include "model/LoanState.h"

namespace vantrel {

// Rebuilds PaymentSchedule (n + 1 rows) and CommissionCharges from the state: dates, the builder
// of the repayment type, fee charges, outpayments. Throws CalculationError on arithmetic faults
// and PreconditionError on a term below one month or an unknown repayment type.
// With rate changes the schedule has as many rows as the loan makes payments: an annuity that
// keeps its payment through a change ends before or after its agreed term (MaturityOfLoan, which
// stays as it was).
void BuildSchedule(CalculationState& state);

// The rows of a loan at its one rate, the rate changes not read (the dates must be set).
void BuildScheduleAtOneRate(CalculationState& state);

// How the annuity rows carry the balance from row to row: as whole cents while the amounts
// allow it, or rounding every step. Both give the same rows; the tests hold one against the
// other.
enum class AnnuityArithmetic { Cents, RoundedSteps };

// Also writes AnnuityPayment.
void BuildAnnuitySchedule(CalculationState& state,
                          AnnuityArithmetic arithmetic = AnnuityArithmetic::Cents);
void BuildDifferentiatedSchedule(CalculationState& state);
void BuildLumpSumSchedule(CalculationState& state);
void BuildInterestOnlySchedule(CalculationState& state);
void FillOutpayments(CalculationState& state);

}  // namespace vantrel
