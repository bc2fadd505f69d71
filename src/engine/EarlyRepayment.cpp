#include "engine/EarlyRepayment.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "engine/PaymentCalendar.h"
#include "engine/PreconditionError.h"
#include "engine/RepaymentRules.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

bool IsValidPeriod(int months) {
    return std::ranges::find(kExtraRepaymentPeriods, months) != std::end(kExtraRepaymentPeriods);
}

// The first payment row (1..n) whose date is not before `date`; n + 1 when there is none.
size_t RowOnOrAfter(const PaymentSchedule& rows, Date date) {
    const auto found =
        std::lower_bound(rows.begin() + 1, rows.end(), date,
                         [](const PaymentRow& row, Date wanted) { return row.date < wanted; });
    return static_cast<size_t>(found - rows.begin());
}

// What the list asks to pay on each payment row, summed over the entries.
struct PlannedExtras {
    std::vector<double> amount;      // per row
    std::vector<char> lowerPayment;  // per row: some entry on it asks for a lower payment
    std::vector<size_t> firstEntry;  // per row: the first entry paying on it, for the notes
};

PlannedExtras PlanExtras(const CalculationState& state, std::vector<ExtraRepaymentNote>& notes) {
    const PaymentSchedule& rows = state.schedule;
    const size_t n = rows.size() - 1;
    PlannedExtras plan{std::vector<double>(n + 1, 0.0), std::vector<char>(n + 1, 0),
                       std::vector<size_t>(n + 1, SIZE_MAX)};
    for (size_t entry = 0; entry < state.extras.size(); ++entry) {
        const ExtraRepayment& extra = state.extras[entry];
        const size_t first = RowOnOrAfter(rows, extra.from);
        if (first > n) continue;  // refused by the checks; nothing to pay
        if (rows[first].date != extra.from) {
            notes.push_back({ExtraRepaymentNote::Kind::MovedToPaymentDate, entry, extra.from,
                             rows[first].date, extra.amount, extra.amount});
        }
        const bool recurring = extra.kind == ExtraRepaymentKind::Recurring;
        const size_t step = recurring ? static_cast<size_t>(extra.everyMonths) : n + 1;
        for (size_t row = first; row <= n; row += step) {
            if (recurring && extra.until && rows[row].date > *extra.until) break;
            plan.amount[row] = RoundMoney(plan.amount[row] + extra.amount);
            if (extra.aim == ExtraRepaymentAim::LowerPayment) plan.lowerPayment[row] = 1;
            plan.firstEntry[row] = std::min(plan.firstEntry[row], entry);
        }
    }
    return plan;
}

// Pays the rows of `with` through `rule`, each extra repayment after the regular payment of
// its row, until the loan is repaid; returns the row that repays it.
template <class Rule>
int PayWithExtras(Rule& rule, const PlannedExtras& plan, bool aimApplies,
                  EarlyRepaymentResult& result) {
    CalculationState& with = result.state;
    PaymentSchedule& rows = with.schedule;
    const int n = with.inputs.MaturityOfLoan;
    RowInterest interestOf(rows, with.inputs.LoanInterestRate);
    bool repaidEarly = false;  // some extra repayment has been paid
    for (int i = 1; i <= n; ++i) {
        const auto at = static_cast<size_t>(i);
        PaymentRow& row = rows[at];
        const double before = rows[at - 1].loan_balance;
        row.interest = interestOf(i);
        if (i < n) {
            rule.Pay(row, before);
        } else {
            rule.Settle(row, before);
        }

        const double planned = plan.amount[at];
        if (planned > 0 && row.loan_balance > 0) {
            // Paid after the regular payment; never more than what is still owed.
            const double paid = std::min(planned, row.loan_balance);
            result.extra[at] = paid;
            row.loan_balance = RoundMoney(row.loan_balance - paid);
            repaidEarly = true;
            if (row.loan_balance == 0) {
                result.notes.push_back({ExtraRepaymentNote::Kind::RepaysBalance,
                                        plan.firstEntry[at], row.date, row.date, planned, paid});
            } else if (aimApplies && plan.lowerPayment[at] && n - i >= 1) {
                // The term stays: the payment is recomputed on the balance over the months left.
                rule.Recompute(row.loan_balance, n - i);
            }
        }
        if (repaidEarly && row.loan_balance == 0) return i;
    }
    return n;
}

}  // namespace

std::optional<ExtraRepaymentProblem> FindExtraRepaymentProblem(const ExtraRepaymentList& extras,
                                                               Date creditDate, int months) {
    if (extras.size() > kMaxExtraRepayments) {
        return ExtraRepaymentProblem{kMaxExtraRepayments, ExtraRepaymentField::Count};
    }
    const Date lastPayment = AddMonths(creditDate, std::max(months, 0));
    for (size_t i = 0; i < extras.size(); ++i) {
        const ExtraRepayment& extra = extras[i];
        if (!std::isfinite(extra.amount) || !(extra.amount > 0)) {
            return ExtraRepaymentProblem{i, ExtraRepaymentField::Amount};
        }
        if (extra.from < creditDate || extra.from > lastPayment) {
            return ExtraRepaymentProblem{i, ExtraRepaymentField::From};
        }
        if (extra.kind != ExtraRepaymentKind::Recurring) continue;
        if (!IsValidPeriod(extra.everyMonths)) {
            return ExtraRepaymentProblem{i, ExtraRepaymentField::EveryMonths};
        }
        if (extra.until && (*extra.until < extra.from || *extra.until > lastPayment)) {
            return ExtraRepaymentProblem{i, ExtraRepaymentField::Until};
        }
    }
    return std::nullopt;
}

bool ExtraRepaymentAimApplies(uint8_t loanDisbursementMode) {
    return loanDisbursementMode == kAnnuity || loanDisbursementMode == kDifferentiated;
}

RegularPayments RegularPaymentsOf(const CalculationState& state) {
    const PaymentSchedule& rows = state.schedule;
    if (rows.size() < 2) return {};
    if (state.inputs.LoanDisbursementMode == kAnnuity) {
        return {state.inputs.AnnuityPayment, state.inputs.AnnuityPayment};
    }
    return {rows[1].loan_repayment, rows.back().loan_repayment};
}

EarlyRepaymentResult CalculateEarlyRepayment(const CalculationState& state) {
    const int n = state.inputs.MaturityOfLoan;
    if (state.schedule.size() != static_cast<size_t>(n) + 1 || n < 1) {
        throw PreconditionError("The loan has no schedule to repay early.");
    }
    if (const auto problem = FindExtraRepaymentProblem(state.extras, state.inputs.CreditDate, n)) {
        throw ExtraRepaymentsRefused(*problem);
    }
    EarlyRepaymentResult result;
    CalculationState& with = result.state;
    with.inputs = state.inputs;
    with.modes = state.modes;
    with.commissions = state.commissions;
    with.extras = state.extras;
    with.schedule = state.schedule;  // the dates and orders of the same calendar
    PaymentSchedule& rows = with.schedule;
    const PlannedExtras plan = PlanExtras(state, result.notes);
    result.extra.assign(rows.size(), 0.0);

    const uint8_t mode = state.inputs.LoanDisbursementMode;
    const bool aimApplies = ExtraRepaymentAimApplies(mode);
    rows[0].repayment = 0;
    rows[0].interest = 0;
    rows[0].loan_repayment = 0;
    rows[0].loan_balance = state.inputs.CreditSize;
    RepaymentRule rule = RepaymentRuleOf(state.inputs);
    const int end = std::visit(
        [&](auto& typed) { return PayWithExtras(typed, plan, aimApplies, result); }, rule);

    // The loan ends on the row that repays it: the later rows, and their fees, do not exist.
    rows.resize(static_cast<size_t>(end) + 1);
    result.extra.resize(rows.size());
    with.inputs.MaturityOfLoan = end;
    ChargeCommissions(with);
    for (size_t i = 0; i < rows.size(); ++i) {
        rows[i].outpayments = RoundMoney(rows[i].loan_repayment + rows[i].commission);
        if (result.extra[i] != 0) {
            rows[i].outpayments = RoundMoney(rows[i].outpayments + result.extra[i]);
        }
        CheckFinite(rows[i].outpayments + rows[i].loan_balance,
                    "the schedule with extra repayments");
    }

    // The money received is that of the loan as agreed: the financed fees were charged on the
    // original term.
    with.EffectiveRate =
        SolveEffectiveRate(rows, FinancedCommissionSum(state), state.inputs.CreditSize);

    if (const auto* annuity = std::get_if<AnnuityRule>(&rule)) {
        result.payments = {state.inputs.AnnuityPayment, annuity->payment()};
    } else {
        result.payments = {rows[1].loan_repayment, rows.back().loan_repayment};
    }
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const ExtraRepaymentNote& a, const ExtraRepaymentNote& b) {
                         return a.paymentDate < b.paymentDate;
                     });
    return result;
}

}  // namespace vantrel
