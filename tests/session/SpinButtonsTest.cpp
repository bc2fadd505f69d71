/*
 * Checks the spin buttons of the typed fields: each test sets a field's text, spins it up or down,
 * and compares the text written back. Spin steps the number in the field, keeps it within a bound
 * and recalculates, and that read can throw ValidationError. The parameterised cases cover steps
 * and bounds. The fixed tests show how the price step depends on the entry mode and repayment
 * type, that an amount down payment steps by 1000, and that a zero price fails the read.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"

namespace vantrel::testing {
namespace {

struct SpinCase {
    const char* name;
    InputField field;
    std::string start;
    bool up;
    std::string expected;
};

// Lets gtest print a case in failure messages as name, start text, direction and expected text.
std::ostream& operator<<(std::ostream& out, const SpinCase& c) {
    return out << c.name << ": '" << c.start << "' " << (c.up ? "up" : "down") << " -> '"
               << c.expected << "'";
}

// Returns a reference to the field's text, so a test can both set the start value and read the
// result. Any field other than the three named maps to the rate text.
std::string& FieldText(LoanSession& session, InputField field) {
    switch (field) {
        case InputField::BaseValue:
            return session.form().baseValueText;
        case InputField::RelativeNumber:
            return session.form().relativeNumberText;
        case InputField::MaturityOfLoan:
            return session.form().maturityText;
        default:
            return session.form().rateText;
    }
}

class SpinTest : public SessionTest, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(SpinTest, StepsAndBoundsTheFieldText) {
    const SpinCase& c = GetParam();
    FieldText(session, c.field) = c.start;
    // The written-back text is checked whether or not the recalculation after the spin read it.
    try {
        session.Spin(c.field, c.up);
    } catch (const ValidationError&) {
        // A bound that lands on an invalid value (a price of 0) is still written back.
    }
    EXPECT_EQ(FieldText(session, c.field), c.expected);
}

// Steps are 1000 for price, 1 for percent, 1 for term and 0.1 for rate. Text that is not a number
// spins as if from zero ("abc" up gives 1000), while the term stays at least 1 ("xy" up gives 2,
// down gives 1). Rate 0.15 down would be 0.05, below the 0.1 minimum, so it becomes 0.1.
INSTANTIATE_TEST_SUITE_P(
    Spins, SpinTest,
    ::testing::Values(
        SpinCase{"PriceUp", InputField::BaseValue, "8000", true, "9000"},
        SpinCase{"PriceDownFrom500IsZero", InputField::BaseValue, "500", false, "0"},
        SpinCase{"PriceLettersStartFromZero", InputField::BaseValue, "abc", true, "1000"},
        SpinCase{"PercentUp", InputField::RelativeNumber, "10", true, "11"},
        SpinCase{"PercentDownFromZeroStaysZero", InputField::RelativeNumber, "0", false, "0"},
        SpinCase{"TermLettersUp", InputField::MaturityOfLoan, "xy", true, "2"},
        SpinCase{"TermLettersDown", InputField::MaturityOfLoan, "xy", false, "1"},
        SpinCase{"TermDownFromOneStaysOne", InputField::MaturityOfLoan, "1", false, "1"},
        SpinCase{"RateUp", InputField::LoanInterestRate, "16", true, "16.1"},
        SpinCase{"RateAtMinimumStays", InputField::LoanInterestRate, "0.1", false, "0.1"},
        SpinCase{"RateBelowMinimumBecomesMinimum", InputField::LoanInterestRate, "0.15", false,
                 "0.1"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The price step is 100 only while an annuity payment is typed. Changing to a differentiated
// repayment brings it back to 1000.
TEST_F(SessionTest, PriceSpinStepsBy100OnlyWhileAnAnnuityPaymentIsTyped) {
    session.Recalculate();
    EXPECT_EQ(session.form().SpinStep(InputField::BaseValue), 1000);
    session.SwitchToAnnuityValueInput();
    EXPECT_EQ(session.form().SpinStep(InputField::BaseValue), 100);
    session.ChangeRepaymentType(kDifferentiated);
    EXPECT_EQ(session.form().SpinStep(InputField::BaseValue), 1000);
}

TEST_F(SessionTest, DownPaymentSpinStepsBy1000ForAnAmount) {
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "0";
    session.Spin(InputField::RelativeNumber, true);
    EXPECT_EQ(session.form().relativeNumberText, "1000");
    // The spun text is also read into the inputs, showing that Spin recalculates.
    EXPECT_DOUBLE_EQ(session.state().inputs.InitialValue, 1000);
}

TEST_F(SessionTest, SpinRecalculatesAndAZeroPriceFailsTheRead) {
    session.form().baseValueText = "500";
    try {
        session.Spin(InputField::BaseValue, false);
        FAIL() << "a price of 0 must not read";
    } catch (const ValidationError& error) {
        EXPECT_EQ(error.field(), InputField::BaseValue);
        EXPECT_STREQ(error.what(), session.strings().TrStrBaseValueError.c_str());
    }
    // Spinning up from the "0" left by the failed read gives 1000, which reads again.
    session.Spin(InputField::BaseValue, true);
    EXPECT_DOUBLE_EQ(session.state().inputs.BaseValue, 1000);
}

}  // namespace
}  // namespace vantrel::testing
