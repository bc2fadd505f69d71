#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/EarlyRepayment.h"
#include "model/LoanState.h"

namespace vantrel {

// At most this many offers are compared side by side.
inline constexpr size_t kMaxComparedOffers = 4;

// The figures of one calculated loan as the single-loan reports show them.
struct OfferFigures {
    double loanAmount = 0;  // CreditSize: financed fees included
    int32_t months = 0;     // the agreed term
    Date lastPayment;
    RegularPayments payments;
    double interest = 0;
    double fees = 0;
    double totalPaid = 0;
    double overpayment = 0;    // totalPaid minus loanAmount
    double effectiveRate = 0;  // a fraction
};

// The figures of `loan`, which must carry its schedule (PreconditionError otherwise); a figure
// that is not finite is a CalculationError.
OfferFigures FiguresOfOffer(const CalculationState& loan);

// The figures in which a lower value is the cheaper offer.
enum class OfferCost : uint8_t {
    FirstPayment,
    Interest,
    Fees,
    TotalPaid,
    Overpayment,
    EffectiveRate,
};
inline constexpr size_t kOfferCostCount = 6;

double CostOf(const OfferFigures& figures, OfferCost cost);

// The offers ranked: for every cost the offers with its lowest value (ties all marked), the
// cheapest offer by total paid and what each offer pays more than it. Offers without figures
// (not computed) take part in nothing. An offer computed alone has nothing to be lower than:
// it is the cheapest, but no value of it is marked.
struct OfferRanking {
    std::array<std::vector<bool>, kOfferCostCount> lowest;
    std::optional<size_t> cheapest;             // the first of equal totals
    std::vector<std::optional<double>> excess;  // totalPaid minus the cheapest's, to the cent
    bool compared = false;                      // two offers or more have figures

    bool IsLowest(OfferCost cost, size_t offer) const {
        return lowest[static_cast<size_t>(cost)][offer];
    }
    // The cheapest offer, marked as such once there are offers to compare.
    bool IsMarkedCheapest(size_t offer) const { return compared && cheapest == offer; }
};

OfferRanking RankOffers(std::span<const std::optional<OfferFigures>> offers);

}  // namespace vantrel
