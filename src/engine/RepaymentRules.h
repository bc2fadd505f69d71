#pragma once

#include <algorithm>
#include <variant>

#include "engine/CalculationError.h"
#include "model/LoanState.h"
#include "model/Rounding.h"

namespace vantrel {

// One rule per repayment type: what is due on a payment date, given the balance owed before
// it and the period's interest (already in `row.interest`), and how the regular payment is
// lowered when an extra repayment lowers the balance and the loan keeps its current end. Every walk
// over payment dates (the loan's own schedule, the schedule with extra repayments) pays its rows
// through these, so that each type's arithmetic exists once.
//
// Pay fills repayment, loan_repayment and loan_balance of a regular row; Settle does so for the
// last row, which repays whatever is left. The principal part never exceeds what is owed: such
// a loan carries zero rows to its end instead of a negative balance.

// The annuity payment that repays `balance` over `months` at `annualRate`, rounded to cents.
// A zero rate has no annuity payment (ArithmeticFault); `what` names the amount in the message
// of an arithmetic fault.
double AnnuityPaymentFor(double balance, double annualRate, int months, const char* what);

// Equal payments: the principal part is the payment less the interest.
class AnnuityRule {
  public:
    explicit AnnuityRule(double payment) : payment_(payment) {}

    void Pay(PaymentRow& row, double before) const {
        row.repayment = std::min(RoundMoney(payment_ - row.interest), before);
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = RoundMoney(before - row.repayment);
    }

    // Pay with the payment, the row's interest and the balance before it as counts of cents
    // (`balanceCents` becomes the balance after it): the same amounts as Pay, bit for bit, while
    // the counts stay below kExactCentsLimit, without the roundings on the chain from one
    // balance to the next.
    static void PayInCents(PaymentRow& row, double paymentCents, double interestCents,
                           double& balanceCents) {
        const double repaymentCents = std::min(paymentCents - interestCents, balanceCents);
        balanceCents -= repaymentCents;
        row.repayment = repaymentCents * kCent;
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = balanceCents * kCent;
    }

    // The regular payment rounds the last balance away: the last row adds it to its principal.
    void Settle(PaymentRow& row, double before) const {
        Pay(row, before);
        SettleAfterPay(row);
    }
    static void SettleAfterPay(PaymentRow& row) {
        row.repayment = RoundMoney(row.repayment + row.loan_balance);
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = 0;
    }

    // The payment that repays `after` by the loan's current end date, the end as earlier extra
    // repayments left it: over the payments the current one still needs for `before`, the
    // smaller last one included. An annuity over a (fractional) number of payments is
    // proportional to the balance, so the payment falls in proportion to it; recomputing over a
    // whole number of months instead could stretch a short last payment over a full month and
    // cost more interest than not paying early at all.
    void LowerInProportion(double before, double after) {
        payment_ = CheckFinite(RoundMoney(payment_ * (after / before)),
                               "the annuity payment after an extra repayment");
    }

    // A new rate that keeps the term: the payment that repays `before` over `months` at
    // `annualRate` (a zero rate repays it in equal parts).
    void FollowRate(double before, double annualRate, int months);

    double payment() const { return payment_; }

  private:
    double payment_;
};

// Equal principal parts: the loan amount over the months, in cents.
class DifferentiatedRule {
  public:
    DifferentiatedRule(double creditSize, int months) : part_(RoundMoney(creditSize / months)) {}

    void Pay(PaymentRow& row, double before) const {
        // On a small loan over many months the rounded part times n can exceed the loan amount.
        row.repayment = std::min(part_, before);
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = RoundMoney(before - row.repayment);
    }
    void Settle(PaymentRow& row, double before) const { SettleWhatIsLeft(row, before); }
    // The part that repays `after` over the months the current part still needs for `before`
    // (the smaller last one included): the part falls in proportion to the balance, never below
    // a cent.
    void LowerInProportion(double before, double after) {
        part_ = std::max(RoundMoney(part_ * (after / before)), kCent);
    }
    double part() const { return part_; }

    // The last row repays the balance and the period's interest.
    static void SettleWhatIsLeft(PaymentRow& row, double before) {
        row.repayment = before;
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = 0;
    }

  private:
    double part_;
};

// Nothing is paid before the end: the interest is added to the debt.
class LumpSumRule {
  public:
    void Pay(PaymentRow& row, double before) const {
        row.repayment = 0;
        row.loan_repayment = 0;
        row.loan_balance = RoundMoney(before + row.interest);
    }
    void Settle(PaymentRow& row, double before) const {
        DifferentiatedRule::SettleWhatIsLeft(row, before);
    }
    void LowerInProportion(double, double) {}  // no regular payment to lower
};

// The interest of each period, the principal at the end.
class InterestOnlyRule {
  public:
    void Pay(PaymentRow& row, double before) const {
        row.repayment = 0;
        row.loan_repayment = RoundMoney(row.interest);
        row.loan_balance = RoundMoney(before);
    }
    void Settle(PaymentRow& row, double before) const {
        DifferentiatedRule::SettleWhatIsLeft(row, before);
    }
    void LowerInProportion(double, double) {}  // no regular payment to lower
};

using RepaymentRule = std::variant<AnnuityRule, DifferentiatedRule, LumpSumRule, InterestOnlyRule>;

// The rule of a loan's repayment type, with its regular payment as computed for the loan
// (`inputs.AnnuityPayment` for an annuity, the loan amount over the term for equal parts).
// Throws PreconditionError on an unknown type.
RepaymentRule RepaymentRuleOf(const LoanInputs& inputs);

}  // namespace vantrel
