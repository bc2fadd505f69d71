#include "engine/EarlyRepayment.h"

#include <algorithm>
#include <cmath>

#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "engine/IntegerPower.h"
#include "engine/PaymentCalendar.h"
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

double AnnuityPaymentOver(double balance, double monthlyRate, int months) {
    return CheckFinite(
        RoundMoney(balance * monthlyRate / (1 - 1 / IntegerPower(1 + monthlyRate, months))),
        "the annuity payment after an extra repayment");
}

// The payment rule of the loan's repayment type, carried from row to row: the annuity payment
// or the principal part, recomputed when an extra repayment asks for a lower payment.
class RegularRule {
  public:
    explicit RegularRule(const CalculationState& state)
        : mode_(state.inputs.LoanDisbursementMode),
          monthlyRate_(state.inputs.LoanInterestRate / 12),
          payment_(state.inputs.AnnuityPayment),
          part_(RoundMoney(state.inputs.CreditSize / state.inputs.MaturityOfLoan)) {}

    // Fills repayment, loan_repayment and loan_balance of a row from its interest and the
    // balance before it; the last row repays whatever is left, as the loan's own schedule does.
    void Apply(PaymentRow& row, double before, bool last) const {
        switch (mode_) {
            case kAnnuity:
                row.repayment = std::min(RoundMoney(payment_ - row.interest), before);
                break;
            case kDifferentiated:
                row.repayment = std::min(part_, before);
                break;
            default:
                row.repayment = 0;
                break;
        }
        if (last) {
            row.repayment = mode_ == kAnnuity
                                ? RoundMoney(row.repayment + RoundMoney(before - row.repayment))
                                : before;
            row.loan_repayment = RoundMoney(row.repayment + row.interest);
            row.loan_balance = 0;
            return;
        }
        if (mode_ == kLumpSum) {
            row.loan_repayment = 0;  // the interest is added to the debt
            row.loan_balance = RoundMoney(before + row.interest);
            return;
        }
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = RoundMoney(before - row.repayment);
    }

    // The term stays: the payment is recomputed on the balance over the months left.
    void LowerPayment(double balance, int monthsLeft) {
        if (monthsLeft < 1) return;
        if (mode_ == kAnnuity) payment_ = AnnuityPaymentOver(balance, monthlyRate_, monthsLeft);
        if (mode_ == kDifferentiated) part_ = RoundMoney(balance / monthsLeft);
    }

    double annuityPayment() const { return payment_; }

  private:
    uint8_t mode_;
    double monthlyRate_;
    double payment_;
    double part_;
};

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
        ThrowArithmeticFault("The loan has no schedule to repay early.");
    }
    if (FindExtraRepaymentProblem(state.extras, state.inputs.CreditDate, n)) {
        ThrowArithmeticFault("The extra repayments cannot be used.");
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
    RegularRule rule(state);
    rows[0].repayment = 0;
    rows[0].interest = 0;
    rows[0].loan_repayment = 0;
    rows[0].loan_balance = state.inputs.CreditSize;
    YearCursor cursor(rows[0].date);
    YearPosition previous = cursor.Locate(rows[0].date);
    const double rate = state.inputs.LoanInterestRate;
    bool repaidEarly = false;  // some extra repayment has been paid
    int end = n;
    for (int i = 1; i <= n; ++i) {
        PaymentRow& row = rows[static_cast<size_t>(i)];
        const PaymentRow& before = rows[static_cast<size_t>(i) - 1];
        const YearPosition current = cursor.Locate(row.date);
        row.interest = PeriodInterest(previous, current, DaysBetween(before.date, row.date),
                                      before.loan_balance, rate);
        previous = current;
        rule.Apply(row, before.loan_balance, i == n);

        const double planned = plan.amount[static_cast<size_t>(i)];
        if (planned > 0 && row.loan_balance > 0) {
            // Paid after the regular payment; never more than what is still owed.
            const double paid = std::min(planned, row.loan_balance);
            result.extra[static_cast<size_t>(i)] = paid;
            row.loan_balance = RoundMoney(row.loan_balance - paid);
            repaidEarly = true;
            if (row.loan_balance == 0) {
                result.notes.push_back({ExtraRepaymentNote::Kind::RepaysBalance,
                                        plan.firstEntry[static_cast<size_t>(i)], row.date, row.date,
                                        planned, paid});
            } else if (aimApplies && plan.lowerPayment[static_cast<size_t>(i)]) {
                rule.LowerPayment(row.loan_balance, n - i);
            }
        }
        if (repaidEarly && row.loan_balance == 0) {
            end = i;
            break;
        }
    }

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
    with.inputs.MaturityOfLoan = n;
    with.EffectiveRate = SolveEffectiveRate(with);
    with.inputs.MaturityOfLoan = end;

    if (mode == kAnnuity) {
        result.payments = {state.inputs.AnnuityPayment, rule.annuityPayment()};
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
