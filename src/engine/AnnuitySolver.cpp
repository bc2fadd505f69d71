#include "engine/AnnuitySolver.h"

#include <algorithm>

#include "engine/AnnuityFactor.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/FeeCharges.h"
#include "engine/LoanAmounts.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// The price below which the charge stays at its minimum; a zero percentage has no such price.
bool HasMinBreakpoint(const TCommission& fee) {
    return fee.RelMinValue != 0 && fee.RelValue != 0;
}
bool HasMaxBreakpoint(const TCommission& fee) {
    return fee.RelMaxValue != 0 && fee.RelValue != 0;
}
double MinBreakpoint(const TCommission& fee) {
    return RoundMoney(fee.RelMinValue / (fee.RelValue / 100));
}
double MaxBreakpoint(const TCommission& fee) {
    return RoundMoney(fee.RelMaxValue / (fee.RelValue / 100));
}

// The loan amount that `payment` repays over n months at the annual rate.
double LoanAmountFor(double payment, double annualRate, int n) {
    const double m = annualRate / 12;
    if (m == 0) {
        ThrowArithmeticFault(
            "The purchase price cannot be found from the annuity payment at a zero interest "
            "rate.");
    }
    return CheckFinite(RoundMoney(AnnuityFactor(m, n) * (payment / m)),
                       "the loan amount of the annuity payment");
}

}  // namespace

std::vector<double> FinancedFeeBreakpoints(const CalculationState& state) {
    std::vector<double> prices;
    for (const TCommission& fee : state.commissions) {
        if (!IsFinancedShareOfPrice(fee)) continue;
        if (HasMinBreakpoint(fee)) prices.push_back(MinBreakpoint(fee));
        if (HasMaxBreakpoint(fee)) prices.push_back(MaxBreakpoint(fee));
    }
    std::sort(prices.begin(), prices.end());
    return prices;
}

void SolvedPrice::ApplyTo(LoanInputs& inputs) const {
    inputs.BaseValue = BaseValue;
    inputs.InitialValue = InitialValue;
    inputs.RelativeNumber = RelativeNumber;
    inputs.CreditSize = CreditSize;
}

SolvedPrice SolveBaseValue(const CalculationState& terms) {
    const LoanInputs& inputs = terms.inputs;
    const int n = inputs.MaturityOfLoan;
    const double amount = inputs.EnteredInitialValue;      // D
    const double fraction = inputs.EnteredRelativeNumber;  // f
    SolvedPrice solved;
    const double loan = LoanAmountFor(inputs.AnnuityPayment, inputs.LoanInterestRate, n);
    solved.CreditSize = loan;
    const double fixedPart =
        RoundMoney(RoundMoney(loan + amount) - FinancedCommissionSum(terms, true));

    // Between two neighbouring breakpoints every financed fee is either a fixed amount or a
    // proportion of the price, so the price follows from a linear equation. Find the interval
    // whose loan amounts bracket the wished one.
    const std::vector<double> breakpoints = FinancedFeeBreakpoints(terms);
    LoanInputs atBreakpoint = inputs;
    size_t k = 0;
    while (k < breakpoints.size()) {
        const double price = breakpoints[k];
        atBreakpoint.BaseValue = price;
        const double loanAtPrice =
            RoundMoney((price - amount - RoundMoney(price * fraction)) +
                       FinancedCommissionSum(terms.commissions, atBreakpoint));
        if (loanAtPrice > loan) break;
        ++k;
    }
    const bool hasLower = k > 0;
    const bool hasUpper = k < breakpoints.size();
    const double lower = hasLower ? breakpoints[k - 1] : 0;
    const double upper = hasUpper ? breakpoints[k] : 0;

    double fixedFees = 0;    // S
    double proportions = 0;  // P, in percent of the price
    for (const TCommission& fee : terms.commissions) {
        if (!IsFinancedShareOfPrice(fee)) continue;
        bool isFixed = true;
        double fixed = 0;
        if (fee.RelValue == 0) {
            // A zero percentage has no breakpoints: it charges its minimum, if any, at every
            // price.
            fixed = fee.RelMinValue;
            if (fee.RelMaxValue != 0 && fixed > fee.RelMaxValue) fixed = fee.RelMaxValue;
        } else if (fee.RelMinValue != 0 && hasUpper && upper <= MinBreakpoint(fee)) {
            fixed = fee.RelMinValue;
        } else if (fee.RelMaxValue != 0 && hasLower && lower >= MaxBreakpoint(fee)) {
            fixed = fee.RelMaxValue;
        } else {
            isFixed = false;
        }
        const int months = CommissionPeriodMonths(fee);
        const bool prorated = months > 1 && fee.ShortLastPeriod && months > n;
        if (isFixed) {
            if (prorated) fixed = RoundMoney(n * fixed / months);
            fixedFees = RoundMoney(fixedFees + fixed);
        } else {
            proportions += prorated ? n * fee.RelValue / months : fee.RelValue;
        }
    }

    const double divisor = 1 - fraction + proportions / 100;
    if (divisor == 0) {
        ThrowArithmeticFault(
            "The purchase price cannot be found from the annuity payment: the down payment is "
            "the whole price.");
    }
    solved.BaseValue =
        CheckFinite(RoundMoney((fixedPart - fixedFees) / divisor), "the purchase price");
    // The down payment as DeriveLoanAmounts forms it; the loan amount stays the one solved.
    if (terms.modes.initial == InitialMode::PercentInput) {
        solved.InitialValue = RoundMoney(solved.BaseValue * fraction);
        solved.RelativeNumber = fraction;
    } else {
        solved.InitialValue = amount;
        solved.RelativeNumber = CheckFinite(DownPaymentFraction(amount, solved.BaseValue),
                                            "the down payment as a part of the price");
    }
    return solved;
}

SolvedPrice SolveFromAnnuity(const CalculationState& terms) {
    CalculationState scratch;
    return SolveFromAnnuity(terms, scratch);
}

SolvedPrice SolveFromAnnuity(const CalculationState& terms, CalculationState& trial) {
    const SolvedPrice exact = SolveBaseValue(terms);
    // A whole-unit price reads better; keep it when it still gives the wished payment.
    try {
        trial.inputs = terms.inputs;
        trial.modes = terms.modes;
        trial.commissions = terms.commissions;
        trial.rateChanges = terms.rateChanges;
        trial.inputs.BaseValue = RoundToDigits(exact.BaseValue, 0);
        DeriveLoanAmounts(trial);
        CalculateInto(trial, trial);
        if (trial.inputs.AnnuityPayment == terms.inputs.AnnuityPayment) {
            const LoanInputs& whole = trial.inputs;
            return {whole.BaseValue, whole.InitialValue, whole.RelativeNumber, whole.CreditSize};
        }
    } catch (const CalculationError&) {
        // The cent-exact price is the answer then.
    }
    return exact;
}

}  // namespace vantrel
