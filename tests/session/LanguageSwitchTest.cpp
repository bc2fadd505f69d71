/*
 * Checks that ApplyLanguage changes only words: the three input modes, the typed texts and the
 * calculation's result stay the same across several languages. One test goes through the payment,
 * amount and years modes; the other keeps the default price, percent and months modes.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"

namespace vantrel::testing {
namespace {

// A switch of language changes words only: whatever the user chose and typed stays.
TEST_F(SessionTest, LanguageSwitchesKeepEveryModeAndText) {
    // The value switch waits while the calculation fails, so the loan is calculated before
    // switching.
    session.Recalculate();
    session.SwitchToAnnuityValueInput();
    session.SwitchToAmountInput();
    session.SwitchToYearsInput();
    session.form().baseValueText = "700";
    session.form().relativeNumberText = "1500";
    session.form().maturityText = "2";
    session.form().rateText = "12.5";
    session.Recalculate();
    // All field texts are compared together as one value.
    const LoanForm::Fields typed = session.form().fields();
    const InputModes modes = session.modes();
    ASSERT_EQ(modes.value, ValueMode::AnnuityValueInput);

    for (const char* language : {"de", "ru", "en"}) {
        SCOPED_TRACE(language);
        session.ApplyLanguage(language);
        EXPECT_EQ(session.modes().value, modes.value);
        EXPECT_EQ(session.modes().initial, modes.initial);
        EXPECT_EQ(session.modes().time, modes.time);
        EXPECT_EQ(session.form().fields(), typed);
        EXPECT_TRUE(session.form().ValueButtonsVisible());
        EXPECT_TRUE(session.CalculationSucceeded());
        // The 700 typed in payment mode is still the input after each switch.
        EXPECT_DOUBLE_EQ(session.state().inputs.AnnuityPayment, 700);
    }
}

TEST_F(SessionTest, LanguageSwitchesKeepPriceInputAndMonths) {
    session.form().baseValueText = "9000";
    session.form().maturityText = "18";
    session.Recalculate();
    const LoanForm::Fields typed = session.form().fields();
    for (const char* language : {"de", "ru"}) {
        SCOPED_TRACE(language);
        session.ApplyLanguage(language);
        EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
        EXPECT_EQ(session.modes().initial, InitialMode::PercentInput);
        EXPECT_EQ(session.modes().time, TimeMode::MonthsInput);
        EXPECT_EQ(session.form().fields(), typed);
    }
}

}  // namespace
}  // namespace vantrel::testing
