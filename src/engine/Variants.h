#pragma once

#include <functional>

#include "model/LoanState.h"
#include "localization/TrStrings.h"

namespace vantrel {

// The 23 tabulated terms: first, first + period, ..., last (= first + 22 * period), all congruent
// to the user's term modulo the period and within 1..360 months.
struct VariantTerms {
    int first = 0;
    int last = 0;
};
VariantTerms ComputeVariantTerms(int maturityOfLoan, int variantPeriod);

// Called once per computed variant with the state of that term; `isBase` marks the user's term.
using VariantSink = std::function<void(const CalculationState& state, bool isBase)>;

// Recomputes the loan for each tabulated term and hands each result to `sink`. Always ends by
// restoring the user's own loan: MaturityOfLoan back, `reloadInputs()` (reads the inputs again
// as the user typed them), then Calculate. An error that ends the set is passed on after that.
void BuildVariantSet(CalculationState& state, int variantPeriod, const TrStrings& strings,
                     const VariantSink& sink, const std::function<void()>& reloadInputs);

}  // namespace vantrel
