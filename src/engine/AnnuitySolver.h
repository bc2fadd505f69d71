#pragma once

#include <vector>

#include "model/LoanState.h"

namespace vantrel {

// The price the solver found for a wished annuity payment and the amounts that follow from it.
struct SolvedPrice {
    double BaseValue = 0;       // the price
    double InitialValue = 0;    // the down payment in effect
    double RelativeNumber = 0;  // the down payment as a fraction of the price, 4 decimals
    double CreditSize = 0;      // the loan amount, financed fees included

    // Writes these amounts into `inputs`; the wished payment and the other inputs stay.
    void ApplyTo(LoanInputs& inputs) const;
};

// The price at which the annuity schedule of `terms` has the wished payment
// (terms.inputs.AnnuityPayment); prefers a whole-unit price when it reproduces the payment to
// the cent. An arithmetic fault of the first solving step is thrown (CalculationError).
[[nodiscard]] SolvedPrice SolveFromAnnuity(const CalculationState& terms);

// The same with the loan of the whole-unit trial computed in `scratch`, whose contents are
// replaced and whose storage is reused: for a loop over many terms.
[[nodiscard]] SolvedPrice SolveFromAnnuity(const CalculationState& terms,
                                           CalculationState& scratch);

// One closed-form solution for the wished payment of `terms`.
[[nodiscard]] SolvedPrice SolveBaseValue(const CalculationState& terms);

// The prices at which financed percentage-of-price fees reach their limits, ascending.
std::vector<double> FinancedFeeBreakpoints(const CalculationState& state);

}  // namespace vantrel
