/*
 * Tests how the loan form's input modes change what is typed and calculated: the down payment as a
 * percent or an amount, the term in months or years, and the value as the price or the annuity
 * payment. Each test types texts into session.form(), calls Recalculate, then a switch, and checks
 * the modes and the rewritten text. The fixture's price text is 8000, and the expected numbers
 * below derive from it. The captions, currency names and language are also checked against the
 * modes.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "model/NumberText.h"

namespace vantrel::testing {
namespace {

// 1000 of 8000 gives the fraction 0.125 and leaves 7000 to borrow; switching to percent then shows
// 12.5.
TEST_F(SessionTest, AmountDownPaymentDerivesTheFraction) {
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "1000";
    session.Recalculate();
    EXPECT_DOUBLE_EQ(session.state().inputs.RelativeNumber, 0.125);
    EXPECT_DOUBLE_EQ(session.state().inputs.InitialValue, 1000);
    EXPECT_DOUBLE_EQ(session.state().inputs.CreditSize, 7000);
    session.SwitchToPercentInput();
    EXPECT_EQ(session.form().relativeNumberText, "12.5");
    EXPECT_EQ(session.modes().initial, InitialMode::PercentInput);
}

// 1234.56 of 8000 is 15.432 percent, shown as 15.43. Switching back gives 8000 × 0.1543 = 1234.4,
// so each switch works from the rounded text and 0.16 is lost.
TEST_F(SessionTest, SwitchingTheDownPaymentBackAndForthGoesThroughRounding) {
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "1234.56";
    session.Recalculate();
    session.SwitchToPercentInput();
    EXPECT_EQ(session.form().relativeNumberText, "15.43");
    session.SwitchToAmountInput();
    EXPECT_EQ(session.form().relativeNumberText, "1234.4");
}

// 13 months is shown as 2 years, rounded up, and the loan becomes 24 months, so switching back
// shows 24 rather than 13.
TEST_F(SessionTest, TermSwitchesRoundUpToWholeYears) {
    session.form().maturityText = "13";
    session.Recalculate();
    session.SwitchToYearsInput();
    EXPECT_EQ(session.form().maturityText, "2");
    EXPECT_EQ(session.state().inputs.MaturityOfLoan, 24);
    session.SwitchToMonthsInput();
    EXPECT_EQ(session.form().maturityText, "24");
}

// In payment mode the field shows the calculated payment written with a point, and the caption
// names the payment; switching back shows the price 8000 again.
TEST_F(SessionTest, ValueSwitchesShowTheOtherQuantity) {
    session.Recalculate();
    const double payment = session.state().inputs.AnnuityPayment;
    session.SwitchToAnnuityValueInput();
    EXPECT_EQ(session.modes().value, ValueMode::AnnuityValueInput);
    EXPECT_EQ(session.form().baseValueText, FormatGeneral(payment, "."));
    EXPECT_EQ(session.form().BaseValueCaption(), "Annuity payment size: (USD):");
    session.SwitchToBaseValueInput();
    EXPECT_EQ(session.form().baseValueText, "8000");
}

// A 100 percent down payment makes the calculation fail; the down payment and value switches then
// change no mode, while the term switch still runs.
TEST_F(SessionTest, ValueAndDownPaymentSwitchesWaitWhileTheCalculationFails) {
    session.form().relativeNumberText = "100";
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    session.SwitchToAmountInput();
    session.SwitchToAnnuityValueInput();
    EXPECT_EQ(session.modes().initial, InitialMode::PercentInput);
    EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
    session.SwitchToYearsInput();  // the term switches always run
    EXPECT_EQ(session.modes().time, TimeMode::YearsInput);
}

// Leaving the annuity type puts the value back in price mode, hides the value buttons and shows
// the price.
TEST_F(SessionTest, LeavingTheAnnuityTypeReturnsToPriceInput) {
    session.Recalculate();
    session.SwitchToAnnuityValueInput();
    session.ChangeRepaymentType(kDifferentiated);
    EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
    EXPECT_FALSE(session.form().ValueButtonsVisible());
    EXPECT_EQ(session.form().baseValueText, "8000");
    EXPECT_EQ(session.form().RepaymentTypeHint(), session.strings().TrStrVariedModeName);
}

// With currencyIndex -1 no currency is selected, and the caption drops its currency part.
TEST_F(SessionTest, CaptionsFollowModesAndCurrency) {
    EXPECT_EQ(session.form().BaseValueCaption(), "Purchase price (USD):");
    EXPECT_EQ(session.form().RelativeNumberCaption(), "Down payment (%):");
    EXPECT_EQ(session.form().MaturityCaption(), "Loan term (months):");
    session.form().SetInitialMode(InitialMode::AmountInput);
    EXPECT_EQ(session.form().RelativeNumberCaption(), "Down payment: (USD):");
    session.form().currencyIndex = -1;
    EXPECT_EQ(session.form().BaseValueCaption(), "Purchase price:");
}

// An unknown language falls back to English with code EN; the currency chosen by the lower-case
// "eur" and the repayment type both stay.
TEST_F(SessionTest, LanguageSwitchKeepsCurrencyAndType) {
    ASSERT_TRUE(session.form().SelectCurrency("eur"));
    session.ChangeRepaymentType(kInterestOnly);
    session.ApplyLanguage("xx");  // no tables: English
    EXPECT_EQ(session.languageCode(), "EN");
    EXPECT_EQ(session.CurrencyCode(), "EUR");
    EXPECT_EQ(session.form().repaymentTypeIndex, kInterestOnly);
}

// The names are read when first asked for: every way of asking sees the current language's.
TEST_F(SessionTest, CurrencyNamesFollowTheLanguage) {
    // Each way of asking (the form's name, the currency list and the result document) must give
    // the current language's name; the variants document must show no Dollar name at all.
    ASSERT_TRUE(session.form().SelectCurrency("USD"));
    session.ApplyLanguage("de");
    EXPECT_EQ(session.form().CurrencyName(), "USD - US-Dollar");
    session.ApplyLanguage("en");
    EXPECT_EQ(session.form().currencies().front().name, "USD - US Dollar");
    session.ApplyLanguage("de");
    EXPECT_NE(session.Document(Report::Result).find("value=\"USD - US-Dollar\""),
              std::string::npos);
    EXPECT_EQ(session.Document(Report::Variants).find("Dollar"), std::string::npos);
}

// The typed payment stays the input; the price solved from it is the same after the switch.
TEST_F(SessionTest, LanguageSwitchInPaymentInputKeepsThePayment) {
    session.form().SetValueMode(ValueMode::AnnuityValueInput);
    session.form().baseValueText = "700";
    session.Recalculate();
    const double price = session.state().inputs.BaseValue;
    session.ApplyLanguage("en");
    EXPECT_EQ(session.modes().value, ValueMode::AnnuityValueInput);
    EXPECT_EQ(session.form().baseValueText, "700");
    EXPECT_DOUBLE_EQ(session.state().inputs.BaseValue, price);
}

// Building the variants document must leave the inputs, the solved price and the schedule length
// as they were.
TEST_F(SessionTest, VariantsLeaveTheUsersLoanAsItWas) {
    session.form().SetValueMode(ValueMode::AnnuityValueInput);
    session.form().baseValueText = "700";
    session.Recalculate();
    const LoanInputs before = session.state().inputs;
    const size_t rows = session.state().schedule.size();
    session.Document(Report::Variants);
    EXPECT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.state().inputs.MaturityOfLoan, before.MaturityOfLoan);
    EXPECT_DOUBLE_EQ(session.state().inputs.BaseValue, before.BaseValue);
    EXPECT_DOUBLE_EQ(session.state().inputs.AnnuityPayment, before.AnnuityPayment);
    EXPECT_EQ(session.state().schedule.size(), rows);
}

}  // namespace
}  // namespace vantrel::testing
