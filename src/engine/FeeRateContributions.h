#pragma once

#include <optional>
#include <vector>

#include "engine/CalculationError.h"
#include "model/LoanState.h"

namespace vantrel {

// The effective annual rate of one variant of a loan, or why it could not be computed.
struct RateOutcome {
    std::optional<double> rate;  // a fraction; empty when the variant has no rate
    CalculationFault fault = CalculationFault::EffectiveRateNotFound;  // when `rate` is empty

    bool Computed() const { return rate.has_value(); }
};

// What one fee adds to the effective rate of its loan.
struct FeeRateContribution {
    double total = 0;  // the fee over the whole loan, its financed first charge included
    // The effective rate of the loan without this fee.
    RateOutcome rateWithout;
    // The rate with all fees minus `rateWithout`, as a fraction (0.0123 is 1.23 percentage
    // points); empty when the loan without the fee has no rate.
    std::optional<double> share;
};

// What each fee of a loan adds to its effective rate. The rate is not additive: the shares of
// several fees need not add up to `withAllFees - withoutFees`.
struct FeeRateContributions {
    double withAllFees = 0;                 // the loan's own effective rate
    RateOutcome withoutFees;                // the base line: the loan with no fees at all
    std::vector<FeeRateContribution> fees;  // in the loan's fee order
};

// The total of fee `feeIndex` of the calculated `loan`: its first charge when it is financed
// into the loan amount, and every charge the schedule carries.
double FeeTotal(const CalculationState& loan, size_t feeIndex);

// The contributions of the fees of `loan`, which stays as it is: the loan is calculated again
// with all its fees, without any, and once without each fee. A variant that cannot be calculated
// carries its fault; the loan itself failing throws as Calculate does.
FeeRateContributions ContributionsOf(const CalculationState& loan);

// The fee that adds most to the effective rate: the first of equal shares, none when no fee has
// a share.
std::optional<size_t> LargestShare(const FeeRateContributions& contributions);

}  // namespace vantrel
