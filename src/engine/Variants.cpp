#include "engine/Variants.h"

#include "engine/AnnuitySolver.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/PreconditionError.h"
#include "engine/RateChangeRules.h"

namespace vantrel {
namespace {

constexpr int kVariantCount = 23;

// The changes of `changes` dated on or before `lastPayment`, into `kept`.
void KeepRateChangesUntil(const RateChangeList& changes, Date lastPayment, RateChangeList& kept) {
    kept.clear();
    for (const RateChange& change : changes) {
        if (change.date > lastPayment) break;  // sorted by date
        kept.push_back(change);
    }
}

}  // namespace

VariantTerms ComputeVariantTerms(int maturityOfLoan, int variantPeriod) {
    const int a = variantPeriod < 1 ? 1 : variantPeriod;
    const int span = (kVariantCount - 1) * a;
    const int remainder = maturityOfLoan % a;
    // The user's term sits in the middle when there is room on both sides; otherwise the
    // range keeps its 23 terms and slides away from the limit, staying congruent to the term.
    int first = maturityOfLoan - (kVariantCount / 2) * a;
    if (first < 1) first = remainder == 0 ? a : remainder;
    int last = first + span;
    if (last > kMaxLoanMonths) {
        last = remainder == 0 ? kMaxLoanMonths : kMaxLoanMonths - a + remainder;
        first = last - span;
    }
    return {first, last};
}

void BuildVariantSet(const CalculationState& userState, int variantPeriod,
                     const VariantSink& sink) {
    // The user's terms with the term of each variant; schedule and charges are not read.
    CalculationState terms;
    terms.inputs = userState.inputs;
    terms.modes = userState.modes;
    terms.commissions = userState.commissions;
    terms.extras = userState.extras;
    // Each variant's loan (and the payment solver's trial), in the storage of the one before.
    // It starts as the user's loan, whose schedule and charges already fit the terms around it.
    CalculationState variant = userState;
    const int userTerm = terms.inputs.MaturityOfLoan;
    const int period = variantPeriod < 1 ? 1 : variantPeriod;
    const VariantTerms range = ComputeVariantTerms(userTerm, period);
    const bool solvesPrice = terms.inputs.LoanDisbursementMode == kAnnuity &&
                             terms.modes.value == ValueMode::AnnuityValueInput;
    for (int term = range.first; term <= range.last; term += period) {
        terms.inputs.MaturityOfLoan = term;
        // The same loan for another term: the rate changes dated after its last payment date
        // simply do not apply to it.
        KeepRateChangesUntil(userState.rateChanges, AddMonths(terms.inputs.CreditDate, term),
                             terms.rateChanges);
        if (!solvesPrice) {
            // Only the term changes; price and loan amount stay those of the user's term. A term
            // whose annuity cannot keep its payment through the changes is left out.
            try {
                CalculateInto(terms, variant);
            } catch (const RateChangesRefused&) {
                if (term == userTerm) throw;
                continue;
            }
            sink(variant, term == userTerm);
            continue;
        }
        // The wished payment buys a different price for every term. A term that cannot be
        // computed is left out of the set.
        SolveFromAnnuity(terms, variant).ApplyTo(terms.inputs);
        try {
            CalculateInto(terms, variant);
            sink(variant, term == userTerm);
        } catch (const CalculationError&) {
        }
    }
}

LoanVariant SummarizeVariant(const CalculationState& state, bool isBase) {
    if (state.schedule.size() < 2) {
        throw PreconditionError("a loan variant needs a calculated schedule with payments");
    }
    return {state.inputs,
            state.modes,
            ComputeTotals(state.schedule),
            state.schedule[1].repayment,
            state.EffectiveRate,
            isBase};
}

LoanVariants ComputeVariantSet(const CalculationState& state, int variantPeriod) {
    LoanVariants variants;
    variants.reserve(kVariantCount);
    BuildVariantSet(state, variantPeriod, [&](const CalculationState& variant, bool isBase) {
        variants.push_back(SummarizeVariant(variant, isBase));
    });
    return variants;
}

}  // namespace vantrel
