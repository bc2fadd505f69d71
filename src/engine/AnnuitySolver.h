#pragma once

#include <vector>

#include "model/LoanState.h"

namespace vantrel {

// Sets BaseValue and the derived amounts so that the annuity schedule has the wished
// AnnuityPayment; prefers a whole-unit price when it reproduces the payment to the cent.
// An arithmetic fault of the first solving step is thrown (CalculationError).
void SolveFromAnnuity(CalculationState& state);

// One closed-form solution: CreditSize, BaseValue, InitialValue, RelativeNumber.
void SolveBaseValue(CalculationState& state);

// The prices at which financed percentage-of-price fees reach their limits, ascending.
std::vector<double> FinancedFeeBreakpoints(const CalculationState& state);

}  // namespace vantrel
