#include "engine/FeeRateContributions.h"

#include "engine/Calculation.h"
#include "engine/FeeCharges.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// The variant of `loan` with the fees `fees`. Everything else, the rate changes and the input
// modes included, stays the loan's own. A financed fee left out is no longer part of the loan
// amount, exactly as the calculation derives that amount for the loan entered without it; in
// payment input the price solved for the payment moves with it likewise.
RateOutcome RateWith(const CalculationState& loan, CommissionList fees) {
    CalculationState variant;
    variant.inputs = loan.inputs;
    variant.modes = loan.modes;
    variant.commissions = std::move(fees);
    variant.rateChanges = loan.rateChanges;
    try {
        CalculateInto(variant, variant);
        return {.rate = CheckFinite(variant.EffectiveRate, "effective rate")};
    } catch (const CalculationError& error) {
        return {.rate = std::nullopt, .fault = error.fault()};
    }
}

}  // namespace

double FeeTotal(const CalculationState& loan, size_t feeIndex) {
    const TCommission& fee = loan.commissions.at(feeIndex);
    double total = IsFinancedIntoLoan(fee) ? RoundMoney(CommissionCharge(loan, fee, 0)) : 0.0;
    if (feeIndex < loan.charges.size()) {
        for (const double charge : loan.charges[feeIndex]) total = RoundMoney(total + charge);
    }
    return total;
}

FeeRateContributions ContributionsOf(const CalculationState& loan) {
    const CalculationState calculated = Calculate(loan);
    FeeRateContributions result;
    result.withAllFees = calculated.EffectiveRate;
    result.withoutFees = RateWith(loan, {});
    result.fees.reserve(loan.commissions.size());
    for (size_t j = 0; j < loan.commissions.size(); ++j) {
        CommissionList others = loan.commissions;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(j));
        FeeRateContribution fee;
        fee.total = FeeTotal(calculated, j);
        fee.rateWithout = RateWith(loan, std::move(others));
        if (fee.rateWithout.Computed()) fee.share = result.withAllFees - *fee.rateWithout.rate;
        result.fees.push_back(fee);
    }
    return result;
}

std::optional<size_t> LargestShare(const FeeRateContributions& contributions) {
    std::optional<size_t> largest;
    for (size_t j = 0; j < contributions.fees.size(); ++j) {
        const std::optional<double>& share = contributions.fees[j].share;
        if (share && (!largest || *share > *contributions.fees[*largest].share)) largest = j;
    }
    return largest;
}

}  // namespace vantrel
