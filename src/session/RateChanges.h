#pragma once

#include <cstddef>
#include <optional>

#include "documents/DocumentFormat.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"
#include "session/RateChangeForm.h"

namespace vantrel {

// The rate changes of the session's loan: the list, kept in date order, and its edits. An edit
// works on a copy of a list and checks the result against the loan as last read; a refused edit
// throws RateChangeError naming the entry and its part, and the list it was given stays as it
// was. The window's editor edits a copy this way and hands the result to Set.
class RateChanges {
  public:
    // The list is the one of `state`, checked against its inputs with the messages of
    // `strings` in the formats of `display`; all three belong to the session.
    RateChanges(CalculationState& state, const TrStrings& strings,
                const DocumentFormatSettings& display);
    RateChanges(const RateChanges&) = delete;
    RateChanges& operator=(const RateChanges&) = delete;

    const RateChangeList& list() const { return state_.rateChanges; }
    // Replaces the list after checking it; throws RateChangeError and changes nothing when it
    // does not fit the loan.
    void Set(RateChangeList list);
    // Replaces the list without a check: a loan-conditions file is checked as it is read.
    void Replace(RateChangeList list) { state_.rateChanges = std::move(list); }

    // `list` with the form read as a new entry, in its place by date.
    RateChangeList Added(const RateChangeList& list, const RateChangeFormState& form) const;
    // `list` with entry `index` replaced by the form (and moved to its place by date).
    RateChangeList Changed(const RateChangeList& list, size_t index,
                           const RateChangeFormState& form) const;
    // `list` without entry `index`; an index outside the list changes nothing. Never refused:
    // a list that no longer fits the loan must still be able to shrink.
    static RateChangeList Removed(RateChangeList list, size_t index);

    // The first problem of `list` for the loan as last read, as the error Set throws.
    std::optional<RateChangeError> ProblemOf(const RateChangeList& list) const;
    // A problem of the list (CheckRateChanges or the calculation's refusal) in the user's words,
    // for the loan as last read.
    RateChangeError ErrorOf(const RateChangeProblem& problem) const;
    // The place (0-based) the entry dated `date` takes in `list`: after those on or before it.
    static size_t PlaceOf(const RateChangeList& list, Date date);

  private:
    Date LastPayment() const;
    // Reads the form as entry `entry`; throws for a date or rate that does not read.
    RateChange Read(const RateChangeFormState& form, size_t entry) const;
    // Inserts `change` in date order and checks the list; throws its first problem.
    RateChangeList Checked(RateChangeList list, const RateChange& change) const;

    CalculationState& state_;
    const TrStrings& strings_;
    const DocumentFormatSettings& display_;
};

}  // namespace vantrel
