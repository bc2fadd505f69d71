// Interest on actual days can repay a long annuity loan before its last month. The principal
// part of a row never exceeds what is owed, so such a loan carries zero rows to its end instead
// of a negative balance, a negative last payment and a negative effective rate.

#include <gtest/gtest.h>

#include <cmath>

#include "EngineTestSupport.h"
#include "engine/Calculation.h"

namespace vantrel {
namespace {

struct LongLoanCase {
    const char* name;
    double rate;
    int firstZeroRow;  // the row that settles the loan
};

void PrintTo(const LongLoanCase& c, std::ostream* out) {
    *out << "100000.00 at " << c.rate << " for 360 months from 2026-02-15, repaid on row "
         << c.firstZeroRow;
}

class EarlyRepaymentTest : public testing::TestWithParam<LongLoanCase> {};

TEST_P(EarlyRepaymentTest, LoanRepaidEarlyCarriesZeroRowsAndAPlausibleRate) {
    const LongLoanCase& c = GetParam();
    CalculationState state = test::ExampleLoan(kAnnuity);
    state.inputs.MaturityOfLoan = 360;
    state.inputs.LoanInterestRate = c.rate;
    state.inputs.CreditDate = MakeDate(2026, 2, 15);
    state = Calculate(state);

    const PaymentSchedule& rows = state.schedule;
    ASSERT_EQ(rows.size(), 361u);
    double repaid = 0;
    for (int k = 1; k <= 360; ++k) {
        const PaymentRow& row = rows[k];
        ASSERT_GE(row.loan_balance, 0) << "row " << k;
        ASSERT_GE(row.loan_repayment, 0) << "row " << k;
        ASSERT_GE(row.outpayments, 0) << "row " << k;
        ASSERT_LE(row.loan_repayment, state.inputs.AnnuityPayment) << "row " << k;
        repaid += row.repayment;
        if (k < c.firstZeroRow) {
            ASSERT_GT(row.loan_balance, 0) << "row " << k;
            ASSERT_EQ(row.loan_repayment, state.inputs.AnnuityPayment) << "row " << k;
        } else if (k > c.firstZeroRow) {
            ASSERT_EQ(row.repayment, 0) << "row " << k;
            ASSERT_EQ(row.interest, 0) << "row " << k;
            ASSERT_EQ(row.loan_repayment, 0) << "row " << k;
            ASSERT_EQ(row.loan_balance, 0) << "row " << k;
        }
    }
    const PaymentRow& settling = rows[c.firstZeroRow];
    EXPECT_EQ(settling.loan_balance, 0);
    EXPECT_GT(settling.loan_repayment, 0);
    EXPECT_NEAR(repaid, 100000.00, 1e-6);

    // Monthly compounding of the nominal rate, give or take the day counts.
    const double nominalEffective = std::pow(1 + c.rate / 12, 12) - 1;
    EXPECT_GT(state.EffectiveRate, 0);
    EXPECT_NEAR(state.EffectiveRate, nominalEffective, 0.005);
}

INSTANTIATE_TEST_SUITE_P(ThirtyYearsFrom15February2026, EarlyRepaymentTest,
                         testing::Values(LongLoanCase{"FifteenPercent", 0.15, 357},
                                         LongLoanCase{"TwentyPercent", 0.20, 346},
                                         LongLoanCase{"TwentyEightPercent", 0.28, 290}),
                         [](const testing::TestParamInfo<LongLoanCase>& tested) {
                             return tested.param.name;
                         });

TEST(EarlyRepayment, RowThatSettlesTheLoanPaysTheRestAndItsInterest) {
    CalculationState state = test::ExampleLoan(kAnnuity);
    state.inputs.MaturityOfLoan = 360;
    state.inputs.LoanInterestRate = 0.15;
    state.inputs.CreditDate = MakeDate(2026, 2, 15);
    state = Calculate(state);
    EXPECT_DOUBLE_EQ(state.inputs.AnnuityPayment, 1264.44);
    EXPECT_DOUBLE_EQ(state.schedule[356].loan_balance, 415.35);
    EXPECT_DOUBLE_EQ(state.schedule[357].repayment, 415.35);
    EXPECT_DOUBLE_EQ(state.schedule[357].interest, 5.29);
    EXPECT_DOUBLE_EQ(state.schedule[357].loan_repayment, 420.64);
    EXPECT_EQ(state.schedule[360].loan_repayment, 0);
}

}  // namespace
}  // namespace vantrel
