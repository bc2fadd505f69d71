/*
 * Tests the whole calculation on the example loan: the effective rate in each of the four
 * disbursement modes, and how opening-day and financed fees raise it. It also checks the 360-month
 * limit and the refusals. Each refusal throws a CalculationError with its fault and leaves the
 * schedule and charges empty, even after an earlier success filled them. The ComputeTotals tests
 * check the totals row and its rounding of each addition. The SolveEffectiveRate tests check that
 * payments it cannot solve for raise EffectiveRateNotFound instead of returning a rate.
 */
#include <gtest/gtest.h>

#include <string>

#include "EngineTestSupport.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/LoanAmounts.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

using test::ExampleLoan;

// One disbursement mode with its expected rate in percent before rounding to two digits.
struct RateCase {
    const char* name;
    uint8_t mode;
    double percentBeforeRounding;
};

void PrintTo(const RateCase& c, std::ostream* out) {
    *out << "type " << int{c.mode} << ", expected " << c.percentBeforeRounding << " %";
}

class EffectiveRateTest : public testing::TestWithParam<RateCase> {};

TEST_P(EffectiveRateTest, ExampleLoanCostsAbout12Point68Percent) {
    const RateCase& c = GetParam();
    CalculationState state = ExampleLoan(c.mode);
    state = Calculate(state);
    // The near check tells the modes apart at the fourth decimal; the rounded check ties all four
    // to the same published 12.68.
    EXPECT_NEAR(state.EffectiveRate * 100, c.percentBeforeRounding, 0.00005);
    EXPECT_DOUBLE_EQ(RoundToDigits(state.EffectiveRate * 100, 2), 12.68);
}

// The lump-sum and interest-only modes come out 0.0002 lower than the other two, yet they still
// round to 12.68.
INSTANTIATE_TEST_SUITE_P(ExampleLoan, EffectiveRateTest,
                         testing::Values(RateCase{"Annuity", kAnnuity, 12.6827},
                                         RateCase{"Varied", kDifferentiated, 12.6827},
                                         RateCase{"FixedDate", kLumpSum, 12.6825},
                                         RateCase{"ProcentOnly", kInterestOnly, 12.6825}),
                         [](const testing::TestParamInfo<RateCase>& tested) {
                             return tested.param.name;
                         });

// A fixed fee with the default period is paid as an outpayment on row 0, the opening day. That
// raises the rate from 12.68 to 14.85.
TEST(Calculate, FeePaidOnTheOpeningDayRaisesTheEffectiveRate) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.commissions = {test::FixedFee(1000)};
    state = Calculate(state);
    EXPECT_DOUBLE_EQ(state.schedule[0].outpayments, 1000.00);
    EXPECT_DOUBLE_EQ(RoundToDigits(state.EffectiveRate * 100, 2), 14.85);
}

TEST(Calculate, FeeAddedToTheLoanRaisesTheEffectiveRate) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.commissions = {test::Financed(test::FixedFee(1000))};
    // DeriveLoanAmounts runs first so that the financed fee is already in CreditSize: 100000 +
    // 1000 = 101000, which is what the payment of 8973.73 is built on.
    DeriveLoanAmounts(state);
    state = Calculate(state);
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, 101000.00);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8973.73);
    EXPECT_DOUBLE_EQ(RoundToDigits(state.EffectiveRate * 100, 2), 14.82);
}

// The differentiated mode is used because the annuity mode refuses a zero rate, as a later test
// shows. A near check is used because the rate is solved numerically.
TEST(Calculate, ZeroRateLoanWithoutFeesCostsNothing) {
    CalculationState state = ExampleLoan(kDifferentiated);
    state.inputs.LoanInterestRate = 0;
    state = Calculate(state);
    EXPECT_NEAR(state.EffectiveRate, 0, 1e-9);
}

// 360 months give 361 rows, row 0 included, with the last one 30 years after 15 January 2009.
TEST(Calculate, ThreeHundredSixtyMonthsAreAccepted) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.MaturityOfLoan = 360;
    state = Calculate(state);
    EXPECT_EQ(state.schedule.size(), 361u);
    EXPECT_EQ(state.schedule[360].date, MakeDate(2039, 1, 15));
}

// One input that Calculate must refuse, with the fault it must report.
struct RefusalCase {
    const char* name;
    InitialMode initial;
    ValueMode value;
    double price;
    double downPayment;
    int months;
    CalculationFault fault;
};

void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << (c.initial == InitialMode::PercentInput ? "percent" : "amount") << " input, "
         << (c.value == ValueMode::BaseValueInput ? "price" : "payment") << " input, price "
         << c.price << ", down payment " << c.downPayment << ", " << c.months << " months";
}

class RefusalTest : public testing::TestWithParam<RefusalCase> {};

// A first successful run fills the schedule and charges. The failing CalculateInto then uses the
// same state as both input and output, so the test sees whether a refusal clears what was there.
TEST_P(RefusalTest, FailsWithItsFaultAndLeavesNoSchedule) {
    const RefusalCase& c = GetParam();
    CalculationState state = ExampleLoan(kAnnuity);
    // This fee has period 1, so the first run leaves a non-empty charges list, as asserted below.
    state.commissions = {test::FixedFee(10, 1)};
    state = Calculate(state);  // a schedule and charges from an earlier success
    ASSERT_FALSE(state.schedule.empty());
    ASSERT_FALSE(state.charges.empty());

    state.modes.initial = c.initial;
    state.modes.value = c.value;
    state.inputs.BaseValue = c.price;
    state.inputs.InitialValue = c.downPayment;
    state.inputs.MaturityOfLoan = c.months;
    try {
        CalculateInto(state, state);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.fault(), c.fault);
    }
    EXPECT_TRUE(state.schedule.empty());
    EXPECT_TRUE(state.charges.empty());
}

// PriceRoundedToZero shows that a price of 0 is refused even with a negative down payment.
// DownPaymentReportedBeforeTerm combines two faults and expects the down payment one, which fixes
// the order of the checks.
INSTANTIATE_TEST_SUITE_P(
    Refusals, RefusalTest,
    testing::Values(RefusalCase{"DownPaymentIsThePricePercent", InitialMode::PercentInput,
                                ValueMode::BaseValueInput, 100000, 100000, 12,
                                CalculationFault::DownPaymentNotBelowPrice},
                    RefusalCase{"DownPaymentIsThePricePercentPaymentInput",
                                InitialMode::PercentInput, ValueMode::AnnuityValueInput, 100000,
                                100000, 12, CalculationFault::DownPaymentNotBelowPrice},
                    RefusalCase{"DownPaymentAboveThePriceAmount", InitialMode::AmountInput,
                                ValueMode::BaseValueInput, 100000, 100000.01, 12,
                                CalculationFault::DownPaymentNotBelowPrice},
                    RefusalCase{"DownPaymentAboveThePricePaymentInput", InitialMode::AmountInput,
                                ValueMode::AnnuityValueInput, 100000, 120000, 12,
                                CalculationFault::DownPaymentNotBelowPrice},
                    RefusalCase{"PriceRoundedToZero", InitialMode::AmountInput,
                                ValueMode::BaseValueInput, 0, -5, 12,
                                CalculationFault::DownPaymentNotBelowPrice},
                    RefusalCase{"TermAbove360", InitialMode::PercentInput,
                                ValueMode::BaseValueInput, 100000, 0, 361,
                                CalculationFault::TermTooLong},
                    RefusalCase{"DownPaymentReportedBeforeTerm", InitialMode::PercentInput,
                                ValueMode::BaseValueInput, 100000, 100000, 361,
                                CalculationFault::DownPaymentNotBelowPrice}),
    [](const testing::TestParamInfo<RefusalCase>& tested) { return tested.param.name; });

// Same loan, but the annuity now gets a zero rate. This is an arithmetic fault, and it clears the
// rows of the earlier run just as a refusal does.
TEST(Calculate, ArithmeticFaultEmptiesTheScheduleAndSaysWhatWentWrong) {
    CalculationState state = ExampleLoan(kAnnuity);
    state = Calculate(state);
    state.inputs.LoanInterestRate = 0;
    try {
        CalculateInto(state, state);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.fault(), CalculationFault::ArithmeticFault);
        EXPECT_EQ(std::string(error.what()),
                  "The annuity payment cannot be computed at a zero interest rate.");
    }
    EXPECT_TRUE(state.schedule.empty());
    EXPECT_TRUE(state.charges.empty());
}

// The commission total of 1120.00 is the 1000 opening-day fee plus the fee of 10 in each of 12
// rows, as this test reads it. The outpayments are the loan repayments plus the commissions:
// 106589.16 + 1120.00 = 107709.16. An order of -1 marks the totals row.
TEST(ComputeTotals, SumsRowsOneToNAndTheOpeningDayFees) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.commissions = {test::FixedFee(1000), test::FixedFee(10, 1, 1)};
    state = Calculate(state);
    const PaymentRow totals = ComputeTotals(state.schedule);
    EXPECT_EQ(totals.order, -1);
    EXPECT_DOUBLE_EQ(totals.repayment, 100000.00);
    EXPECT_DOUBLE_EQ(totals.interest, 6589.16);
    EXPECT_DOUBLE_EQ(totals.loan_repayment, 106589.16);
    EXPECT_DOUBLE_EQ(totals.commission, 1120.00);
    EXPECT_DOUBLE_EQ(totals.outpayments, 107709.16);
    EXPECT_EQ(totals.loan_balance, 0);
}

// Checks every disbursement mode. With no fees, each total paid is just the loan repayment.
TEST(ComputeTotals, LoanWithoutFeesPaysOnlyTheLoan) {
    for (uint8_t mode : {kAnnuity, kDifferentiated, kLumpSum, kInterestOnly}) {
        CalculationState state = ExampleLoan(mode);
        state = Calculate(state);
        const PaymentRow totals = ComputeTotals(state.schedule);
        EXPECT_EQ(totals.commission, 0) << "type " << int{mode};
        EXPECT_EQ(totals.outpayments, totals.loan_repayment) << "type " << int{mode};
    }
}

TEST(ComputeTotals, RoundsTheRunningSumAfterEachAddition) {
    // Rows of 0.004: each addition rounds the running sum back to where it was, while the sum
    // of all rows rounded once would come to a cent or two.
    PaymentSchedule rows(4);
    rows[0].commission = 0.004;
    for (int k = 1; k <= 3; ++k) {
        rows[k].interest = 0.004;
        rows[k].outpayments = 0.004;
    }
    // Row 0 feeds only the commission and outpayment sums, so the interest sum comes from rows 1
    // to 3 alone.
    const PaymentRow totals = ComputeTotals(rows);
    EXPECT_EQ(totals.interest, 0.00);  // once: 0.012 -> 0.01
    // The opening fee starts the sum: 0.004 + 0.004 -> 0.01, which later rows leave alone.
    EXPECT_EQ(totals.outpayments, 0.01);  // once: 0.016 -> 0.02
    // Even an empty schedule gives a row marked with order -1.
    EXPECT_EQ(ComputeTotals({}).order, -1);
}

TEST(SolveEffectiveRate, PaymentsThatDoNotDependOnTheRateCannotBeSolved) {
    CalculationState state = ExampleLoan(kAnnuity);
    state = Calculate(state);
    // Only row 0's flows remain. With every later payment zero, nothing depends on the discount
    // rate, so no rate can balance the flows.
    for (size_t k = 1; k < state.schedule.size(); ++k) state.schedule[k].outpayments = 0;
    try {
        SolveEffectiveRate(state);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.fault(), CalculationFault::EffectiveRateNotFound);
        EXPECT_EQ(std::string(error.what()),
                  "The effective interest rate could not be determined.");
    }
}

// Nearly nothing received for the payments: the discount factor would have to fall towards 0,
// which the bounded iteration does not reach; an error, not a made-up rate.
TEST(SolveEffectiveRate, RateOutOfReachIsReportedNotReturned) {
    CalculationState state = ExampleLoan(kAnnuity);
    state = Calculate(state);
    // The payments stay those of a 100000 loan while almost nothing is received.
    state.inputs.CreditSize = 1e-250;
    try {
        SolveEffectiveRate(state);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(error.fault(), CalculationFault::EffectiveRateNotFound);
        EXPECT_EQ(std::string(error.what()),
                  "The effective interest rate could not be determined.");
    }
}

}  // namespace
}  // namespace vantrel
