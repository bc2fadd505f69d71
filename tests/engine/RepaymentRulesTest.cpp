/*
 * Tests each repayment rule on its own. A parameterised table runs one payment date of every rule
 * against the same balance and interest. It calls Pay for an ordinary row and Settle for the last
 * row, then reads the three amounts the rule writes into the row. Separate tests cover lowering a
 * payment or part in proportion to a smaller balance, and check that the annuity step in cents
 * matches the rounded step. A last test checks that the rule chosen from a loan's inputs sits at
 * the variant index equal to its repayment type.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "EngineTestSupport.h"
#include "engine/RepaymentRules.h"

namespace vantrel {
namespace {

// One payment date of each rule on the same balance and interest: 1000.00 owed before it,
// 10.00 interest. The amounts differ from rule to rule, and the last row closes every loan.
struct RuleCase {
    const char* name;
    RepaymentRule rule;
    bool last;
    double repayment;
    double loanRepayment;
    double balance;
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

constexpr double kBefore = 1000.00;
constexpr double kInterest = 10.00;

class RepaymentRuleTest : public testing::TestWithParam<RuleCase> {};

TEST_P(RepaymentRuleTest, SettlesThePaymentDate) {
    const RuleCase& c = GetParam();
    PaymentRow row;
    row.interest = kInterest;
    // std::visit calls the lambda with whichever rule the variant holds, so every alternative must
    // offer Pay and Settle taking the row and the balance before the date.
    std::visit(
        [&](const auto& rule) {
            if (c.last) {
                rule.Settle(row, kBefore);
            } else {
                rule.Pay(row, kBefore);
            }
        },
        c.rule);
    EXPECT_EQ(row.repayment, c.repayment);
    EXPECT_EQ(row.loan_repayment, c.loanRepayment);
    EXPECT_EQ(row.loan_balance, c.balance);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, RepaymentRuleTest,
    testing::Values(
        RuleCase{"AnnuityPaysThePaymentLessTheInterest", AnnuityRule(300.00), false, 290.00, 300.00,
                 710.00},
        RuleCase{"AnnuityRepaysNoMoreThanIsOwed", AnnuityRule(2000.00), false, 1000.00, 1010.00,
                 0.00},
        RuleCase{"AnnuityLastRowAddsWhatIsLeft", AnnuityRule(300.00), true, 1000.00, 1010.00, 0.00},
        RuleCase{"DifferentiatedPaysItsPart", DifferentiatedRule(1200.00, 4), false, 300.00, 310.00,
                 700.00},
        RuleCase{"DifferentiatedLastRowRepaysTheBalance", DifferentiatedRule(1200.00, 4), true,
                 1000.00, 1010.00, 0.00},
        RuleCase{"LumpSumAddsTheInterestToTheDebt", LumpSumRule(), false, 0.00, 0.00, 1010.00},
        RuleCase{"LumpSumLastRowRepaysTheBalance", LumpSumRule(), true, 1000.00, 1010.00, 0.00},
        RuleCase{"InterestOnlyPaysTheInterest", InterestOnlyRule(), false, 0.00, 10.00, 1000.00},
        RuleCase{"InterestOnlyLastRowRepaysTheBalance", InterestOnlyRule(), true, 1000.00, 1010.00,
                 0.00}),
    [](const testing::TestParamInfo<RuleCase>& tested) { return tested.param.name; });

// A lower payment keeps the current end: the payment (the principal part) falls in proportion
// to the balance, rounded to cents.
TEST(RepaymentRule, LowerPaymentFallsInProportionToTheBalance) {
    // 300.00 × 750.00 / 1000.00 = 225.00. The second call scales the current 225.00 by 1/3 to
    // 75.00, not the starting 300.00.
    AnnuityRule annuity(300.00);
    annuity.LowerInProportion(1000.00, 750.00);
    EXPECT_EQ(annuity.payment(), 225.00);
    annuity.LowerInProportion(3.00, 1.00);
    EXPECT_EQ(annuity.payment(), 75.00);

    DifferentiatedRule parts(1200.00, 4);
    parts.LowerInProportion(1200.00, 1000.00);
    EXPECT_EQ(parts.part(), 250.00);
    PaymentRow row;
    row.interest = kInterest;
    parts.Pay(row, kBefore);
    EXPECT_EQ(row.repayment, 250.00);
    // A part never falls to nothing, which would leave the whole balance to the last row.
    parts.LowerInProportion(1000.00, 0.01);
    // 250.00 × 0.01 / 1000.00 is 0.0025, which would round to 0.00. The expected value is one
    // cent.
    EXPECT_EQ(parts.part(), 0.01);
}

TEST(RepaymentRule, AnnuityInCentsPaysAsInRoundedSteps) {
    const AnnuityRule rule(8884.88);
    for (const auto& [before, interest] :
         {std::pair{100000.00, 1019.18}, {91134.30, 842.47}, {0.01, 0.00}, {8000.00, 75.34}}) {
        // Each balance is paid once through Pay on doubles and once through PayInCents on whole
        // cents. The 0.01 balance is smaller than the payment, so both paths must cap it.
        PaymentRow rounded;
        rounded.interest = interest;
        rule.Pay(rounded, before);
        PaymentRow cents;
        cents.interest = interest;
        double balanceCents = RoundMoneyInCents(before);
        AnnuityRule::PayInCents(cents, RoundMoneyInCents(rule.payment()),
                                RoundMoneyInCents(interest), balanceCents);
        EXPECT_EQ(cents, rounded) << "balance " << before;
        // balanceCents is read after the call, so PayInCents must leave the new balance in it, in
        // cents.
        EXPECT_EQ(balanceCents * kCent, rounded.loan_balance);
    }
}

TEST(RepaymentRule, OfALoanFollowsItsRepaymentType) {
    for (const uint8_t mode : {kAnnuity, kDifferentiated, kLumpSum, kInterestOnly}) {
        CalculationState state = test::ExampleLoan(mode);
        // The same payment is set for every type, so only the mode decides which alternative comes
        // back.
        state.inputs.AnnuityPayment = 8884.88;
        EXPECT_EQ(RepaymentRuleOf(state.inputs).index(), size_t{mode}) << "type " << int{mode};
    }
}

}  // namespace
}  // namespace vantrel
