#pragma once

#include "model/LoanState.h"

namespace vantrel {

// InitialValue, RelativeNumber and CreditSize from BaseValue, the entered down payment (by the
// down-payment input mode) and the fees financed into the loan.
void DeriveLoanAmounts(CalculationState& state);

// The down payment as a fraction of the price, 4 decimals. A price of 0 (a typed 0.004 rounds
// to it) gives 0 instead of a division by zero; the calculation then refuses the loan.
double DownPaymentFraction(double amount, double price);

}  // namespace vantrel
