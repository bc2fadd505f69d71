#include "engine/Calculation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string>
#include <vector>

#include "engine/Actual365Fixed.h"
#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "engine/IntegerPower.h"
#include "engine/RateChangeRules.h"
#include "engine/Schedule.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

constexpr int kMaxNewtonSteps = 100;
constexpr double kNewtonTolerance = 1e-10;

void CheckInputs(const CalculationState& state) {
    const LoanInputs& inputs = state.inputs;
    if (!(inputs.BaseValue > inputs.InitialValue) || !(inputs.BaseValue > 0)) {
        throw CalculationError(CalculationFault::DownPaymentNotBelowPrice,
                               "The down payment is not below the purchase price.");
    }
    if (inputs.MaturityOfLoan > kMaxLoanMonths) {
        throw CalculationError(
            CalculationFault::TermTooLong,
            "The loan term is longer than " + std::to_string(kMaxLoanMonths) + " months.");
    }
}

// Rate changes dated within the agreed term only: one after the last payment date is a mistake.
void CheckRateChangesFit(const CalculationState& state) {
    if (state.rateChanges.empty()) return;
    const LoanInputs& inputs = state.inputs;
    const Date lastPayment = AddMonths(inputs.CreditDate, std::max(inputs.MaturityOfLoan, 0));
    if (const auto problem = CheckRateChanges(state.rateChanges, inputs.CreditDate, lastPayment)) {
        throw RateChangesRefused(*problem);
    }
}

[[noreturn]] void ThrowRateNotFound() {
    throw CalculationError(CalculationFault::EffectiveRateNotFound,
                           "The effective interest rate could not be determined.");
}

// One payment of the effective-rate equation.
struct DiscountedPayment {
    double amount;    // o(i)
    double weighted;  // d(i) * o(i), its weight in the derivative
    int exponent;     // d(i) - 1, ascending from payment to payment
};

struct DiscountedSums {
    double amounts = 0;   // sum o(i) v^(d(i) - 1)
    double weighted = 0;  // sum d(i) o(i) v^(d(i) - 1)

    void Add(const DiscountedPayment& payment, double power) {
        amounts += payment.amount * power;
        weighted += payment.weighted * power;
    }
};

// Powers two payments apart differ by v^gap with gap up to two months of days; they come from
// a table instead of being raised anew for every payment.
constexpr int kMaxTabulatedGap = 62;

// Both sums for one v. The power is carried from payment to payment in two interleaved chains
// (even and odd payments), so the multiplications of one chain overlap those of the other.
DiscountedSums SumDiscounted(std::span<const DiscountedPayment> payments, double v) {
    double gapPowers[kMaxTabulatedGap + 1];
    gapPowers[0] = 1.0;
    for (int k = 1; k <= kMaxTabulatedGap; ++k) gapPowers[k] = gapPowers[k - 1] * v;
    auto advance = [&](double power, int fromExponent, int toExponent) {
        const int gap = toExponent - fromExponent;
        return power * (gap <= kMaxTabulatedGap ? gapPowers[gap] : IntegerPower(v, gap));
    };
    const size_t count = payments.size();
    DiscountedSums even;
    DiscountedSums odd;
    double evenPower = IntegerPower(v, payments[0].exponent);
    double oddPower = count > 1 ? IntegerPower(v, payments[1].exponent) : 0.0;
    for (size_t i = 0; i < count; i += 2) {
        if (i > 0) evenPower = advance(evenPower, payments[i - 2].exponent, payments[i].exponent);
        even.Add(payments[i], evenPower);
        if (i + 1 < count) {
            if (i > 0) {
                oddPower = advance(oddPower, payments[i - 1].exponent, payments[i + 1].exponent);
            }
            odd.Add(payments[i + 1], oddPower);
        }
    }
    return {even.amounts + odd.amounts, even.weighted + odd.weighted};
}

}  // namespace

CalculationState Calculate(const CalculationState& terms) {
    CalculationState loan;
    CalculateInto(terms, loan);
    return loan;
}

void CalculateInto(const CalculationState& terms, CalculationState& loan) {
    if (&loan != &terms) {
        loan.inputs = terms.inputs;
        loan.modes = terms.modes;
        loan.commissions = terms.commissions;
        loan.extras = terms.extras;
        loan.rateChanges = terms.rateChanges;
    }
    try {
        CheckInputs(loan);
        CheckRateChangesFit(loan);
        // Resizes the schedule in place and writes every field of every row.
        BuildSchedule(loan);
        loan.EffectiveRate = SolveEffectiveRate(loan);
    } catch (...) {
        loan.schedule.clear();
        loan.charges.clear();
        throw;
    }
}

PaymentRow ComputeTotals(const PaymentSchedule& schedule) {
    PaymentRow totals;
    totals.order = -1;
    if (schedule.empty()) return totals;
    // The sums are kept in locals: the compiler cannot tell that the rows never alias the
    // returned line and would otherwise store and reload every sum on every row.
    double repayment = 0;
    double interest = 0;
    double loanRepayment = 0;
    double commission = schedule[0].commission;
    double outpayments = schedule[0].commission;
    for (size_t i = 1; i < schedule.size(); ++i) {
        const PaymentRow& row = schedule[i];
        repayment = RoundMoney(repayment + row.repayment);
        interest = RoundMoney(interest + row.interest);
        loanRepayment = RoundMoney(loanRepayment + row.loan_repayment);
        commission = RoundMoney(commission + row.commission);
        outpayments = RoundMoney(outpayments + row.outpayments);
    }
    totals.repayment = repayment;
    totals.interest = interest;
    totals.loan_repayment = loanRepayment;
    totals.commission = commission;
    totals.outpayments = outpayments;
    return totals;
}

double SolveEffectiveRate(const CalculationState& state) {
    return SolveEffectiveRate(state.schedule, FinancedCommissionSum(state),
                              state.inputs.CreditSize);
}

double SolveEffectiveRate(const PaymentSchedule& rows, double financedFees, double creditSize) {
    if (rows.size() < 2) ThrowRateNotFound();
    // The money the borrower really gets: the loan amount less the financed fees and the fees
    // paid in cash on the opening day. The payments discounted by v per day must equal it.
    const double constant = financedFees + rows[0].outpayments - creditSize;

    // The payments as the equation sees them, prepared once for all Newton steps; those of
    // the longest term fit on the stack.
    const size_t count = rows.size() - 1;
    std::array<DiscountedPayment, kMaxLoanMonths> localPayments;
    std::vector<DiscountedPayment> largePayments;
    DiscountedPayment* payments = localPayments.data();
    if (count > localPayments.size()) {
        largePayments.resize(count);
        payments = largePayments.data();
    }
    int previousDays = 0;
    for (size_t i = 1; i <= count; ++i) {
        const int days = Actual365Fixed::DayCount(rows[0].date, rows[i].date);
        if (days <= previousDays) ThrowRateNotFound();  // dates must ascend
        previousDays = days;
        const double amount = rows[i].outpayments;
        payments[i - 1] = {amount, days * amount, days - 1};
    }
    const std::span<const DiscountedPayment> flows(payments, count);

    // Newton's method on F(v) = K + v * sum o(i) v^(d(i) - 1), with
    // F'(v) = sum d(i) o(i) v^(d(i) - 1).
    double v = 1.0;
    for (int step = 0; step < kMaxNewtonSteps; ++step) {
        const double previous = v;
        const DiscountedSums sums = SumDiscounted(flows, previous);
        const double value = constant + previous * sums.amounts;
        const double slope = sums.weighted;
        if (!std::isfinite(value) || !std::isfinite(slope) || slope == 0) ThrowRateNotFound();
        v = previous - value / slope;
        if (!std::isfinite(v)) ThrowRateNotFound();
        if (std::fabs(v - previous) < kNewtonTolerance) {
            return CheckFinite(Actual365Fixed::AnnualRateOfDailyDiscount(v),
                               "the effective interest rate");
        }
    }
    ThrowRateNotFound();
}

}  // namespace vantrel
