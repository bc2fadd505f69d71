#pragma once

#include <cstddef>
#include <optional>

#include "documents/DocumentFormat.h"
#include "engine/EarlyRepayment.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"
#include "session/ExtraRepaymentForm.h"

namespace vantrel {

// The extra repayments of the session's loan: the list, its check against the loan as last
// read, and the loan with them.
class ExtraRepayments {
  public:
    // The list is the one of `state`, checked against its inputs with the messages of
    // `strings` in the formats of `display`; all three belong to the session.
    ExtraRepayments(CalculationState& state, const TrStrings& strings,
                    const DocumentFormatSettings& display);
    ExtraRepayments(const ExtraRepayments&) = delete;
    ExtraRepayments& operator=(const ExtraRepayments&) = delete;
    // Takes the count of a session moved into this one (the list is in its state).
    void TakeOverFrom(const ExtraRepayments& other) { checkCount_ = other.checkCount_; }

    const ExtraRepaymentList& list() const { return state_.extras; }
    // Replaces the list after checking it against the loan as last read; a list that does not
    // fit throws ExtraRepaymentError naming the entry and its part, and nothing changes.
    void Set(ExtraRepaymentList list);
    // Replaces the list without a check: a loan-conditions file is checked as it is read.
    void Replace(ExtraRepaymentList list) { state_.extras = std::move(list); }
    // Removes one entry without checking the rest: a list that no longer fits the loan must
    // still be able to shrink. An index outside the list changes nothing.
    void Remove(size_t index);
    // The first problem of the list for the loan as last read, as the error Set throws.
    std::optional<ExtraRepaymentError> Problem() const;
    // The calculated loan with the list; nullopt while the list is empty. Throws
    // ExtraRepaymentError when the list no longer fits the loan (a shorter term, a later
    // start) and CalculationError with the text the user sees on a fault.
    std::optional<EarlyRepaymentResult> LoanWithThem() const;

    // How often the session checked the list (Set, Problem), so that a test can tell that one
    // action checks it once; the calculation's own guard is not counted.
    size_t checkCount() const { return checkCount_; }

  private:
    std::optional<ExtraRepaymentError> ProblemOf(const ExtraRepaymentList& list) const;
    // The problem in the user's words, for the loan as last read.
    ExtraRepaymentError ErrorOf(const ExtraRepaymentProblem& problem) const;

    CalculationState& state_;
    const TrStrings& strings_;
    const DocumentFormatSettings& display_;
    mutable size_t checkCount_ = 0;
};

}  // namespace vantrel
