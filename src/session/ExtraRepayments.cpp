/*
 * Wraps the session's extra-repayment list, which lives in the shared CalculationState. Set checks
 * a new list against the loan inputs before storing it, while Remove changes the list unchecked.
 * LoanWithThem calculates the loan with the list. Every check goes through ProblemOf, which counts
 * itself and turns the engine's problem into a translated ExtraRepaymentError.
 */
#include "session/ExtraRepayments.h"

#include "engine/CalculationError.h"
#include "engine/PreconditionError.h"
#include "session/CalculationMessages.h"

namespace vantrel {

ExtraRepayments::ExtraRepayments(CalculationState& state, const TrStrings& strings,
                                 const DocumentFormatSettings& display)
    : state_(state), strings_(strings), display_(display) {}

std::optional<ExtraRepaymentError> ExtraRepayments::ProblemOf(
    const ExtraRepaymentList& list) const {
    // The count rises before the check, so a list that fits counts too.
    ++checkCount_;
    const LoanInputs& loan = state_.inputs;
    const std::optional<ExtraRepaymentProblem> problem =
        FindExtraRepaymentProblem(list, loan.CreditDate, loan.MaturityOfLoan);
    if (!problem) return std::nullopt;
    return ExtraRepaymentError(
        problem->entry, problem->field,
        ExtraRepaymentMessage(*problem, loan.CreditDate, loan.MaturityOfLoan, strings_, display_));
}

void ExtraRepayments::Set(ExtraRepaymentList list) {
    // The check runs before the move, so a refused list leaves state_.extras as it was.
    if (auto problem = ProblemOf(list)) throw *problem;
    state_.extras = std::move(list);
}

void ExtraRepayments::Remove(size_t index) {
    if (index < state_.extras.size()) {
        state_.extras.erase(state_.extras.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::optional<ExtraRepaymentError> ExtraRepayments::Problem() const {
    return ProblemOf(state_.extras);
}

std::optional<EarlyRepaymentResult> ExtraRepayments::LoanWithThem() const {
    if (state_.extras.empty()) return std::nullopt;
    try {
        // The calculation runs first, and the list is checked only after it refuses, so a fitting
        // list adds nothing to checkCount_.
        return CalculateEarlyRepayment(state_);
    } catch (const PreconditionError&) {
        // The calculation refuses a list that does not fit without saying where; the check
        // says it in the user's words. A list that fits was checked once, by the calculation.
        if (auto problem = Problem()) throw *problem;
        // When the check finds no problem, the calculation's own PreconditionError is rethrown
        // unchanged.
        throw;
    } catch (const CalculationError& error) {
        ThrowShownCalculationError(error, state_.modes, strings_);
    }
}

}  // namespace vantrel
