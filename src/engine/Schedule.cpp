#include "engine/Schedule.h"

#include <algorithm>
#include <cmath>

#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "engine/IntegerPower.h"
#include "engine/PaymentCalendar.h"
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

// The interest of each row in turn, on the balance left after the row before. Rows must be
// visited in order 1, 2, ... n.
class RowInterest {
  public:
    explicit RowInterest(const CalculationState& state)
        : rows_(state.schedule),
          rate_(state.inputs.LoanInterestRate),
          cursor_(rows_[0].date),
          previous_(cursor_.Locate(rows_[0].date)) {}

    double operator()(int i) { return RoundMoney(Unrounded(i, rows_[i - 1].loan_balance)); }

    // The interest of row i before rounding, on `balance`, the balance left after row i - 1.
    double Unrounded(int i, double balance) {
        const YearPosition current = cursor_.Locate(rows_[i].date);
        const double interest = UnroundedPeriodInterest(
            previous_, current, DaysBetween(rows_[i - 1].date, rows_[i].date), balance, rate_);
        previous_ = current;
        return interest;
    }

  private:
    const PaymentSchedule& rows_;
    double rate_;
    YearCursor cursor_;
    YearPosition previous_;
};

// The last row repays whatever is left and closes the loan.
void SettleLastRow(PaymentRow& row, double repayment) {
    row.repayment = repayment;
    row.loan_repayment = RoundMoney(row.repayment + row.interest);
    row.loan_balance = 0;
}

double AnnuityPaymentFor(double creditSize, double monthlyRate, int n) {
    if (monthlyRate == 0) {
        ThrowArithmeticFault("The annuity payment cannot be computed at a zero interest rate.");
    }
    const double payment =
        RoundMoney(creditSize * monthlyRate / (1 - 1 / IntegerPower(1 + monthlyRate, n)));
    return CheckFinite(payment, "the annuity payment");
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
    if (n < 1) ThrowArithmeticFault("The loan term must be at least one month.");
    // Resizing in place keeps the storage of the last calculation; every field of every row
    // is written below.
    state.schedule.resize(static_cast<size_t>(n) + 1);
    FillPaymentDates(state);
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
            ThrowArithmeticFault("The repayment type is unknown.");
    }
    ChargeCommissions(state);
    FillOutpayments(state);
    CheckRowsFinite(state.schedule);
}

void BuildAnnuitySchedule(CalculationState& state, AnnuityArithmetic arithmetic) {
    LoanInputs& inputs = state.inputs;
    PaymentSchedule& rows = state.schedule;
    const int n = inputs.MaturityOfLoan;
    const double payment = AnnuityPaymentFor(inputs.CreditSize, inputs.LoanInterestRate / 12, n);
    inputs.AnnuityPayment = payment;
    StartRow(state);
    RowInterest interestOf(state);
    // Each row's balance waits for the one before it, through three roundings. In cents the
    // payment less the interest and the balance less the principal need none (see
    // kExactCentsLimit), which shortens that chain; the rows come out the same. Amounts that
    // are not whole cents or grow too large are rounded step by step, from that row on.
    double paymentCents = 0;
    double balanceCents = 0;
    bool inCents = arithmetic == AnnuityArithmetic::Cents && ExactCentsOf(payment, paymentCents) &&
                   ExactCentsOf(rows[0].loan_balance, balanceCents);
    double before = rows[0].loan_balance;
    for (int i = 1; i <= n; ++i) {
        PaymentRow& row = rows[i];
        const double interestCents = RoundMoneyInCents(interestOf.Unrounded(i, before));
        row.interest = interestCents * kCent;
        inCents = inCents && std::fabs(interestCents) < kExactCentsLimit &&
                  std::fabs(balanceCents) < kExactCentsLimit;
        if (inCents) {
            const double repaymentCents = std::min(paymentCents - interestCents, balanceCents);
            balanceCents -= repaymentCents;
            row.repayment = repaymentCents * kCent;
            row.loan_balance = balanceCents * kCent;
        } else {
            // Interest on actual days can repay a long loan before its last month; the
            // principal part never exceeds what is owed, so such a loan carries zero rows to its
            // end instead of a negative balance.
            row.repayment = std::min(RoundMoney(payment - row.interest), before);
            row.loan_balance = RoundMoney(before - row.repayment);
        }
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        before = row.loan_balance;
    }
    PaymentRow& last = rows[n];
    SettleLastRow(last, RoundMoney(last.repayment + last.loan_balance));
    // One payment: the formula ignores the actual days, the row does not.
    if (n == 1) inputs.AnnuityPayment = last.loan_repayment;
}

void BuildDifferentiatedSchedule(CalculationState& state) {
    PaymentSchedule& rows = state.schedule;
    const int n = state.inputs.MaturityOfLoan;
    const double part = RoundMoney(state.inputs.CreditSize / n);
    StartRow(state);
    RowInterest interestOf(state);
    for (int i = 1; i <= n; ++i) {
        PaymentRow& row = rows[i];
        const double before = rows[i - 1].loan_balance;
        row.interest = interestOf(i);
        // On a small loan over many months the rounded part times n can exceed the loan
        // amount; the principal part never exceeds what is owed.
        row.repayment = std::min(part, before);
        row.loan_repayment = RoundMoney(row.repayment + row.interest);
        row.loan_balance = RoundMoney(before - row.repayment);
    }
    SettleLastRow(rows[n], rows[n - 1].loan_balance);
}

void BuildLumpSumSchedule(CalculationState& state) {
    PaymentSchedule& rows = state.schedule;
    const int n = state.inputs.MaturityOfLoan;
    StartRow(state);
    RowInterest interestOf(state);
    for (int i = 1; i <= n; ++i) {
        PaymentRow& row = rows[i];
        row.interest = interestOf(i);
        // Nothing is paid before the end: the interest is added to the debt.
        row.repayment = 0;
        row.loan_repayment = 0;
        row.loan_balance = RoundMoney(rows[i - 1].loan_balance + row.interest);
    }
    SettleLastRow(rows[n], rows[n - 1].loan_balance);
}

void BuildInterestOnlySchedule(CalculationState& state) {
    PaymentSchedule& rows = state.schedule;
    const int n = state.inputs.MaturityOfLoan;
    StartRow(state);
    RowInterest interestOf(state);
    for (int i = 1; i <= n; ++i) {
        PaymentRow& row = rows[i];
        row.interest = interestOf(i);
        row.repayment = 0;
        row.loan_repayment = RoundMoney(row.interest);
        row.loan_balance = RoundMoney(rows[i - 1].loan_balance);
    }
    SettleLastRow(rows[n], rows[n - 1].loan_balance);
}

void FillOutpayments(CalculationState& state) {
    for (PaymentRow& row : state.schedule) {
        row.outpayments = RoundMoney(row.loan_repayment + row.commission);
    }
}

}  // namespace vantrel
