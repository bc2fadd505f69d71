#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "engine/CalculationError.h"
#include "model/RateChange.h"
#include "model/TimeUtils.h"

namespace vantrel {

// What is wrong with one entry of a list of rate changes.
struct RateChangeProblem {
    enum class Field : uint8_t { Date, Rate };
    enum class Kind : uint8_t {
        TooMany,           // more than kMaxRateChanges entries (Date of the first one too many)
        NegativeRate,      // below zero, or not a number
        BeforeStart,       // before the day the loan is opened
        AfterLastPayment,  // after the loan's last payment date
        SameDate,          // on the date of the entry before it
        NotInDateOrder,    // earlier than the entry before it
        // Refusals of the calculation (never from CheckRateChanges), naming the change in effect:
        TermTooLong,           // the payment it keeps no longer repays within kMaxLoanMonths
        PaymentBelowInterest,  // the payment it keeps no longer covers a period's interest
    };
    size_t index = 0;  // the offending entry (for TooMany: kMaxRateChanges)
    Field field = Field::Date;
    Kind kind = Kind::NegativeRate;

    bool operator==(const RateChangeProblem&) const = default;
};

// A list of rate changes the calculation refuses: CheckRateChanges refuses it for the loan, or an
// annuity that keeps its payment through a change would no longer be repaid. A CalculationError
// (RateChangesRefused), so that every caller that shows a failed calculation shows this one;
// the problem tells the kind and the entry for the caller's own words.
class RateChangesRefused : public CalculationError {
  public:
    explicit RateChangesRefused(RateChangeProblem problem)
        : CalculationError(CalculationFault::RateChangesRefused,
                           "The rate changes do not fit the loan."),
          problem_(problem) {}
    const RateChangeProblem& problem() const { return problem_; }

  private:
    RateChangeProblem problem_;
};

// The first problem of `changes` for a loan opened on `creditDate` whose last payment falls on
// `lastPaymentDate`, in list order and, within an entry, rate before date; none for a list the
// calculation accepts. A change on the opening day applies to the whole first period; one on the
// last payment date is allowed and changes nothing (no interest accrues after it). The one rule
// for the session, the file reader and the report tool.
std::optional<RateChangeProblem> CheckRateChanges(const RateChangeList& changes, Date creditDate,
                                                  Date lastPaymentDate);

// The annual rate (a fraction) that applies to the interest accruing on the day after `date`:
// that of the latest change dated on or before `date`, else `loanRate`. A period's interest is
// charged for the days after its start up to and including its end, so the interest of the day
// D is charged at RateInEffect(loanRate, changes, D - 1 day), and the rate of a whole period
// that no change splits is RateInEffect at its start. `changes` must be sorted by date.
double RateInEffect(double loanRate, const RateChangeList& changes, Date date);

// True when a change is dated on or after `periodStart` and before `periodEnd`: the interest of
// the period from `periodStart` (exclusive) to `periodEnd` (inclusive) is charged, wholly or from
// some day on, at a rate that took effect in it. A change on a payment date belongs to the period
// that starts there. `changes` must be sorted by date.
bool RateChangesWithin(const RateChangeList& changes, Date periodStart, Date periodEnd);

}  // namespace vantrel
