#pragma once

#include <cstddef>
#include <type_traits>

#include "engine/RateChangeRules.h"
#include "engine/RepaymentRules.h"
#include "model/LoanState.h"

namespace vantrel {

// Where the rate changes take a loan's regular payment and its end, row by row, for every walk
// over payment dates (the loan's own schedule, the schedule with extra repayments). The interest
// itself follows the changes in RowInterest; this says what an annuity pays.
//
// An annuity starts with a fixed end, its agreed term. A change that keeps the term recomputes
// the payment, from the first payment date after it, on the balance then owed over the months
// left to the end, as banks do at a reset. A change that keeps the payment lets the end float:
// the loan ends on the row whose payment covers what is owed, earlier when the rate fell, later
// when it rose; a payment that no longer covers a period's interest, or an end beyond
// kMaxLoanMonths, is refused, naming the change in effect. A change to keep the term after the
// end began to float fixes it where the payment kept so far would have ended the loan. The other
// types have no payment to keep: they end on their agreed term.
class RateFollower {
  public:
    RateFollower(const RateChangeList& changes, double loanRate, int agreedPayments)
        : changes_(changes), rate_(loanRate), end_(agreedPayments) {}

    // Before row i is paid on `before`, the balance left after row i - 1: the changes dated
    // before row i's date take effect, each as its aim says.
    template <class Rule>
    void BeforeRow(const PaymentSchedule& rows, int i, double before, Rule& rule) {
        for (; next_ < changes_.size() && changes_[next_].date < rows[i].date; ++next_) {
            const RateChange& change = changes_[next_];
            if (change.rate == rate_) continue;  // no change at all
            if constexpr (std::is_same_v<Rule, AnnuityRule>) {
                if (change.aim == RateChangeAim::KeepTerm) {
                    if (floating_) {
                        end_ = (i - 1) + MonthsToRepay(before, rule.payment(), rate_, i - 1);
                        floating_ = false;
                    }
                    rule.FollowRate(before, change.rate, end_ - (i - 1));
                } else {
                    floating_ = true;
                }
            }
            rate_ = change.rate;
            inEffect_ = next_;
        }
    }

    // Whether row i, with its interest set, is the loan's last: the agreed (or fixed) end, or
    // for a floating end the row whose payment covers the balance and the interest.
    template <class Rule>
    bool IsLast(int i, double before, const PaymentRow& row, const Rule& rule) const {
        if constexpr (std::is_same_v<Rule, AnnuityRule>) {
            if (floating_) {
                const double principal = rule.payment() - row.interest;
                if (principal >= before) return true;
                if (!(principal > 0)) Refuse(RateChangeProblem::Kind::PaymentBelowInterest);
                if (i >= kMaxLoanMonths) Refuse(RateChangeProblem::Kind::TermTooLong);
                return false;
            }
        }
        return i >= end_;
    }

  private:
    [[noreturn]] void Refuse(RateChangeProblem::Kind kind) const {
        throw RateChangesRefused({inEffect_, RateChangeProblem::Field::Rate, kind});
    }

    // The whole months `payment` needs to repay `balance` at `annualRate` (paid monthly), at
    // least one and no more than the limit leaves after `paidRows`.
    static int MonthsToRepay(double balance, double payment, double annualRate, int paidRows);

    const RateChangeList& changes_;
    double rate_;  // the rate in effect
    int end_;      // the last row while the end is fixed
    bool floating_ = false;
    size_t next_ = 0;      // the first change not yet in effect
    size_t inEffect_ = 0;  // the change whose rate is in effect, for refusals
};

}  // namespace vantrel
