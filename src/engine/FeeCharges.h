#pragma once

#include "model/LoanState.h"

namespace vantrel {

// Months per period of a fee: 0 for a single charge, else 1, 3, 6 or 12.
int CommissionPeriodMonths(const TCommission& fee);

// The amount of one charge of `fee` for the period that starts at schedule row `s` (0 for a
// single charge). The balance and payment bases read schedule rows s and s + 1.
double CommissionCharge(const CalculationState& state, const TCommission& fee, int s);

// Sum of the first charges of the fees financed into the loan (IsFinancedIntoLoan), fixed-amount
// fees only when `fixedAmountsOnly`. Not rounded.
double FinancedCommissionSum(const CalculationState& state, bool fixedAmountsOnly = false);

// The same for the fees `commissions` of a loan with the inputs `inputs`.
double FinancedCommissionSum(const CommissionList& commissions, const LoanInputs& inputs,
                             bool fixedAmountsOnly = false);

// Fills `commission` of every row and CommissionCharges.
void ChargeCommissions(CalculationState& state);

}  // namespace vantrel
