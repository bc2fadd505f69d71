/*
 * Turns a calculated loan into the figures a comparison shows, then ranks several offers' figures
 * against each other. FiguresOfOffer reads the schedule's totals line and regular payments and
 * refuses any figure that is not finite. CostOf picks one figure per cost. RankOffers marks, for
 * each cost, the offers holding the lowest value, picks the cheapest offer by total paid, and
 * gives each offer's excess over it.
 */
#include "engine/OfferComparison.h"

#include <algorithm>
#include <cmath>

#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/PreconditionError.h"
#include "model/Rounding.h"

namespace vantrel {

OfferFigures FiguresOfOffer(const CalculationState& loan) {
    // Row 0 is the opening day, so a schedule with fewer than two rows has no payment and no last
    // date.
    if (loan.schedule.size() < 2) throw PreconditionError("The offer has no schedule.");
    // The same totals line and regular payments as the result and early-repayment pages.
    const PaymentRow totals = ComputeTotals(loan.schedule);
    OfferFigures figures;
    figures.loanAmount = loan.inputs.CreditSize;
    figures.months = loan.inputs.MaturityOfLoan;
    figures.lastPayment = loan.schedule.back().date;
    figures.payments = RegularPaymentsOf(loan);
    figures.interest = totals.interest;
    figures.fees = totals.commission;
    figures.totalPaid = totals.outpayments;
    // For example, a total paid of 215000 on a loan amount of 172000 gives an overpayment of
    // 43000.
    figures.overpayment = RoundMoney(totals.outpayments - loan.inputs.CreditSize);
    figures.effectiveRate = loan.EffectiveRate;
    for (const double value :
         {figures.loanAmount, figures.payments.first, figures.payments.last, figures.interest,
          figures.fees, figures.totalPaid, figures.overpayment, figures.effectiveRate}) {
        if (!std::isfinite(value)) {
            throw CalculationError(CalculationFault::ArithmeticFault,
                                   "A figure of the offer is not a finite number.");
        }
    }
    return figures;
}

double CostOf(const OfferFigures& figures, OfferCost cost) {
    switch (cost) {
        case OfferCost::FirstPayment:
            return figures.payments.first;
        case OfferCost::Interest:
            return figures.interest;
        case OfferCost::Fees:
            return figures.fees;
        case OfferCost::TotalPaid:
            return figures.totalPaid;
        case OfferCost::Overpayment:
            return figures.overpayment;
        case OfferCost::EffectiveRate:
            break;
    }
    return figures.effectiveRate;
}

OfferRanking RankOffers(std::span<const std::optional<OfferFigures>> offers) {
    OfferRanking ranking;
    // count_if tests each optional through its bool conversion, so `compared` needs at least two
    // offers that have figures.
    ranking.compared =
        std::count_if(offers.begin(), offers.end(), [](const auto& offer) { return offer; }) > 1;
    for (size_t c = 0; c < kOfferCostCount; ++c) {
        const auto cost = static_cast<OfferCost>(c);
        std::optional<double> lowest;
        for (const auto& offer : offers) {
            if (offer && (!lowest || CostOf(*offer, cost) < *lowest)) lowest = CostOf(*offer, cost);
        }
        ranking.lowest[c].resize(offers.size(), false);
        for (size_t i = 0; i < offers.size(); ++i) {
            // `compared` implies that some offer has figures, so *lowest is set whenever it is
            // read. Exact equality marks ties: two first payments of 1234.56 are both marked.
            ranking.lowest[c][i] =
                ranking.compared && offers[i] && CostOf(*offers[i], cost) == *lowest;
        }
    }
    for (size_t i = 0; i < offers.size(); ++i) {
        // The strict < keeps the first of equal totals.
        if (offers[i] &&
            (!ranking.cheapest || offers[i]->totalPaid < offers[*ranking.cheapest]->totalPaid)) {
            ranking.cheapest = i;
        }
    }
    ranking.excess.resize(offers.size());
    for (size_t i = 0; i < offers.size(); ++i) {
        if (offers[i]) {
            // `cheapest` is set here because offers[i] has figures. Totals of 215000 and 212500.40
            // give excesses of 2499.60 and 0.
            ranking.excess[i] =
                RoundMoney(offers[i]->totalPaid - offers[*ranking.cheapest]->totalPaid);
        }
    }
    return ranking;
}

}  // namespace vantrel
