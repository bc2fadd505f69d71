#include "engine/FeeCharges.h"

#include "model/Rounding.h"

namespace vantrel {

namespace {

double PercentageBase(const LoanInputs& inputs, const PaymentSchedule& rows, const TCommission& fee,
                      int s) {
    switch (fee.RelBaseValue) {
        case kFeeOfLoanAmount:
            return inputs.CreditSize;
        case kFeeOfBalance:
            // The balance owed when the period starts; before any schedule, the loan amount.
            return static_cast<size_t>(s) < rows.size() ? rows[s].loan_balance : inputs.CreditSize;
        case kFeeOfPayment:
            return static_cast<size_t>(s) + 1 < rows.size() ? rows[s + 1].loan_repayment : 0.0;
        case kFeeOfPrice:
            return inputs.BaseValue;
        default:
            return 0.0;
    }
}

// The body of CommissionCharge, kept inline so that the charging loop, which runs once per fee
// and period, does not pay a call for every charge.
inline double ChargeAmount(const LoanInputs& inputs, const PaymentSchedule& rows,
                           const TCommission& fee, int s) {
    double amount;
    if (IsFixedAmount(fee)) {
        amount = fee.AbsValue;
    } else {
        amount = RoundMoney(PercentageBase(inputs, rows, fee, s) * fee.RelValue / 100);
        if (fee.RelMinValue != 0 && amount < fee.RelMinValue) amount = fee.RelMinValue;
        if (fee.RelMaxValue != 0 && amount > fee.RelMaxValue) amount = fee.RelMaxValue;
    }
    // A period cut short by the end of the loan is charged for its months only; this comes
    // after the limits, so a prorated charge may fall below the minimum.
    const int n = inputs.MaturityOfLoan;
    const int months = CommissionPeriodMonths(fee);
    if (months > 1 && fee.ShortLastPeriod && s + months > n) {
        amount = RoundMoney((n - s) * amount / months);
    }
    return amount;
}

}  // namespace

int CommissionPeriodMonths(const TCommission& fee) {
    switch (fee.PaymentPeriod) {
        case kFeeMonthly:
            return 1;
        case kFeeQuarterly:
            return 3;
        case kFeeHalfYearly:
            return 6;
        case kFeeYearly:
            return 12;
        default:
            return 0;
    }
}

double CommissionCharge(const CalculationState& state, const TCommission& fee, int s) {
    return ChargeAmount(state.inputs, state.schedule, fee, s);
}

double FinancedCommissionSum(const CalculationState& state, bool fixedAmountsOnly) {
    return FinancedCommissionSum(state.commissions, state.inputs, fixedAmountsOnly);
}

double FinancedCommissionSum(const CommissionList& commissions, const LoanInputs& inputs,
                             bool fixedAmountsOnly) {
    // Financed fees are fixed amounts or shares of the price: no schedule row is read.
    const PaymentSchedule noRows;
    double sum = 0;
    for (const TCommission& fee : commissions) {
        if (!IsFinancedIntoLoan(fee) || (fixedAmountsOnly && !IsFixedAmount(fee))) continue;
        sum += ChargeAmount(inputs, noRows, fee, 0);
    }
    return sum;
}

void ChargeCommissions(CalculationState& state) {
    PaymentSchedule& rows = state.schedule;
    // The fees follow the payments the loan makes: an annuity that keeps its payment through a
    // rate change ends on another date than its agreed term.
    const int n = rows.empty() ? state.inputs.MaturityOfLoan : static_cast<int>(rows.size()) - 1;
    LoanInputs movedEnd;
    const LoanInputs* inputs = &state.inputs;
    if (n != state.inputs.MaturityOfLoan) {
        movedEnd = state.inputs;
        movedEnd.MaturityOfLoan = n;
        inputs = &movedEnd;
    }
    for (PaymentRow& row : rows) row.commission = 0;
    // Resizing keeps the lists' storage from the last calculation.
    state.charges.resize(state.commissions.size());
    for (size_t j = 0; j < state.commissions.size(); ++j) {
        const TCommission& fee = state.commissions[j];
        std::vector<double>& feeCharges = state.charges[j];
        feeCharges.assign(rows.size(), 0.0);
        const bool financed = IsFinancedIntoLoan(fee);
        const bool dueAtStart = IsDueAtPeriodStart(fee);
        auto charge = [&](int row, double amount) {
            if (financed && row == 0) return;  // already part of the loan amount
            rows[row].commission = RoundMoney(rows[row].commission + amount);
            feeCharges[row] = RoundMoney(amount);
        };
        const int months = CommissionPeriodMonths(fee);
        if (months == 0) {
            charge(dueAtStart ? 0 : n, ChargeAmount(*inputs, rows, fee, 0));
            continue;
        }
        for (int s = 0; s < n; s += months) {
            const int row = dueAtStart ? s : (s + months < n ? s + months : n);
            charge(row, ChargeAmount(*inputs, rows, fee, s));
        }
    }
}

}  // namespace vantrel
