// Ranking offers: the lowest cost of each figure, the cheapest offer by total paid and what the
// others pay more; and the figures of a calculated loan as the single-loan reports state them.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/Calculation.h"
#include "engine/EngineTestSupport.h"
#include "engine/OfferComparison.h"
#include "engine/PreconditionError.h"

namespace vantrel {
namespace {

// Builds figures for a 1000 loan whose first and last payments are equal. The total paid is 1000 +
// interest + fees, and the overpayment is interest + fees.
OfferFigures Offer(double firstPayment, double interest, double fees, double rate) {
    OfferFigures f;
    f.loanAmount = 1000;
    f.payments = {firstPayment, firstPayment};
    f.interest = interest;
    f.fees = fees;
    f.totalPaid = 1000 + interest + fees;
    f.overpayment = interest + fees;
    f.effectiveRate = rate;
    return f;
}

// One ranking case: the offers (nullopt for an offer without figures), the expected lowest marks
// per offer for three costs, the cheapest index, and each offer's excess over the cheapest.
struct RankingCase {
    const char* name;
    std::vector<std::optional<OfferFigures>> offers;
    std::vector<bool> lowestFees;
    std::vector<bool> lowestInterest;
    std::vector<bool> lowestRate;
    std::optional<size_t> cheapest;
    std::vector<std::optional<double>> excess;
};

class OfferRankingTest : public testing::TestWithParam<RankingCase> {};

TEST_P(OfferRankingTest, MarksTheLowestOfEachRowAndMeasuresFromTheCheapest) {
    const RankingCase& c = GetParam();
    const OfferRanking ranking = RankOffers(c.offers);
    for (size_t i = 0; i < c.offers.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ranking.IsLowest(OfferCost::Fees, i), c.lowestFees[i]);
        EXPECT_EQ(ranking.IsLowest(OfferCost::Interest, i), c.lowestInterest[i]);
        EXPECT_EQ(ranking.IsLowest(OfferCost::EffectiveRate, i), c.lowestRate[i]);
        // Excess is nullopt for an offer without figures and 0 for the cheapest.
        EXPECT_EQ(ranking.excess[i], c.excess[i]);
    }
    EXPECT_EQ(ranking.cheapest, c.cheapest);
}

// A lower fee but more interest can still cost more in total: each row is marked on its own,
// and the differences follow the total paid alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, OfferRankingTest,
    testing::Values(RankingCase{"OnlyTheFeeDiffers",
                                {Offer(90, 80, 100, 0.20), Offer(90, 80, 300, 0.28)},
                                {true, false},
                                {true, true},
                                {true, false},
                                0,
                                {0.0, 200.0}},
                    RankingCase{"LowerFeeMoreInterest",
                                {Offer(90, 150, 50, 0.25), Offer(88, 100, 60, 0.21)},
                                {true, false},
                                {false, true},
                                {false, true},
                                1,
                                {40.0, 0.0}},
                    RankingCase{"EqualTotalsMarkBothTheFirstIsCheapest",
                                {Offer(90, 100, 50, 0.2), Offer(90, 50, 100, 0.2)},
                                {true, false},
                                {false, true},
                                {true, true},
                                0,
                                {0.0, 0.0}},
                    RankingCase{"AnOfferWithoutFiguresTakesPartInNothing",
                                {std::nullopt, Offer(90, 80, 100, 0.2), Offer(95, 85, 105, 0.3)},
                                {false, true, false},
                                {false, true, false},
                                {false, true, false},
                                1,
                                {std::nullopt, 0.0, 10.0}},
                    RankingCase{"OneComputedIsCheapestButMarkedInNothing",
                                {Offer(90, 80, 100, 0.2), std::nullopt},
                                {false, false},
                                {false, false},
                                {false, false},
                                0,
                                {0.0, std::nullopt}},
                    RankingCase{"NoneComputed",
                                {std::nullopt, std::nullopt},
                                {false, false},
                                {false, false},
                                {false, false},
                                std::nullopt,
                                {std::nullopt, std::nullopt}}),
    [](const testing::TestParamInfo<RankingCase>& tested) { return tested.param.name; });

// Figures are read from a calculated 12-month loan with one fee of 300. The fees are the 300
// alone, and the overpayment is the interest plus that 300.
TEST(OfferFigures, AreTheTotalsOfTheLoanAndWhatItCostsAboveTheAmount) {
    CalculationState terms = test::ExampleLoan();
    terms.commissions = {test::FixedFee(300)};
    const CalculationState loan = Calculate(terms);
    const PaymentRow totals = ComputeTotals(loan.schedule);
    const OfferFigures figures = FiguresOfOffer(loan);
    EXPECT_EQ(figures.loanAmount, 100000.00);
    EXPECT_EQ(figures.months, 12);
    EXPECT_EQ(figures.lastPayment, MakeDate(2010, 1, 15));
    EXPECT_EQ(figures.payments.first, loan.inputs.AnnuityPayment);
    EXPECT_EQ(figures.payments.last, loan.inputs.AnnuityPayment);
    EXPECT_EQ(figures.interest, totals.interest);
    EXPECT_EQ(figures.fees, 300.00);
    EXPECT_EQ(figures.totalPaid, totals.outpayments);
    EXPECT_DOUBLE_EQ(figures.overpayment, totals.interest + 300.00);
    EXPECT_EQ(figures.effectiveRate, loan.EffectiveRate);
}

TEST(OfferFigures, TwoLoansDifferingOnlyInAFeeDifferByExactlyTheFee) {
    CalculationState cheap = test::ExampleLoan();
    cheap.commissions = {test::FixedFee(100)};
    CalculationState dear = cheap;
    dear.commissions = {test::FixedFee(350)};
    // The dearer offer comes first, so the cheapest index must point past it.
    const std::vector<std::optional<OfferFigures>> offers = {FiguresOfOffer(Calculate(dear)),
                                                             FiguresOfOffer(Calculate(cheap))};
    // Both loans have equal interest, so the fee alone separates them.
    EXPECT_EQ(offers[0]->interest, offers[1]->interest);
    const OfferRanking ranking = RankOffers(offers);
    EXPECT_EQ(ranking.cheapest, 1U);
    // The excess is 350 − 100 = 250.00.
    EXPECT_EQ(ranking.excess[0], 250.00);
    // Equal interest marks both offers as lowest on that row.
    EXPECT_TRUE(ranking.IsLowest(OfferCost::Interest, 0));
    EXPECT_TRUE(ranking.IsLowest(OfferCost::Interest, 1));
    // The higher fee makes offer 0's effective rate higher, so it is not marked.
    EXPECT_FALSE(ranking.IsLowest(OfferCost::EffectiveRate, 0));
}

TEST(OfferFigures, ALowerRateLowersInterestPaymentAndEffectiveRate) {
    CalculationState twelve = test::ExampleLoan();
    CalculationState ten = twelve;
    // Only the rate changes, from the example's 12 % to 10 %.
    ten.inputs.LoanInterestRate = 0.10;
    const std::vector<std::optional<OfferFigures>> offers = {FiguresOfOffer(Calculate(twelve)),
                                                             FiguresOfOffer(Calculate(ten))};
    const OfferRanking ranking = RankOffers(offers);
    for (const OfferCost cost : {OfferCost::FirstPayment, OfferCost::Interest, OfferCost::TotalPaid,
                                 OfferCost::EffectiveRate}) {
        EXPECT_FALSE(ranking.IsLowest(cost, 0));
        EXPECT_TRUE(ranking.IsLowest(cost, 1));
    }
    // No fees: both pay the lowest fees, and the difference is the interest alone.
    EXPECT_TRUE(ranking.IsLowest(OfferCost::Fees, 0));
    EXPECT_EQ(ranking.excess[0], offers[0]->interest - offers[1]->interest);
}

// The loan is not calculated, so it has no schedule and FiguresOfOffer throws PreconditionError.
TEST(OfferFigures, NeedTheSchedule) {
    EXPECT_THROW(FiguresOfOffer(test::ExampleLoan()), PreconditionError);
}

}  // namespace
}  // namespace vantrel
