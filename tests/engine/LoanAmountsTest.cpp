/*
 * Checks how DeriveLoanAmounts turns the price and the entered down payment into the down payment
 * amount, its fraction of the price, and the loan amount. The down payment may be entered as an
 * amount or as a fraction, and financed fees are added to the loan. Each case fills only the input
 * its mode reads, runs the derivation, and compares the three results.
 */
#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/LoanAmounts.h"

namespace vantrel {
namespace {

struct AmountsCase {
    const char* name;
    InitialMode mode;
    double price;
    // The value is a fraction (0.20 means 20 %) in PercentInput mode and an amount otherwise.
    double entered;  // percent / 100 or amount, by the mode
    double financedFee;
    double initialValue;
    double relativeNumber;
    double creditSize;
};

void PrintTo(const AmountsCase& c, std::ostream* out) {
    *out << (c.mode == InitialMode::PercentInput ? "percent " : "amount ") << c.entered
         << " of price " << c.price << ", financed fee " << c.financedFee << ": expected "
         << c.initialValue << " / " << c.relativeNumber << " / " << c.creditSize;
}

class DeriveLoanAmountsTest : public testing::TestWithParam<AmountsCase> {};

TEST_P(DeriveLoanAmountsTest, FormsTheDownPaymentAndTheLoanAmount) {
    const AmountsCase& c = GetParam();
    CalculationState state;
    state.modes.initial = c.mode;
    state.inputs.BaseValue = c.price;
    state.inputs.MaturityOfLoan = 12;
    // Only the field for the chosen mode is filled, so the other mode's input stays at its
    // default.
    if (c.mode == InitialMode::PercentInput) {
        state.inputs.EnteredRelativeNumber = c.entered;
    } else {
        state.inputs.EnteredInitialValue = c.entered;
    }
    // A zero fee means the case has no commissions at all.
    if (c.financedFee != 0) state.commissions = {test::Financed(test::FixedFee(c.financedFee))};
    DeriveLoanAmounts(state);
    EXPECT_DOUBLE_EQ(state.inputs.InitialValue, c.initialValue);
    EXPECT_DOUBLE_EQ(state.inputs.RelativeNumber, c.relativeNumber);
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, c.creditSize);
}

// For an amount of 1234.56 on a price of 8000, the fraction 0.15432 is kept as 0.1543, yet the
// loan uses the entered amount: 6765.44. Entering that 0.1543 as a fraction gives back 1234.40 and
// a loan of 6765.60. A negative down payment raises the loan above the price.
INSTANTIATE_TEST_SUITE_P(
    Inputs, DeriveLoanAmountsTest,
    testing::Values(AmountsCase{"AmountOnPrice8000", InitialMode::AmountInput, 8000, 1000, 0, 1000,
                                0.125, 7000},
                    AmountsCase{"AmountRoundsTheFraction", InitialMode::AmountInput, 8000, 1234.56,
                                0, 1234.56, 0.1543, 6765.44},
                    AmountsCase{"PercentBackFromTheFraction", InitialMode::PercentInput, 8000,
                                0.1543, 0, 1234.40, 0.1543, 6765.60},
                    AmountsCase{"TwentyPercent", InitialMode::PercentInput, 125000, 0.20, 0, 25000,
                                0.20, 100000},
                    AmountsCase{"NegativePercentRaisesTheLoan", InitialMode::PercentInput, 8000,
                                -0.10, 0, -800, -0.10, 8800},
                    AmountsCase{"NoDownPayment", InitialMode::PercentInput, 8000, 0, 0, 0, 0, 8000},
                    AmountsCase{"FinancedFeeAdded", InitialMode::PercentInput, 125000, 0.20, 1000,
                                25000, 0.20, 101000}),
    [](const testing::TestParamInfo<AmountsCase>& tested) { return tested.param.name; });

TEST(DeriveLoanAmounts, FinancedPercentageOfThePriceFollowsThePrice) {
    CalculationState state;
    state.inputs.BaseValue = 123456.80;
    state.inputs.EnteredRelativeNumber = 0.20;
    state.inputs.MaturityOfLoan = 12;
    state.commissions = {test::Financed(test::PercentFee(1, 3, 0, 0, 500, 2000))};
    DeriveLoanAmounts(state);
    // 20 % of 123456.80 is 24691.36, leaving 98765.44.
    EXPECT_DOUBLE_EQ(state.inputs.InitialValue, 24691.36);
    // The financed fee is 1 % of the price, 1234.568, rounded to 1234.57. That lies inside the 500
    // to 2000 limits, so it is added unchanged.
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, 98765.44 + 1234.57);
}

}  // namespace
}  // namespace vantrel
