#pragma once

#include "model/LoanState.h"

namespace vantrel {

// True when the fee's first charge is part of the loan amount instead of a payment.
bool IsFinanced(const TCommission& fee);

// Months per period of a fee: 0 for a single charge, else 1, 3, 6 or 12.
int CommissionPeriodMonths(const TCommission& fee);

// The amount of one charge of `fee` for the period that starts at schedule row `s` (0 for a
// single charge). Percentage bases 1 and 2 read schedule rows s and s + 1.
double CommissionCharge(const CalculationState& state, const TCommission& fee, int s);

// Sum of the first charges of the fees added to the loan amount (AddToCreditSize with
// PaymentBind 0; of the percentage fees only those of the purchase price, the one base known
// before the schedule exists), fixed-amount fees only when `fixedAmountsOnly`. Not rounded.
double FinancedCommissionSum(const CalculationState& state, bool fixedAmountsOnly = false);

// Fills `commission` of every row and CommissionCharges.
void ChargeCommissions(CalculationState& state);

}  // namespace vantrel
