#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "engine/Calculation.h"
#include "engine/EngineTestSupport.h"
#include "engine/FeeCharges.h"
#include "engine/FeeRateContributions.h"

namespace vantrel {
namespace {

using test::ExampleLoan;
using test::Financed;
using test::FixedFee;
using test::PercentFee;

double RateOf(CalculationState loan) {
    return Calculate(loan).EffectiveRate;
}

CalculationState WithFees(CalculationState loan, CommissionList fees) {
    loan.commissions = std::move(fees);
    return loan;
}

// Worked by hand: 1000.00 at 0 % repaid in one sum after 365 days, with a fee of 100.00 paid
// with it. The borrower gets 1000.00 and pays back 1100.00 a year later: 10 % a year, all of
// it the fee's.
TEST(FeeRateContributionsTest, OneFeeAccountsForTheWholeDifference) {
    CalculationState loan = ExampleLoan(kLumpSum);
    loan.inputs.BaseValue = 1000.00;
    loan.inputs.CreditSize = 1000.00;
    loan.inputs.LoanInterestRate = 0;
    loan.commissions = {FixedFee(100.00, kFeeOnce, kFeeBeforePeriodEnd)};

    const FeeRateContributions c = ContributionsOf(loan);
    EXPECT_NEAR(c.withAllFees, 0.10, 1e-9);
    ASSERT_TRUE(c.withoutFees.Computed());
    EXPECT_NEAR(*c.withoutFees.rate, 0.0, 1e-9);
    ASSERT_EQ(c.fees.size(), 1u);
    EXPECT_DOUBLE_EQ(c.fees[0].total, 100.00);
    ASSERT_TRUE(c.fees[0].share.has_value());
    EXPECT_EQ(*c.fees[0].share, c.withAllFees - *c.withoutFees.rate);
}

struct FeeLoan {
    const char* name;
    uint8_t mode;
    CommissionList fees;
    std::vector<double> totals;  // what each fee costs over the loan
};

// The example loan (100000.00 at 12 % for 12 months) with fees that tell the rules apart: a
// financed fee raises the loan amount and so the interest, a percentage of the balance falls
// with it, several fees each leave the others in place.
const FeeLoan kLoans[] = {
    {"fixed once", kAnnuity, {FixedFee(1000.00)}, {1000.00}},
    {"fixed once financed", kAnnuity, {Financed(FixedFee(1000.00))}, {1000.00}},
    {"monthly fixed", kDifferentiated, {FixedFee(50.00, kFeeMonthly)}, {600.00}},
    {"percent of price financed", kAnnuity, {Financed(PercentFee(2.0, kFeeOfPrice))}, {2000.00}},
    {"monthly percent of balance", kAnnuity, {PercentFee(0.1, kFeeOfBalance, kFeeMonthly)}, {}},
    {"several",
     kAnnuity,
     {Financed(FixedFee(500.00)), PercentFee(0.1, kFeeOfBalance, kFeeMonthly),
      FixedFee(30.00, kFeeQuarterly, kFeeBeforePeriodEnd)},
     {500.00, -1, 120.00}},
};

class FeeRateLoans : public testing::TestWithParam<FeeLoan> {};

TEST_P(FeeRateLoans, EachFeeIsTheLoanWithItLessTheLoanWithoutIt) {
    const FeeLoan& p = GetParam();
    const CalculationState loan = WithFees(ExampleLoan(p.mode), p.fees);
    const CalculationState before = loan;

    const FeeRateContributions c = ContributionsOf(loan);

    EXPECT_EQ(loan.commissions, before.commissions);
    EXPECT_EQ(loan.inputs.CreditSize, before.inputs.CreditSize);
    EXPECT_EQ(c.withAllFees, RateOf(loan));
    ASSERT_TRUE(c.withoutFees.Computed());
    EXPECT_EQ(*c.withoutFees.rate, RateOf(WithFees(loan, {})));
    EXPECT_GT(c.withAllFees, *c.withoutFees.rate);
    ASSERT_EQ(c.fees.size(), p.fees.size());
    const CalculationState calculated = Calculate(loan);
    const PaymentRow totals = ComputeTotals(calculated.schedule);
    double sumOfTotals = 0;
    for (size_t j = 0; j < p.fees.size(); ++j) {
        SCOPED_TRACE(j);
        CommissionList others = p.fees;
        others.erase(others.begin() + static_cast<std::ptrdiff_t>(j));
        const FeeRateContribution& fee = c.fees[j];
        ASSERT_TRUE(fee.rateWithout.Computed());
        EXPECT_EQ(*fee.rateWithout.rate, RateOf(WithFees(loan, others)));
        ASSERT_TRUE(fee.share.has_value());
        EXPECT_EQ(*fee.share, c.withAllFees - *fee.rateWithout.rate);
        EXPECT_GT(*fee.share, 0);
        if (j < p.totals.size() && p.totals[j] >= 0) {
            EXPECT_DOUBLE_EQ(fee.total, p.totals[j]);
        }
        sumOfTotals += fee.total;
    }
    // The fees' totals are what the schedule charges plus what was financed.
    EXPECT_NEAR(sumOfTotals, totals.commission + FinancedCommissionSum(calculated), 0.005);
    if (p.fees.size() == 1) {
        EXPECT_EQ(*c.fees[0].share, c.withAllFees - *c.withoutFees.rate);
    }
}

INSTANTIATE_TEST_SUITE_P(Loans, FeeRateLoans, testing::ValuesIn(kLoans),
                         [](const testing::TestParamInfo<FeeLoan>& param) {
                             std::string name = param.param.name;
                             for (char& ch : name) {
                                 if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

// Removing every fee one after another ends at the base line, and the loan keeps its rate
// changes in every variant.
TEST(FeeRateContributionsTest, WithoutEveryFeeIsTheBaseLineWithTheRateChanges) {
    CalculationState loan = WithFees(ExampleLoan(), {FixedFee(700.00), Financed(FixedFee(300.00)),
                                                     FixedFee(20.00, kFeeMonthly)});
    loan.rateChanges = {{.date = MakeDate(2009, 6, 1), .rate = 0.18}};

    const FeeRateContributions c = ContributionsOf(loan);
    ASSERT_TRUE(c.withoutFees.Computed());
    EXPECT_EQ(*c.withoutFees.rate, RateOf(WithFees(loan, {})));
    CalculationState noChanges = WithFees(loan, {});
    noChanges.rateChanges.clear();
    EXPECT_GT(*c.withoutFees.rate, RateOf(noChanges) + 0.01);

    CalculationState fewer = loan;
    while (!fewer.commissions.empty()) {
        fewer.commissions.pop_back();
        const FeeRateContributions next = ContributionsOf(fewer);
        ASSERT_TRUE(next.withoutFees.Computed());
        EXPECT_EQ(*next.withoutFees.rate, *c.withoutFees.rate);
    }
    EXPECT_EQ(ContributionsOf(fewer).withAllFees, *c.withoutFees.rate);
    EXPECT_TRUE(ContributionsOf(fewer).fees.empty());
}

// The fee that costs most is found by its share; fees without a share take no part, and the
// first of equal shares is the one named.
TEST(FeeRateContributionsTest, LargestShareIsTheFirstOfTheLargestComputedShares) {
    const auto withShares = [](std::vector<std::optional<double>> shares) {
        FeeRateContributions c;
        for (const auto& share : shares)
            c.fees.push_back({.total = 1, .rateWithout = {}, .share = share});
        return c;
    };
    struct Case {
        std::vector<std::optional<double>> shares;
        std::optional<size_t> largest;
    };
    const std::vector<Case> cases = {
        {{}, std::nullopt},
        {{std::nullopt, std::nullopt}, std::nullopt},
        {{0.002, 0.031, 0.004}, 1},
        {{std::nullopt, -0.001}, 1},
        {{0.01, std::nullopt, 0.01}, 0},
        {{-0.002, -0.001}, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(LargestShare(withShares(c.shares)), c.largest);
}

}  // namespace
}  // namespace vantrel
