/*
 * Checks a list of rate changes against a loan's opening and last payment dates. For a list sorted
 * by date, it also answers which rate applies after a given day and whether a change falls within
 * a period. CheckRateChanges reports only the first problem it finds. The two lookups use binary
 * search and therefore rely on the date order that CheckRateChanges requires.
 */
#include "engine/RateChangeRules.h"

#include <algorithm>
#include <cmath>

namespace vantrel {
namespace {

using Problem = RateChangeProblem;

// The first change dated after `date`.
RateChangeList::const_iterator FirstAfter(const RateChangeList& changes, Date date) {
    // With the date on the left of the comparison, upper_bound skips changes dated on `date`
    // itself, so those count as already in effect.
    return std::upper_bound(
        changes.begin(), changes.end(), date,
        [](Date wanted, const RateChange& change) { return wanted < change.date; });
}

}  // namespace

std::optional<RateChangeProblem> CheckRateChanges(const RateChangeList& changes, Date creditDate,
                                                  Date lastPaymentDate) {
    if (changes.size() > kMaxRateChanges) {
        return Problem{kMaxRateChanges, Problem::Field::Date, Problem::Kind::TooMany};
    }
    for (size_t i = 0; i < changes.size(); ++i) {
        const RateChange& change = changes[i];
        // The finiteness test comes first because NaN < 0 is false, and a NaN rate would otherwise
        // pass.
        if (!std::isfinite(change.rate) || change.rate < 0) {
            return Problem{i, Problem::Field::Rate, Problem::Kind::NegativeRate};
        }
        if (change.date < creditDate) {
            return Problem{i, Problem::Field::Date, Problem::Kind::BeforeStart};
        }
        if (change.date > lastPaymentDate) {
            return Problem{i, Problem::Field::Date, Problem::Kind::AfterLastPayment};
        }
        if (i > 0 && change.date == changes[i - 1].date) {
            return Problem{i, Problem::Field::Date, Problem::Kind::SameDate};
        }
        if (i > 0 && change.date < changes[i - 1].date) {
            return Problem{i, Problem::Field::Date, Problem::Kind::NotInDateOrder};
        }
    }
    return std::nullopt;
}

double RateInEffect(double loanRate, const RateChangeList& changes, Date date) {
    const auto after = FirstAfter(changes, date);
    // With changes on days 10 (0.05) and 40 (0.06), day 40 gives 0.06, day 39 gives 0.05, and day
    // 9 gives the loan's own rate.
    return after == changes.begin() ? loanRate : std::prev(after)->rate;
}

bool RateChangesWithin(const RateChangeList& changes, Date periodStart, Date periodEnd) {
    const auto first = std::lower_bound(
        changes.begin(), changes.end(), periodStart,
        [](const RateChange& change, Date wanted) { return change.date < wanted; });
    // lower_bound finds the first change on or after periodStart. The strict < leaves a change
    // dated on periodEnd to the period that starts there.
    return first != changes.end() && first->date < periodEnd;
}

}  // namespace vantrel
