#include "engine/Schedule.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "engine/PaymentCalendar.h"
#include "engine/PreconditionError.h"
#include "engine/RateFollower.h"
#include "engine/RepaymentRules.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// Row 0 is the opening day: nothing repaid, the whole loan amount owed.
void StartRow(CalculationState& state) {
    PaymentRow& row = state.schedule[0];
    row.repayment = 0;
    row.interest = 0;
    row.loan_repayment = 0;
    row.loan_balance = state.inputs.CreditSize;
}

// Pays rows 1..n of a schedule whose dates and opening row are set, each through `rule` on
// the balance left after the row before; the last row settles the loan.
template <class Rule>
void PayRows(CalculationState& state, const Rule& rule) {
    PaymentSchedule& rows = state.schedule;
    const int n = state.inputs.MaturityOfLoan;
    RowInterest interestOf(rows, state.inputs.LoanInterestRate);
    for (int i = 1; i < n; ++i) {
        PaymentRow& row = rows[i];
        row.interest = interestOf(i);
        rule.Pay(row, rows[i - 1].loan_balance);
    }
    PaymentRow& last = rows[n];
    last.interest = interestOf(n);
    rule.Settle(last, rows[n - 1].loan_balance);
}

// The rows of a loan with rate changes, each through `rule` on the balance left after the row
// before, the interest and the regular payment following the changes, until the row that ends
// the loan (rows are added when a change moves the end past them); returns that row.
template <class Rule>
int PayRowsFollowingRates(CalculationState& state, Rule& rule) {
    PaymentSchedule& rows = state.schedule;
    const double rate = state.inputs.LoanInterestRate;
    RowInterest interestOf(rows, rate, state.rateChanges);
    RateFollower follower(state.rateChanges, rate, state.inputs.MaturityOfLoan);
    for (int i = 1;; ++i) {
        if (static_cast<size_t>(i) >= rows.size()) AppendPaymentRow(rows);
        const double before = rows[i - 1].loan_balance;
        follower.BeforeRow(rows, i, before, rule);
        PaymentRow& row = rows[i];
        row.interest = interestOf(i);
        if (follower.IsLast(i, before, row, rule)) {
            rule.Settle(row, before);
            return i;
        }
        rule.Pay(row, before);
    }
}

// The schedule of a loan with rate changes: one walk for every type, on rounded steps. An
// annuity's AnnuityPayment stays the payment it starts with.
void BuildScheduleFollowingRates(CalculationState& state) {
    LoanInputs& inputs = state.inputs;
    StartRow(state);
    if (inputs.LoanDisbursementMode == kAnnuity) {
        inputs.AnnuityPayment = AnnuityPaymentFor(inputs.CreditSize, inputs.LoanInterestRate,
                                                  inputs.MaturityOfLoan, "the annuity payment");
    }
    RepaymentRule rule = RepaymentRuleOf(inputs);
    const int end =
        std::visit([&](auto& typed) { return PayRowsFollowingRates(state, typed); }, rule);
    state.schedule.resize(static_cast<size_t>(end) + 1);
    // One payment: the formula ignores the actual days, the row does not.
    if (inputs.LoanDisbursementMode == kAnnuity && end == 1) {
        inputs.AnnuityPayment = state.schedule[1].loan_repayment;
    }
}

// C++ does not trap on overflow, so a schedule is checked once before anyone reads it.
void CheckRowsFinite(const PaymentSchedule& rows) {
    for (const PaymentRow& row : rows) {
        const double sum = row.repayment + row.interest + row.loan_repayment + row.commission +
                           row.outpayments + row.loan_balance;
        if (!std::isfinite(sum)) {
            CheckFinite(row.repayment, "the repayment of the schedule");
            CheckFinite(row.interest, "the interest of the schedule");
            CheckFinite(row.loan_repayment, "the loan payment of the schedule");
            CheckFinite(row.commission, "the fees of the schedule");
            CheckFinite(row.outpayments, "the payments of the schedule");
            CheckFinite(row.loan_balance, "the loan balance of the schedule");
            CheckFinite(sum, "the sum of a schedule row");  // finite parts, infinite sum
        }
    }
}

}  // namespace

void BuildSchedule(CalculationState& state) {
    const int n = state.inputs.MaturityOfLoan;
    // The session refuses such a term before any calculation.
    if (n < 1) throw PreconditionError("The loan term must be at least one month.");
    // Resizing in place keeps the storage of the last calculation; every field of every row
    // is written below.
    state.schedule.resize(static_cast<size_t>(n) + 1);
    FillPaymentDates(state);
    if (!state.rateChanges.empty()) {
        BuildScheduleFollowingRates(state);
    } else {
        BuildScheduleAtOneRate(state);
    }
    ChargeCommissions(state);
    FillOutpayments(state);
    CheckRowsFinite(state.schedule);
}

void BuildScheduleAtOneRate(CalculationState& state) {
    switch (state.inputs.LoanDisbursementMode) {
        case kAnnuity:
            BuildAnnuitySchedule(state);
            break;
        case kDifferentiated:
            BuildDifferentiatedSchedule(state);
            break;
        case kLumpSum:
            BuildLumpSumSchedule(state);
            break;
        case kInterestOnly:
            BuildInterestOnlySchedule(state);
            break;
        default:
            throw PreconditionError("The repayment type is unknown.");
    }
}

void BuildAnnuitySchedule(CalculationState& state, AnnuityArithmetic arithmetic) {
    LoanInputs& inputs = state.inputs;
    PaymentSchedule& rows = state.schedule;
    const int n = inputs.MaturityOfLoan;
    const AnnuityRule rule(
        AnnuityPaymentFor(inputs.CreditSize, inputs.LoanInterestRate, n, "the annuity payment"));
    inputs.AnnuityPayment = rule.payment();
    StartRow(state);
    RowInterest interestOf(rows, inputs.LoanInterestRate);
    // Each row's balance waits for the one before it, through three roundings. In cents the
    // payment less the interest and the balance less the principal need none (see
    // kExactCentsLimit), which shortens that chain; the rows come out the same. Amounts that
    // are not whole cents or grow too large are rounded step by step, from that row on.
    double paymentCents = 0;
    double balanceCents = 0;
    bool inCents = arithmetic == AnnuityArithmetic::Cents &&
                   ExactCentsOf(rule.payment(), paymentCents) &&
                   ExactCentsOf(rows[0].loan_balance, balanceCents);
    double before = rows[0].loan_balance;
    for (int i = 1; i <= n; ++i) {
        PaymentRow& row = rows[i];
        const double interestCents = RoundMoneyInCents(interestOf.Unrounded(i, before));
        row.interest = interestCents * kCent;
        inCents = inCents && std::fabs(interestCents) < kExactCentsLimit &&
                  std::fabs(balanceCents) < kExactCentsLimit;
        if (inCents) {
            AnnuityRule::PayInCents(row, paymentCents, interestCents, balanceCents);
        } else {
            rule.Pay(row, before);
        }
        before = row.loan_balance;
    }
    AnnuityRule::SettleAfterPay(rows[n]);
    // One payment: the formula ignores the actual days, the row does not.
    if (n == 1) inputs.AnnuityPayment = rows[n].loan_repayment;
}

void BuildDifferentiatedSchedule(CalculationState& state) {
    StartRow(state);
    PayRows(state, DifferentiatedRule(state.inputs.CreditSize, state.inputs.MaturityOfLoan));
}

void BuildLumpSumSchedule(CalculationState& state) {
    StartRow(state);
    PayRows(state, LumpSumRule());
}

void BuildInterestOnlySchedule(CalculationState& state) {
    StartRow(state);
    PayRows(state, InterestOnlyRule());
}

void FillOutpayments(CalculationState& state) {
    for (PaymentRow& row : state.schedule) {
        row.outpayments = RoundMoney(row.loan_repayment + row.commission);
    }
}

}  // namespace vantrel
