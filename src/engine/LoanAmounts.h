#pragma once

#include "engine/LoanState.h"

namespace vantrel {

// InitialValue, RelativeNumber and CreditSize from BaseValue, the entered down payment (by the
// down-payment input mode) and the fees financed into the loan.
void DeriveLoanAmounts(CalculationState& state);

}  // namespace vantrel
