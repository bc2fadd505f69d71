/*
 * Checks BuildSchedule from start to finish. It compares worked rows of the 100000.00 / 12 % /
 * 12-month example for all four repayment types, and checks the annuity payment written back into
 * the inputs. It also checks the errors on a zero annuity rate and on overflow, and that
 * rebuilding a reused state equals a fresh build. Invariants are checked for every type over a
 * range of terms, rates and start days. A term of n months always gives n + 1 rows, with row 0
 * holding the disbursement.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "EngineTestSupport.h"
#include "engine/CalculationError.h"
#include "engine/Schedule.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

using test::ExampleLoan;

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();  // not stated, not checked

// One row of a worked example on the 100000.00 / 12 % / 12 months loan.
struct ExampleRow {
    const char* name;
    uint8_t mode;
    int row;
    double repayment;
    double interest;
    double loanRepayment;
    double loanBalance;
};

void PrintTo(const ExampleRow& c, std::ostream* out) {
    *out << "type " << int{c.mode} << ", row " << c.row << ": repayment " << c.repayment
         << ", interest " << c.interest << ", loan_repayment " << c.loanRepayment
         << ", loan_balance " << c.loanBalance;
}

class WorkedExampleTest : public testing::TestWithParam<ExampleRow> {};

// kAny is NaN, and NaN compares unequal to everything, so such fields are skipped rather than
// compared. EXPECT_DOUBLE_EQ allows a few ulps, so sums of rounded cents still match.
void ExpectMoney(double actual, double expected, const char* field) {
    if (!std::isnan(expected)) {
        EXPECT_DOUBLE_EQ(actual, expected) << field;
    }
}

TEST_P(WorkedExampleTest, RowMatches) {
    const ExampleRow& c = GetParam();
    CalculationState state = ExampleLoan(c.mode);
    BuildSchedule(state);
    // Twelve monthly rows plus row 0, so c.row indexes the payment number directly.
    ASSERT_EQ(state.schedule.size(), 13u);
    const PaymentRow& row = state.schedule[c.row];
    ExpectMoney(row.repayment, c.repayment, "repayment");
    ExpectMoney(row.interest, c.interest, "interest");
    ExpectMoney(row.loan_repayment, c.loanRepayment, "loan_repayment");
    ExpectMoney(row.loan_balance, c.loanBalance, "loan_balance");
}

// Interest follows the days of each period. 100000.00 × 0.12 × 31/365 = 1019.18, × 28/365 =
// 920.55, and × 30/365 = 986.30. Annuity row 1 repays 8884.88 - 1019.18 = 7865.70 and leaves
// 92134.30. The last annuity row pays only the remaining 8766.14 plus 89.34 of interest.
// Differentiated repays 100000/12 = 8333.33 and leaves 100000.00 - 11 × 8333.33 = 8333.37 for row
// 12. Lump sum adds interest to the debt, so row 2's 929.93 is charged on 101019.18.
INSTANTIATE_TEST_SUITE_P(
    ExampleLoan, WorkedExampleTest,
    testing::Values(
        ExampleRow{"AnnuityRow1", kAnnuity, 1, 7865.70, 1019.18, 8884.88, 92134.30},
        ExampleRow{"AnnuityRow2", kAnnuity, 2, 8036.74, 848.14, 8884.88, kAny},
        ExampleRow{"AnnuityRow11", kAnnuity, 11, kAny, kAny, 8884.88, 8766.14},
        ExampleRow{"AnnuityRow12", kAnnuity, 12, 8766.14, 89.34, 8855.48, 0},
        ExampleRow{"VariedRow1", kDifferentiated, 1, 8333.33, 1019.18, 9352.51, kAny},
        ExampleRow{"VariedRow11", kDifferentiated, 11, 8333.33, kAny, kAny, 8333.37},
        ExampleRow{"VariedRow12", kDifferentiated, 12, 8333.37, 84.93, 8418.30, 0},
        ExampleRow{"FixedDateRow1", kLumpSum, 1, 0, 1019.18, 0, 101019.18},
        ExampleRow{"FixedDateRow2", kLumpSum, 2, 0, 929.93, 0, kAny},
        ExampleRow{"FixedDateRow11", kLumpSum, 11, 0, kAny, 0, 111545.61},
        ExampleRow{"FixedDateRow12", kLumpSum, 12, 111545.61, 1136.85, 112682.46, 0},
        ExampleRow{"ProcentOnlyJanuary", kInterestOnly, 1, 0, 1019.18, 1019.18, 100000.00},
        ExampleRow{"ProcentOnlyFebruary", kInterestOnly, 2, 0, 920.55, 920.55, 100000.00},
        ExampleRow{"ProcentOnlyApril", kInterestOnly, 4, 0, 986.30, 986.30, 100000.00},
        ExampleRow{"ProcentOnlyLast", kInterestOnly, 12, 100000.00, 1019.18, 101019.18, 0}),
    [](const testing::TestParamInfo<ExampleRow>& tested) { return tested.param.name; });

TEST(BuildAnnuitySchedule, WritesTheFormulaPayment) {
    CalculationState state = ExampleLoan(kAnnuity);
    BuildSchedule(state);
    // The last of the 13 rows falls twelve months after the credit date.
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 8884.88);
    EXPECT_EQ(state.schedule[12].date, MakeDate(2010, 1, 15));
}

TEST(BuildAnnuitySchedule, OnePaymentIsTheLoanPlusTheActualInterest) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.MaturityOfLoan = 1;
    BuildSchedule(state);
    ASSERT_EQ(state.schedule.size(), 2u);
    // The formula gives 101000.00; the 31 days of January bear 1019.18.
    EXPECT_DOUBLE_EQ(state.schedule[1].interest, 1019.18);
    EXPECT_DOUBLE_EQ(state.schedule[1].repayment, 100000.00);
    EXPECT_DOUBLE_EQ(state.schedule[1].loan_repayment, 101019.18);
    // The written-back payment is what the single row actually costs, not the formula's value.
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 101019.18);
}

TEST(BuildAnnuitySchedule, ZeroRateIsAnArithmeticFaultWithAPlainMessage) {
    CalculationState state = ExampleLoan(kAnnuity);
    state.inputs.LoanInterestRate = 0;
    try {
        BuildSchedule(state);
        FAIL() << "no error";
    } catch (const CalculationError& error) {
        EXPECT_EQ(std::string(error.what()),
                  "The annuity payment cannot be computed at a zero interest rate.");
    }
}

// Only the annuity formula needs a nonzero rate. The other types must still repay exactly the
// loan, adding up to 100000.00 within float error.
TEST(BuildSchedule, OtherTypesWorkWithAZeroRateAndBearNoInterest) {
    for (uint8_t mode : {kDifferentiated, kLumpSum, kInterestOnly}) {
        CalculationState state = ExampleLoan(mode);
        state.inputs.LoanInterestRate = 0;
        BuildSchedule(state);
        double repaid = 0;
        for (const PaymentRow& row : state.schedule) {
            EXPECT_EQ(row.interest, 0) << "type " << int{mode};
            repaid += row.repayment;
        }
        EXPECT_NEAR(repaid, 100000.00, 1e-6) << "type " << int{mode};
    }
}

TEST(BuildSchedule, OverflowIsAnArithmeticFault) {
    CalculationState state = ExampleLoan(kLumpSum);
    // A 1e300 balance at this rate leaves the range of double, and the build must turn that into a
    // CalculationError.
    state.inputs.CreditSize = 1e300;
    state.inputs.LoanInterestRate = 1e10;
    EXPECT_THROW(BuildSchedule(state), CalculationError);
}

TEST(BuildSchedule, RebuildingWithAShorterTermLeavesNothingOfTheFormerRows) {
    CalculationState fresh = ExampleLoan(kAnnuity);
    fresh.inputs.MaturityOfLoan = 5;
    fresh.commissions = {test::FixedFee(10, 1, 1)};
    BuildSchedule(fresh);

    CalculationState reused = ExampleLoan(kLumpSum);
    reused.inputs.MaturityOfLoan = 24;
    reused.commissions = {test::FixedFee(99, 1, 0), test::FixedFee(7, 2, 1)};
    BuildSchedule(reused);
    // Every row of the former 24-month build is filled with junk. Any row or value that survives
    // the rebuild would then break the equality with the fresh build.
    for (PaymentRow& row : reused.schedule) {
        row = {77, Date{5}, 1.5, 2.5, 3.5, 4.5, 5.5, 6.5};
    }
    reused.inputs.LoanDisbursementMode = kAnnuity;
    reused.inputs.MaturityOfLoan = 5;
    reused.commissions = fresh.commissions;
    BuildSchedule(reused);

    ASSERT_EQ(reused.schedule.size(), 6u);
    // The two former fees must leave nothing behind; only the one fee of the new commissions
    // stays.
    ASSERT_EQ(reused.charges.size(), 1u);
    EXPECT_EQ(reused.charges, fresh.charges);
    EXPECT_EQ(reused.schedule, fresh.schedule);
}

struct LoanCase {
    const char* name;
    double creditSize;
    int months;
    double rate;
    Date start;
};

void PrintTo(const LoanCase& c, std::ostream* out) {
    *out << c.creditSize << " at " << c.rate << " for " << c.months << " months from "
         << DateText(c.start);
}

class ScheduleInvariantsTest : public testing::TestWithParam<LoanCase> {};

// What every schedule of every type must satisfy.
TEST_P(ScheduleInvariantsTest, HoldForEveryRepaymentType) {
    const LoanCase& c = GetParam();
    for (uint8_t mode : {kAnnuity, kDifferentiated, kLumpSum, kInterestOnly}) {
        SCOPED_TRACE("type " + std::to_string(mode));
        CalculationState state;
        state.inputs.BaseValue = c.creditSize;
        state.inputs.CreditSize = c.creditSize;
        state.inputs.MaturityOfLoan = c.months;
        state.inputs.LoanInterestRate = c.rate;
        state.inputs.LoanDisbursementMode = mode;
        state.inputs.CreditDate = c.start;
        // Fees are attached so that commission takes part in the outpayments check.
        state.commissions = {test::FixedFee(50, 0, 0), test::PercentFee(0.1, 1, 1, 1)};
        BuildSchedule(state);
        const PaymentSchedule& rows = state.schedule;
        ASSERT_EQ(rows.size(), static_cast<size_t>(c.months) + 1);
        EXPECT_EQ(rows[0].date, c.start);
        EXPECT_EQ(rows[0].repayment, 0);
        EXPECT_EQ(rows[0].interest, 0);
        EXPECT_EQ(rows[0].loan_repayment, 0);
        EXPECT_EQ(rows[0].loan_balance, c.creditSize);
        // Row 0 repays nothing, so anything paid on the opening day is commission only.
        EXPECT_EQ(rows[0].outpayments, rows[0].commission);
        EXPECT_EQ(rows[c.months].loan_balance, 0);
        for (int k = 1; k <= c.months; ++k) {
            const PaymentRow& row = rows[k];
            ASSERT_EQ(row.order, k);
            ASSERT_EQ(row.date, AddMonths(c.start, k));
            ASSERT_GE(row.loan_balance, 0) << "row " << k;
            ASSERT_GE(row.loan_repayment, 0) << "row " << k;
            // A lump-sum loan adds interest to the debt on every row but the last, so those rows
            // pay nothing. Every other row pays principal plus interest, rounded to cents.
            const bool interestAddedToDebt = mode == kLumpSum && k < c.months;
            ASSERT_EQ(row.loan_repayment,
                      interestAddedToDebt ? 0 : RoundMoney(row.repayment + row.interest))
                << "row " << k;
            ASSERT_EQ(row.outpayments, RoundMoney(row.loan_repayment + row.commission))
                << "row " << k;
        }
    }
}

// The cases cover a single month, starts on the 31st and on a leap day, which need AddMonths to
// clamp to shorter months, and 360-month terms. They also cover a 50.00 loan over 360 months and a
// rate close to zero.
INSTANTIATE_TEST_SUITE_P(
    Loans, ScheduleInvariantsTest,
    testing::Values(LoanCase{"Example", 100000.00, 12, 0.12, MakeDate(2009, 1, 15)},
                    LoanCase{"OneMonth", 8000.00, 1, 0.16, MakeDate(2024, 12, 31)},
                    LoanCase{"FromThe31st", 8000.00, 25, 0.16, MakeDate(2009, 1, 31)},
                    LoanCase{"FromLeapDay", 250000.00, 120, 0.075, MakeDate(2008, 2, 29)},
                    LoanCase{"ThirtyYears", 200000.00, 360, 0.09, MakeDate(2026, 2, 15)},
                    LoanCase{"ThirtyYearsHighRate", 100000.00, 360, 0.28, MakeDate(2026, 2, 15)},
                    LoanCase{"TinyLoanLongTerm", 50.00, 360, 0.05, MakeDate(2026, 3, 1)},
                    LoanCase{"SmallRate", 5000.00, 60, 0.0001, MakeDate(2030, 7, 31)}),
    [](const testing::TestParamInfo<LoanCase>& tested) { return tested.param.name; });

// A loan so small that the rounded principal part times the term exceeds it: the part never
// exceeds what is owed, so no balance goes below zero and the last row repays the rest.
TEST(BuildDifferentiatedSchedule, SmallLoanNeverOwesLessThanNothing) {
    // 50.00 / 360 = 0.1389 rounds to 0.14, and 360 × 0.14 = 50.40. After 357 rows only 0.02 is
    // left, so the later rows must repay less than the part.
    CalculationState state = ExampleLoan(kDifferentiated);
    state.inputs.CreditSize = 50.00;
    state.inputs.MaturityOfLoan = 360;
    BuildSchedule(state);
    double repaid = 0;
    for (const PaymentRow& row : state.schedule) {
        EXPECT_GE(row.loan_balance, 0);
        EXPECT_GE(row.repayment, 0);
        repaid += row.repayment;
    }
    EXPECT_NEAR(repaid, 50.00, 1e-9);
    EXPECT_DOUBLE_EQ(state.schedule[1].repayment, 0.14);
}

}  // namespace
}  // namespace vantrel
