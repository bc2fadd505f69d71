#include <gtest/gtest.h>

#include "SessionFixture.h"
#include "model/NumberText.h"

namespace vantrel::testing {
namespace {

TEST_F(SessionTest, AmountDownPaymentDerivesTheFraction) {
    session.SetInitialMode(InitialMode::AmountInput);
    session.relativeNumberText = "1000";
    session.Recalculate();
    EXPECT_DOUBLE_EQ(session.state().inputs.RelativeNumber, 0.125);
    EXPECT_DOUBLE_EQ(session.state().inputs.InitialValue, 1000);
    EXPECT_DOUBLE_EQ(session.state().inputs.CreditSize, 7000);
    session.SwitchToPercentInput();
    EXPECT_EQ(session.relativeNumberText, "12.5");
    EXPECT_EQ(session.modes().initial, InitialMode::PercentInput);
}

TEST_F(SessionTest, SwitchingTheDownPaymentBackAndForthGoesThroughRounding) {
    session.SetInitialMode(InitialMode::AmountInput);
    session.relativeNumberText = "1234.56";
    session.Recalculate();
    session.SwitchToPercentInput();
    EXPECT_EQ(session.relativeNumberText, "15.43");
    session.SwitchToAmountInput();
    EXPECT_EQ(session.relativeNumberText, "1234.4");
}

TEST_F(SessionTest, TermSwitchesRoundUpToWholeYears) {
    session.maturityText = "13";
    session.Recalculate();
    session.SwitchToYearsInput();
    EXPECT_EQ(session.maturityText, "2");
    EXPECT_EQ(session.state().inputs.MaturityOfLoan, 24);
    session.SwitchToMonthsInput();
    EXPECT_EQ(session.maturityText, "24");
}

TEST_F(SessionTest, ValueSwitchesShowTheOtherQuantity) {
    session.Recalculate();
    const double payment = session.state().inputs.AnnuityPayment;
    session.SwitchToAnnuityValueInput();
    EXPECT_EQ(session.modes().value, ValueMode::AnnuityValueInput);
    EXPECT_EQ(session.baseValueText, FormatGeneral(payment, "."));
    EXPECT_EQ(session.BaseValueCaption(), "Annuity payment size: (USD):");
    session.SwitchToBaseValueInput();
    EXPECT_EQ(session.baseValueText, "8000");
}

TEST_F(SessionTest, ValueAndDownPaymentSwitchesWaitWhileTheCalculationFails) {
    session.relativeNumberText = "100";
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    session.SwitchToAmountInput();
    session.SwitchToAnnuityValueInput();
    EXPECT_EQ(session.modes().initial, InitialMode::PercentInput);
    EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
    session.SwitchToYearsInput();  // the term switches always run
    EXPECT_EQ(session.modes().time, TimeMode::YearsInput);
}

TEST_F(SessionTest, LeavingTheAnnuityTypeReturnsToPriceInput) {
    session.Recalculate();
    session.SwitchToAnnuityValueInput();
    session.ChangeRepaymentType(kDifferentiated);
    EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
    EXPECT_FALSE(session.ValueButtonsVisible());
    EXPECT_EQ(session.baseValueText, "8000");
    EXPECT_EQ(session.RepaymentTypeHint(), session.strings().TrStrVariedModeName);
}

TEST_F(SessionTest, CaptionsFollowModesAndCurrency) {
    EXPECT_EQ(session.BaseValueCaption(), "Purchase price (USD):");
    EXPECT_EQ(session.RelativeNumberCaption(), "Down payment (%):");
    EXPECT_EQ(session.MaturityCaption(), "Loan term (months):");
    session.SetInitialMode(InitialMode::AmountInput);
    EXPECT_EQ(session.RelativeNumberCaption(), "Down payment: (USD):");
    session.currencyIndex = -1;
    EXPECT_EQ(session.BaseValueCaption(), "Purchase price:");
}

TEST_F(SessionTest, LanguageSwitchKeepsCurrencyAndType) {
    ASSERT_TRUE(session.SelectCurrency("eur"));
    session.ChangeRepaymentType(kInterestOnly);
    session.ApplyLanguage("xx");  // no tables: English
    EXPECT_EQ(session.languageCode(), "EN");
    EXPECT_EQ(session.CurrencyCode(), "EUR");
    EXPECT_EQ(session.repaymentTypeIndex, kInterestOnly);
}

// The names are read when first asked for: every way of asking sees the current language's.
TEST_F(SessionTest, CurrencyNamesFollowTheLanguage) {
    ASSERT_TRUE(session.SelectCurrency("USD"));
    session.ApplyLanguage("de");
    EXPECT_EQ(session.CurrencyName(), "USD - US-Dollar");
    session.ApplyLanguage("en");
    EXPECT_EQ(session.currencies().front().name, "USD - US Dollar");
    session.ApplyLanguage("de");
    EXPECT_NE(session.Document(Report::Result).find("value=\"USD - US-Dollar\""),
              std::string::npos);
    EXPECT_EQ(session.Document(Report::Variants).find("Dollar"), std::string::npos);
}

TEST_F(SessionTest, LanguageSwitchInPaymentInputShowsTheSolvedPrice) {
    session.SetValueMode(ValueMode::AnnuityValueInput);
    session.baseValueText = "700";
    session.Recalculate();
    const double price = session.state().inputs.BaseValue;
    session.ApplyLanguage("en");
    EXPECT_EQ(session.modes().value, ValueMode::BaseValueInput);
    EXPECT_EQ(session.baseValueText, FormatGeneral(price, "."));
    EXPECT_DOUBLE_EQ(session.state().inputs.BaseValue, price);
}

TEST_F(SessionTest, VariantsLeaveTheUsersLoanAsItWas) {
    session.SetValueMode(ValueMode::AnnuityValueInput);
    session.baseValueText = "700";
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
