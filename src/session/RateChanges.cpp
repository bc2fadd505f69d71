/*
 * Edits a loan's list of rate changes held in the session's CalculationState. Added and Changed
 * read the form through Read, which throws for a date or rate that does not read. Checked then
 * inserts the entry at its date place in a copy and runs CheckRateChanges, throwing the first
 * problem as a RateChangeError. Set runs the same check before it stores a list, while Removed is
 * never checked. Every check and message uses the credit date and last payment date taken from the
 * inputs at the time of the call.
 */
#include "session/RateChanges.h"

#include <algorithm>

namespace vantrel {

RateChanges::RateChanges(CalculationState& state, const TrStrings& strings,
                         const DocumentFormatSettings& display)
    : state_(state), strings_(strings), display_(display) {}

// The last payment date is MaturityOfLoan months after the credit date, as AddMonths counts them.
// It goes with the credit date into every check and every message.
Date RateChanges::LastPayment() const {
    return AddMonths(state_.inputs.CreditDate, state_.inputs.MaturityOfLoan);
}

RateChangeError RateChanges::ErrorOf(const RateChangeProblem& problem) const {
    return RateChangeErrorOf(problem, state_.inputs.CreditDate, LastPayment(), strings_, display_);
}

// Gives nothing when CheckRateChanges finds no problem; otherwise the first problem, put in the
// user's words by ErrorOf.
std::optional<RateChangeError> RateChanges::ProblemOf(const RateChangeList& list) const {
    const std::optional<RateChangeProblem> problem =
        CheckRateChanges(list, state_.inputs.CreditDate, LastPayment());
    if (!problem) return std::nullopt;
    return ErrorOf(*problem);
}

void RateChanges::Set(RateChangeList list) {
    // The check runs before the move, so a refused list leaves state_.rateChanges as it was.
    if (auto problem = ProblemOf(list)) throw *problem;
    state_.rateChanges = std::move(list);
}

// upper_bound with "wanted < change.date" finds the first entry dated strictly after `date`, so a
// new entry goes after all entries of the same date. For dates [Jan, Mar, Mar, Jun] and Mar this
// gives 3. The list must already be in date order.
size_t RateChanges::PlaceOf(const RateChangeList& list, Date date) {
    const auto place = std::upper_bound(
        list.begin(), list.end(), date,
        [](Date wanted, const RateChange& change) { return wanted < change.date; });
    return static_cast<size_t>(place - list.begin());
}

// The date is read before the rate, so a form where neither reads reports the date.
RateChange RateChanges::Read(const RateChangeFormState& form, size_t entry) const {
    const Date creditDate = state_.inputs.CreditDate;
    const std::optional<Date> date = ReadRateChangeDate(form, display_);
    if (!date) {
        throw UnreadableRateChange(entry, RateChangeField::Date, creditDate, LastPayment(),
                                   strings_, display_);
    }
    const std::optional<double> rate = ReadRatePercent(form.rateText, display_.decimalSeparator);
    if (!rate) {
        throw UnreadableRateChange(entry, RateChangeField::Rate, creditDate, LastPayment(),
                                   strings_, display_);
    }
    // The aim is chosen from a list and has nothing to read.
    return RateChange{*date, *rate, form.aim};
}

// The list comes by value, so the caller's list is unchanged whether this returns or throws.
RateChangeList RateChanges::Checked(RateChangeList list, const RateChange& change) const {
    const size_t place = PlaceOf(list, change.date);
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(place), change);
    if (auto problem = ProblemOf(list)) throw *problem;
    return list;
}

RateChangeList RateChanges::Added(const RateChangeList& list,
                                  const RateChangeFormState& form) const {
    // A date that reads names the entry by the place it takes; one that does not, as the last.
    const std::optional<Date> date = ReadRateChangeDate(form, display_);
    // With three entries and a readable date earlier than all of them, the entry is 0. With a date
    // that does not read, it is 3, the end of the list, and Read's error names that entry.
    const size_t entry = date ? PlaceOf(list, *date) : list.size();
    return Checked(list, Read(form, entry));
}

RateChangeList RateChanges::Changed(const RateChangeList& list, size_t index,
                                    const RateChangeFormState& form) const {
    // An index outside the list returns the list unchanged without reading the form.
    if (index >= list.size()) return list;
    // The form is read under the old index, so an unreadable date or rate names the entry being
    // edited. The entry is then removed and inserted again by date, so a new date can move it.
    const RateChange change = Read(form, index);
    return Checked(Removed(list, index), change);
}

RateChangeList RateChanges::Removed(RateChangeList list, size_t index) {
    // The result is not checked, so a list that no longer fits the loan can still lose entries.
    if (index < list.size()) list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return list;
}

}  // namespace vantrel
