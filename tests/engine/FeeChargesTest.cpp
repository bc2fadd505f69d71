/*
 * Checks how fees turn into charges on a schedule: which rows a fee is charged on for each period
 * and due point, how a short last period is prorated, how a percentage fee takes its base and its
 * minimum and maximum, and how financed fees raise the loan instead of being charged. Most tests
 * build an example loan, set its fees and term, and call BuildSchedule. They then read two
 * results: state.charges, with one list per fee and one entry per row, and the commission column
 * of state.schedule, which sums those lists row by row.
 */
#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "engine/FeeCharges.h"
#include "engine/LoanAmounts.h"
#include "engine/Schedule.h"

namespace vantrel {
namespace {

using test::ExampleLoan;
using test::FixedFee;
using test::PercentFee;

// Period codes 0 to 4 map to 0, 1, 3, 6 and 12 months, in that order.
TEST(CommissionPeriodMonths, MapsEveryPeriod) {
    const int expected[] = {0, 1, 3, 6, 12};
    for (int period = 0; period <= 4; ++period) {
        EXPECT_EQ(CommissionPeriodMonths(FixedFee(1, period)), expected[period])
            << "PaymentPeriod " << period;
    }
}

// A loan of n months with one fee, scheduled.
CalculationState ScheduleWithFee(const TCommission& fee, int months) {
    // The term is set after ExampleLoan and before BuildSchedule, so the schedule has months + 1
    // rows.
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.MaturityOfLoan = months;
    state.commissions = {fee};
    BuildSchedule(state);
    return state;
}

// One row-placement case: a fee, a term, and the only rows expected to carry a nonzero charge.
struct ChargeRowsCase {
    const char* name;
    TCommission fee;
    int months;
    // Listed rows take the given amount, so an empty list expects zeros on all months + 1 rows.
    std::vector<std::pair<int, double>> charges;  // row, amount; every other row is 0
};

// Lets a failing case print its fee settings and term instead of raw bytes.
void PrintTo(const ChargeRowsCase& c, std::ostream* out) {
    *out << "PaymentPeriod " << c.fee.PaymentPeriod << ", PaymentBind " << c.fee.PaymentBind
         << ", ShortLastPeriod " << c.fee.ShortLastPeriod << ", AbsValue " << c.fee.AbsValue
         << ", n = " << c.months;
}

class ChargeRowsTest : public testing::TestWithParam<ChargeRowsCase> {};

TEST_P(ChargeRowsTest, ChargesOnTheExpectedRowsOnly) {
    const ChargeRowsCase& c = GetParam();
    const CalculationState state = ScheduleWithFee(c.fee, c.months);
    // A single fee gives exactly one charge list.
    ASSERT_EQ(state.charges.size(), 1u);
    // Row 0 is the opening row, so a term of n months gives n + 1 entries.
    std::vector<double> expected(static_cast<size_t>(c.months) + 1, 0.0);
    for (const auto& [row, amount] : c.charges) expected[row] = amount;
    ASSERT_EQ(state.charges[0].size(), expected.size());
    for (size_t r = 0; r < expected.size(); ++r) {
        EXPECT_DOUBLE_EQ(state.charges[0][r], expected[r]) << "row " << r;
        // With one fee, the row's commission column must equal that fee's own charge.
        EXPECT_DOUBLE_EQ(state.schedule[r].commission, expected[r]) << "row " << r;
    }
}

// Worked proration: a quarterly 300 fee on a 10-month loan charged at the start falls on rows 0,
// 3, 6 and 9. The period from row 9 covers 1 of 3 months, so with a short last period it costs
// 100. Charged at the end, it falls on rows 3, 6, 9 and 10, and row 10 closes the same one-month
// period. A yearly 1200 fee on 6 months gives 6/12 of 1200, which is 600. A half-yearly 100 fee on
// 7 months gives 100 × 1/6 = 16.666…, rounded to 16.67. A financed monthly fee loses only its
// row-0 charge to the loan.
INSTANTIATE_TEST_SUITE_P(
    Periods, ChargeRowsTest,
    testing::Values(
        ChargeRowsCase{
            "QuarterlyAtStart", FixedFee(300, 2, 0), 10, {{0, 300}, {3, 300}, {6, 300}, {9, 300}}},
        ChargeRowsCase{"QuarterlyAtStartShortLast",
                       test::ShortLast(FixedFee(300, 2, 0)),
                       10,
                       {{0, 300}, {3, 300}, {6, 300}, {9, 100}}},
        ChargeRowsCase{
            "QuarterlyAtEnd", FixedFee(300, 2, 1), 10, {{3, 300}, {6, 300}, {9, 300}, {10, 300}}},
        ChargeRowsCase{"QuarterlyAtEndShortLast",
                       test::ShortLast(FixedFee(300, 2, 1)),
                       10,
                       {{3, 300}, {6, 300}, {9, 300}, {10, 100}}},
        ChargeRowsCase{
            "YearlyShortLastOnSixMonths", test::ShortLast(FixedFee(1200, 4, 0)), 6, {{0, 600}}},
        ChargeRowsCase{"HalfYearlyThirdsRounded",
                       test::ShortLast(FixedFee(100, 3, 0)),
                       7,
                       {{0, 100}, {6, 16.67}}},
        ChargeRowsCase{
            "MonthlyAtStart", FixedFee(10, 1, 0), 4, {{0, 10}, {1, 10}, {2, 10}, {3, 10}}},
        ChargeRowsCase{"MonthlyAtEnd", FixedFee(10, 1, 1), 4, {{1, 10}, {2, 10}, {3, 10}, {4, 10}}},
        ChargeRowsCase{"SingleAtStart", FixedFee(1000, 0, 0), 12, {{0, 1000}}},
        ChargeRowsCase{"SingleAtEnd", FixedFee(1000, 0, 1), 12, {{12, 1000}}},
        ChargeRowsCase{"SingleFinancedIsOnNoRow", test::Financed(FixedFee(1000, 0, 0)), 12, {}},
        ChargeRowsCase{"MonthlyFinancedFirstChargeInLoan",
                       test::Financed(FixedFee(10, 1, 0)),
                       3,
                       {{1, 10}, {2, 10}}}),
    [](const testing::TestParamInfo<ChargeRowsCase>& tested) { return tested.param.name; });

// 0.5 % of the principal balance, monthly, due at the end of each month, at least 100.00.
TEST(ChargeCommissions, BalanceFeeWithMinimumOnTheExampleLoan) {
    // The fee is taken on each row's balance and then raised to the minimum of 100. Rows 11 and 12
    // fall below it (87.39 and 43.83) and are raised. Row 0 carries nothing because the fee is due
    // at the end of each month.
    const CalculationState state = ScheduleWithFee(PercentFee(0.5, 1, 1, 1, /*minimum=*/100), 12);
    const std::vector<double>& charges = state.charges[0];
    EXPECT_EQ(charges[0], 0);
    EXPECT_DOUBLE_EQ(charges[1], 500.00);
    EXPECT_DOUBLE_EQ(charges[2], 460.67);
    EXPECT_DOUBLE_EQ(charges[3], 420.49);
    EXPECT_DOUBLE_EQ(charges[10], 130.49);
    EXPECT_DOUBLE_EQ(charges[11], 100.00);  // 87.39 raised to the minimum
    EXPECT_DOUBLE_EQ(charges[12], 100.00);  // 43.83 raised to the minimum
    // Row 1 pays the annuity payment of 8884.88 plus the 500.00 fee.
    EXPECT_DOUBLE_EQ(state.schedule[1].outpayments, 8884.88 + 500.00);
}

TEST(CommissionCharge, TakesItsBaseFromTheLoanThePaymentOrThePrice) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.BaseValue = 125000.00;
    BuildSchedule(state);
    // 1 % of the 100000 loan amount is 1000.00.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, PercentFee(1, 0), 0), 1000.00);    // loan amount
    EXPECT_DOUBLE_EQ(CommissionCharge(state, PercentFee(1, 1, 1), 1), 921.34);  // balance row 1
    EXPECT_DOUBLE_EQ(CommissionCharge(state, PercentFee(1, 2, 1), 11), 88.55);  // payment row 12
    // 1 % of the 125000 price is 1250.00.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, PercentFee(1, 3), 0), 1250.00);    // price
    // The sixth argument caps 1250.00 at 900.00.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, PercentFee(1, 3, 0, 0, 0, 900), 0), 900.00);
    // The fifth argument raises 1250.00 to a minimum of 2000.00, and a sixth argument of 0 sets no
    // cap.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, PercentFee(1, 3, 0, 0, 2000, 0), 0), 2000.00);
    // A fixed fee is charged at its own amount whatever row it falls on.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, FixedFee(12.34), 0), 12.34);
}

// Proration comes after the limits, so a prorated charge may fall below the minimum.
TEST(CommissionCharge, ProratesAfterTheLimits) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.MaturityOfLoan = 13;
    BuildSchedule(state);
    const TCommission fee = test::ShortLast(PercentFee(0.01, 0, 4, 0, /*minimum=*/120));
    // 0.01 % of 100000 is 10.00, raised to the minimum of 120.00 on the first full year.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, fee, 0), 120.00);
    // On a 13-month term, the year starting at row 12 covers 1 of 12 months, so the raised 120.00
    // becomes 120 / 12 = 10.00.
    EXPECT_DOUBLE_EQ(CommissionCharge(state, fee, 12), 10.00);
}

// Only financed fees that fall due at the start count. The percentage of the price is 1250, inside
// its 500 to 2000 limits. The short-last yearly 1200 counts as 6/12 of it, which is 600. With
// fixedAmountsOnly the percentage is left out, giving 1600.
TEST(FinancedCommissionSum, CountsFirstChargesAddedToTheLoan) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.BaseValue = 125000.00;
    state.commissions = {
        test::Financed(FixedFee(1000)),                      // counted
        test::Financed(PercentFee(1, 3, 0, 0, 500, 2000)),   // 1 % of the price: 1250
        test::Financed(test::ShortLast(FixedFee(1200, 4))),  // first year cut to 6 months
        FixedFee(300),                                       // paid, not financed
        test::Financed(FixedFee(77, 1, 1)),                  // due at the end: not financed
    };
    // The term is set before the sums because the short-last yearly fee is prorated by it.
    state.inputs.MaturityOfLoan = 6;
    EXPECT_DOUBLE_EQ(FinancedCommissionSum(state), 1000 + 1250 + 600);
    EXPECT_DOUBLE_EQ(FinancedCommissionSum(state, /*fixedAmountsOnly=*/true), 1000 + 600);
}

TEST(ChargeCommissions, FinancedSingleFeeRaisesTheLoanAndIsChargedOnNoRow) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.commissions = {test::Financed(FixedFee(1000))};
    DeriveLoanAmounts(state);
    // DeriveLoanAmounts adds the financed 1000 to the 100000 loan.
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, 101000.00);
    BuildSchedule(state);
    EXPECT_EQ(state.schedule[0].commission, 0);
    // The financed fee appears on none of the 13 rows, since it is paid through the loan.
    EXPECT_EQ(state.charges[0], std::vector<double>(13, 0.0));
    // The annuity payment is worked out on the raised 101000.
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8973.73);
}

// A percentage of the loan amount, balance or payment has no value before the schedule
// exists; a file may still mark such a fee as financed. It is charged like any other fee.
TEST(ChargeCommissions, FinancedPercentageOfTheBalanceIsChargedNotFinanced) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.commissions = {test::Financed(PercentFee(1, 1, 1, 0))};
    DeriveLoanAmounts(state);
    // The loan amount is left at 100000 because this fee is not added to it.
    EXPECT_DOUBLE_EQ(state.inputs.CreditSize, 100000.00);
    BuildSchedule(state);
    // Instead the fee is charged on row 0 as 1 % of 100000.
    EXPECT_DOUBLE_EQ(state.charges[0][0], 1000.00);
    EXPECT_DOUBLE_EQ(state.schedule[0].commission, 1000.00);
}

TEST(ChargeCommissions, WithoutFeesEveryCommissionIsZeroAndThereAreNoCharges) {
    CalculationState state = ExampleLoan(kDifferentiated);
    BuildSchedule(state);
    // No fees gives an empty charges vector, not lists of zeros.
    EXPECT_TRUE(state.charges.empty());
    for (const PaymentRow& row : state.schedule) EXPECT_EQ(row.commission, 0);
}

TEST(ChargeCommissions, SumsTheFeesOfARowAndKeepsEachFeesOwnList) {
    CalculationState state = ExampleLoan(kAnnuity);
    // The three fees are a single 100 due at the start, a monthly 20.5 due at the start, and a
    // quarterly 3 due at the end.
    state.commissions = {FixedFee(100), FixedFee(20.5, 1, 0), FixedFee(3, 2, 1)};
    BuildSchedule(state);
    ASSERT_EQ(state.charges.size(), 3u);
    // On row 0, 100 + 20.5 = 120.50. With no loan payment on that row, outpayments are the fees
    // alone.
    EXPECT_DOUBLE_EQ(state.schedule[0].commission, 120.50);
    EXPECT_DOUBLE_EQ(state.schedule[0].outpayments, 120.50);
    // Row 3 carries the monthly 20.5 and the first quarterly 3, giving 23.50.
    EXPECT_DOUBLE_EQ(state.schedule[3].commission, 23.50);
    // Row 12 carries only the quarterly 3, because the monthly fee due at the start stops at row
    // 11.
    EXPECT_DOUBLE_EQ(state.schedule[12].commission, 3.00);
    EXPECT_DOUBLE_EQ(state.charges[1][3], 20.50);
    EXPECT_DOUBLE_EQ(state.charges[2][3], 3.00);
}

}  // namespace
}  // namespace vantrel
