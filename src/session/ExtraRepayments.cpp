#include "session/ExtraRepayments.h"

#include "engine/CalculationError.h"
#include "session/CalculationMessages.h"

namespace vantrel {

ExtraRepayments::ExtraRepayments(CalculationState& state, const TrStrings& strings,
                                 const DocumentFormatSettings& display)
    : state_(state), strings_(strings), display_(display) {}

std::optional<ExtraRepaymentError> ExtraRepayments::ProblemOf(
    const ExtraRepaymentList& list) const {
    ++checkCount_;
    const LoanInputs& loan = state_.inputs;
    const std::optional<ExtraRepaymentProblem> problem =
        FindExtraRepaymentProblem(list, loan.CreditDate, loan.MaturityOfLoan);
    if (!problem) return std::nullopt;
    return ErrorOf(*problem);
}

ExtraRepaymentError ExtraRepayments::ErrorOf(const ExtraRepaymentProblem& problem) const {
    const LoanInputs& loan = state_.inputs;
    return ExtraRepaymentError(
        problem.entry, problem.field,
        ExtraRepaymentMessage(problem, loan.CreditDate, loan.MaturityOfLoan, strings_, display_));
}

void ExtraRepayments::Set(ExtraRepaymentList list) {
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
    // A list that no longer fits the loan (a term shortened since) is refused by the
    // calculation, which names the entry and its part; a list that fits is not checked again.
    try {
        return CalculateEarlyRepayment(state_);
    } catch (const ExtraRepaymentsRefused& refused) {
        throw ErrorOf(refused.problem());
    } catch (const CalculationError& error) {
        ThrowShownCalculationError(error, state_.modes, strings_);
    }
}

}  // namespace vantrel
