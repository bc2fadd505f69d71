#pragma once

#include "model/LoanState.h"

namespace vantrel {

// Rebuilds PaymentSchedule (n + 1 rows) and CommissionCharges from the state: dates, the builder
// of the repayment type, fee charges, outpayments. Throws CalculationError on arithmetic faults.
void BuildSchedule(CalculationState& state);

void BuildAnnuitySchedule(CalculationState& state);  // also writes AnnuityPayment
void BuildVariedSchedule(CalculationState& state);
void BuildFixedDateSchedule(CalculationState& state);
void BuildProcentOnlySchedule(CalculationState& state);
void FillOutpayments(CalculationState& state);

}  // namespace vantrel
