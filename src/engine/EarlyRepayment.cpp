#include "engine/EarlyRepayment.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/EarlyRepaymentPlan.h"
#include "engine/FeeCharges.h"
#include "engine/PaymentCalendar.h"
#include "engine/PreconditionError.h"
#include "engine/RateFollower.h"
#include "engine/RepaymentRules.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

bool IsValidPeriod(int months) {
    return std::ranges::find(kExtraRepaymentPeriods, months) != std::end(kExtraRepaymentPeriods);
}

// Pays the rows through `rule`, each date's extra repayments after its regular payment, until
// the loan is repaid; returns the row that repays it. Of the amounts of one date, those for a
// shorter term are paid first, then those for a lower payment, and the payment is lowered once,
// in proportion to what these take off the balance: so a small amount for a lower payment never
// turns a large one for a shorter term on the same date into a lower payment too.
template <class Rule>
int PayWithExtras(Rule& rule, const PlannedExtras& plan, bool aimApplies,
                  EarlyRepaymentResult& result, std::vector<ExtraRepaymentNote>& endNotes) {
    CalculationState& with = result.state;
    PaymentSchedule& rows = with.schedule;
    const double rate = with.inputs.LoanInterestRate;
    RowInterest interestOf(rows, rate, with.rateChanges);
    RateFollower follower(with.rateChanges, rate, with.inputs.MaturityOfLoan);
    bool repaidEarly = false;  // some extra repayment has been paid
    for (int i = 1;; ++i) {
        const auto at = static_cast<size_t>(i);
        if (at >= rows.size()) {  // a rate change moved the end past the loan's own rows
            AppendPaymentRow(rows);
            result.extra.push_back(0.0);
        }
        const double before = rows[at - 1].loan_balance;
        follower.BeforeRow(rows, i, before, rule);
        PaymentRow& row = rows[at];
        row.interest = interestOf(i);
        const bool last = follower.IsLast(i, before, row, rule);
        if (!last) {
            rule.Pay(row, before);
        } else {
            rule.Settle(row, before);
        }

        // Nothing is planned past the loan's own rows.
        const double planned = at < plan.amount.size() ? plan.amount[at] : 0.0;
        const double owed = row.loan_balance;
        if (planned > 0 && owed > 0) {
            // Paid after the regular payment; never more than what is still owed.
            const double paid = std::min(planned, owed);
            result.extra[at] = paid;
            row.loan_balance = RoundMoney(owed - paid);
            repaidEarly = true;
            if (row.loan_balance == 0) {
                const auto kind = planned > owed ? ExtraRepaymentNote::Kind::RepaysBalance
                                                 : ExtraRepaymentNote::Kind::EqualsBalance;
                endNotes.push_back({kind, plan.firstEntry[at], row.date, row.date, planned, paid});
            } else if (aimApplies && plan.lowerPart[at] > 0) {
                const double shorterPart = RoundMoney(planned - plan.lowerPart[at]);
                rule.LowerInProportion(RoundMoney(owed - shorterPart), row.loan_balance);
            }
        }
        if (last || (repaidEarly && row.loan_balance == 0)) return i;
    }
}

// The notes of the entries themselves: an entry of which nothing is paid (the loan is repaid
// by then, on its own last payment date too) says so; one paid on another date than its
// (first) date says where.
void AddEntryNotes(const CalculationState& state, const PlannedExtras& plan,
                   const EarlyRepaymentResult& result, std::vector<ExtraRepaymentNote>& moved,
                   std::vector<ExtraRepaymentNote>& notPaid) {
    const PaymentSchedule& rows = result.state.schedule;
    const size_t end = rows.size() - 1;
    for (size_t entry = 0; entry < state.extras.size(); ++entry) {
        const ExtraRepayment& extra = state.extras[entry];
        const size_t first = plan.firstRow[entry];
        // Every entry of a row is paid, at least in part, when anything is paid on it.
        const bool paid = first <= end && result.extra[first] > 0;
        if (!paid) {
            notPaid.push_back({ExtraRepaymentNote::Kind::NotPaid, entry, extra.from, rows[end].date,
                               extra.amount, 0});
        } else if (rows[first].date != extra.from) {
            moved.push_back({ExtraRepaymentNote::Kind::MovedToPaymentDate, entry, extra.from,
                             rows[first].date, extra.amount, extra.amount});
        }
    }
}

// The regular payment at the end: the last row's, unless a differentiated loan ended before its
// term on a row whose principal part no longer fitted the balance (that row only settles it).
double LastRegularPayment(const RepaymentRule& rule, const PaymentSchedule& rows, int term) {
    if (const auto* annuity = std::get_if<AnnuityRule>(&rule)) return annuity->payment();
    const size_t end = rows.size() - 1;
    if (const auto* parts = std::get_if<DifferentiatedRule>(&rule)) {
        if (static_cast<int>(end) < term && end >= 2 && rows[end].repayment < parts->part()) {
            return rows[end - 1].loan_repayment;
        }
    }
    return rows[end].loan_repayment;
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
        // After rate changes the last regular payment is that of the row before the last,
        // which settles what is left.
        const bool followsRates = !state.rateChanges.empty() && rows.size() >= 3;
        return {state.inputs.AnnuityPayment,
                followsRates ? rows[rows.size() - 2].loan_repayment : state.inputs.AnnuityPayment};
    }
    return {rows[1].loan_repayment, rows.back().loan_repayment};
}

EarlyRepaymentResult CalculateEarlyRepayment(const CalculationState& state) {
    const int n = state.inputs.MaturityOfLoan;
    // With rate changes an annuity may end before or after its agreed term.
    const bool rowsFitTerm = state.rateChanges.empty()
                                 ? state.schedule.size() == static_cast<size_t>(n) + 1
                                 : state.schedule.size() >= 2;
    if (!rowsFitTerm || n < 1) {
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
    with.rateChanges = state.rateChanges;
    with.schedule = state.schedule;  // the dates and orders of the same calendar
    PaymentSchedule& rows = with.schedule;
    const PlannedExtras plan = PlanExtras(state);
    result.extra.assign(rows.size(), 0.0);

    const uint8_t mode = state.inputs.LoanDisbursementMode;
    const bool aimApplies = ExtraRepaymentAimApplies(mode);
    rows[0].repayment = 0;
    rows[0].interest = 0;
    rows[0].loan_repayment = 0;
    rows[0].loan_balance = state.inputs.CreditSize;
    RepaymentRule rule = RepaymentRuleOf(state.inputs);
    std::vector<ExtraRepaymentNote> endNotes;
    const int end = std::visit(
        [&](auto& typed) { return PayWithExtras(typed, plan, aimApplies, result, endNotes); },
        rule);

    // The loan ends on the row that repays it: the later rows, and their fees, do not exist.
    rows.resize(static_cast<size_t>(end) + 1);
    result.extra.resize(rows.size());
    std::vector<ExtraRepaymentNote> notPaid;
    AddEntryNotes(state, plan, result, result.notes, notPaid);
    result.notes.insert(result.notes.end(), endNotes.begin(), endNotes.end());
    result.notes.insert(result.notes.end(), notPaid.begin(), notPaid.end());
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

    result.payments.first = mode == kAnnuity ? state.inputs.AnnuityPayment : rows[1].loan_repayment;
    result.payments.last = LastRegularPayment(rule, rows, n);
    std::stable_sort(result.notes.begin(), result.notes.end(),
                     [](const ExtraRepaymentNote& a, const ExtraRepaymentNote& b) {
                         return a.paymentDate < b.paymentDate;
                     });
    return result;
}

}  // namespace vantrel
