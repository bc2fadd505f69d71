#pragma once

#include <functional>
#include <vector>

#include "model/LoanState.h"

namespace vantrel {

// The 23 tabulated terms: first, first + period, ..., last (= first + 22 * period), all congruent
// to the user's term modulo the period and within 1..kMaxLoanMonths months.
struct VariantTerms {
    int first = 0;
    int last = 0;
};
VariantTerms ComputeVariantTerms(int maturityOfLoan, int variantPeriod);

// Called once per computed variant with the state of that term; `isBase` marks the user's term.
using VariantSink = std::function<void(const CalculationState& state, bool isBase)>;

// Recomputes the loan for each tabulated term on a copy of `state`, which stays as it is, and
// hands each result to `sink`. In payment input a term whose price cannot be solved, or whose
// sink call throws CalculationError, is left out; otherwise an error ends the set and is passed
// on.
void BuildVariantSet(const CalculationState& state, int variantPeriod, const VariantSink& sink);

// One variant of the set: what the variant table shows of the loan computed for one term. The
// whole schedule of each term is not kept: the set would hold 23 of them.
struct LoanVariant {
    LoanInputs inputs;          // the term and the amounts of the loan for it
    InputModes modes;           // the input modes, as in the user's loan
    PaymentRow totals;          // ComputeTotals of the term's schedule
    double firstRepayment = 0;  // the principal of the first payment (schedule row 1)
    double EffectiveRate = 0;   // effective annual rate as a fraction
    bool isBase = false;        // the user's own term
};
using LoanVariants = std::vector<LoanVariant>;

// The variant of a computed loan. Throws PreconditionError when `state` has no schedule with
// payments (a failed calculation).
LoanVariant SummarizeVariant(const CalculationState& state, bool isBase);

// The whole set, for the variant-set document; throws like BuildVariantSet.
LoanVariants ComputeVariantSet(const CalculationState& state, int variantPeriod);

}  // namespace vantrel
