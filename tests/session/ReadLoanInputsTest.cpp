/*
 * Reads the loan form's texts into calculation inputs through the session and checks the results.
 * The tests cover the start-up values, refusals that name the first bad field, rounding that
 * rewrites the form's text, terms entered in years, limits on the down payment, and keeping the
 * last result when a read fails. RecalculateMessage and lastField come from the SessionTest
 * fixture; the parameterised cases set all five form fields before each read.
 */
#include <gtest/gtest.h>

#include "SessionFixture.h"

namespace vantrel::testing {
namespace {

TEST_F(SessionTest, StartUpDefaultsCalculate) {
    session.Recalculate();
    EXPECT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.CurrencyCode(), "USD");
    // With no down payment, the credit equals the 8000 price. The 12-month term gives a schedule
    // of 13 entries.
    EXPECT_DOUBLE_EQ(session.state().inputs.BaseValue, 8000);
    EXPECT_DOUBLE_EQ(session.state().inputs.CreditSize, 8000);
    EXPECT_EQ(session.state().inputs.MaturityOfLoan, 12);
    EXPECT_DOUBLE_EQ(session.state().inputs.LoanInterestRate, 0.16);
    EXPECT_EQ(session.state().schedule.size(), 13u);
}

struct FieldCase {
    const char* name;
    std::string base, down, term, rate;
    int type;
    // When field is empty, the case is expected to read and message is "".
    std::optional<InputField> field;  // none: the inputs read
    const char* message;
};

void PrintTo(const FieldCase& c, std::ostream* out) {
    *out << c.name << " base='" << c.base << "' down='" << c.down << "' term='" << c.term
         << "' rate='" << c.rate << "' type=" << c.type;
}

class FieldValidation : public SessionTest, public ::testing::WithParamInterface<FieldCase> {};

TEST_P(FieldValidation, FailsOnTheFirstBadFieldInOrder) {
    const FieldCase& c = GetParam();
    session.form().baseValueText = c.base;
    session.form().relativeNumberText = c.down;
    session.form().maturityText = c.term;
    session.form().rateText = c.rate;
    session.form().repaymentTypeIndex = c.type;
    EXPECT_EQ(RecalculateMessage(), c.message);
    // lastField is checked only for refused cases, since a successful read names no field.
    if (c.field) {
        EXPECT_EQ(lastField, c.field);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FieldValidation,
    ::testing::Values(
        FieldCase{"valid", "8000", "0", "12", "16", 0, std::nullopt, ""},
        FieldCase{"rate_zero", "8000", "0", "12", "0", 0, InputField::LoanInterestRate,
                  "Invalid value in \"Loan interest rate\"."},
        FieldCase{"rate_negative", "8000", "0", "12", "-1", 0, InputField::LoanInterestRate,
                  "Invalid value in \"Loan interest rate\"."},
        FieldCase{"rate_comma", "8000", "0", "12", "1,5", 0, InputField::LoanInterestRate,
                  "Invalid value in \"Loan interest rate\"."},
        FieldCase{"term_zero", "8000", "0", "0", "16", 0, InputField::MaturityOfLoan,
                  "Invalid value in \"Loan term\"."},
        FieldCase{"term_negative", "8000", "0", "-3", "16", 0, InputField::MaturityOfLoan,
                  "Invalid value in \"Loan term\"."},
        FieldCase{"term_fraction", "8000", "0", "2.5", "16", 0, InputField::MaturityOfLoan,
                  "Invalid value in \"Loan term\"."},
        FieldCase{"price_empty", "", "0", "12", "16", 0, InputField::BaseValue,
                  "Invalid value in \"Purchase price\"."},
        FieldCase{"price_zero", "0", "0", "12", "16", 1, InputField::BaseValue,
                  "Invalid value in \"Purchase price\"."},
        FieldCase{"price_overflows_when_rounded", "1e307", "0", "12", "16", 0,
                  InputField::BaseValue, "Invalid value in \"Purchase price\"."},
        FieldCase{"type_none", "8000", "0", "12", "16", -1, InputField::LoanDisbursementMode,
                  "Invalid value in \"Type of payment\"."},
        FieldCase{"down_and_term_bad", "8000", "x", "0", "16", 0, InputField::RelativeNumber,
                  "Invalid value in \"Down payment\"."}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SessionTest, EmptyPaymentInAnnuityValueInputNamesThePayment) {
    // In this mode baseValueText holds the payment. The message names the payment, but the field
    // reported is still BaseValue.
    session.form().SetValueMode(ValueMode::AnnuityValueInput);
    session.form().baseValueText = "";
    EXPECT_EQ(RecalculateMessage(), "Invalid value in \"Annuity payment size\".");
    EXPECT_EQ(lastField, InputField::BaseValue);
}

TEST_F(SessionTest, RoundingRewritesOnlyChangedFields) {
    // 12.3456 is rounded to 12.35 and written back to the form. "8000.00" already has two
    // decimals, so its text is left exactly as typed.
    session.form().rateText = "12.3456";
    session.form().baseValueText = "8000.00";
    session.Recalculate();
    EXPECT_EQ(session.form().rateText, "12.35");
    EXPECT_DOUBLE_EQ(session.state().inputs.LoanInterestRate, 12.35 / 100);
    EXPECT_EQ(session.form().baseValueText, "8000.00");
}

TEST_F(SessionTest, TinyRateReadsButTheAnnuityCannotBeComputed) {
    // 0.004 reads without a message but rounds to "0". The calculation then fails and leaves an
    // empty schedule, unlike a typed 0, which the reader refuses.
    session.form().rateText = "0.004";
    EXPECT_EQ(RecalculateMessage(), "");
    EXPECT_EQ(session.form().rateText, "0");
    EXPECT_FALSE(session.CalculationSucceeded());
    EXPECT_TRUE(session.state().schedule.empty());
}

TEST_F(SessionTest, YearsAreKeptInMonthsAndTheLimitIsTheCalculations) {
    // Years are stored as months: 30 becomes 360, and 31 becomes 372. The 372-month term is read,
    // but the calculation refuses it with TrStrError4.
    session.form().SetTimeMode(TimeMode::YearsInput);
    session.form().maturityText = "30";
    session.Recalculate();
    EXPECT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.state().inputs.MaturityOfLoan, 360);
    session.form().maturityText = "31";
    session.Recalculate();
    EXPECT_EQ(session.state().inputs.MaturityOfLoan, 372);
    EXPECT_EQ(session.errorText(), session.strings().TrStrError4);
}

TEST_F(SessionTest, YearsThatOverflowMonthsAreInvalid) {
    session.form().SetTimeMode(TimeMode::YearsInput);
    // 999999999 years times 12 no longer fits the month count, so the reader refuses it instead of
    // passing it on.
    session.form().maturityText = "999999999";
    EXPECT_EQ(RecalculateMessage(), "Invalid value in \"Loan term\".");
}

TEST_F(SessionTest, NegativeDownPaymentRaisesTheLoan) {
    // A -10 % down payment gives a credit of 8000 × 1.10 = 8800.
    session.form().relativeNumberText = "-10";
    session.Recalculate();
    EXPECT_DOUBLE_EQ(session.state().inputs.CreditSize, 8800);
}

TEST_F(SessionTest, FullDownPaymentIsRefusedByTheCalculation) {
    // In percent mode, 100 % gives TrStrError1. In amount mode, the whole 8000 price gives
    // TrStrError2, while 7000 leaves a loan to compute.
    session.form().relativeNumberText = "100";
    session.Recalculate();
    EXPECT_EQ(session.errorText(), session.strings().TrStrError1);
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "8000";
    session.Recalculate();
    EXPECT_EQ(session.errorText(), session.strings().TrStrError2);
    session.form().relativeNumberText = "7000";
    session.Recalculate();
    EXPECT_TRUE(session.CalculationSucceeded());
}

TEST_F(SessionTest, PriceRoundingToZeroInAmountInputIsRefusedNotDividedBy) {
    session.form().SetInitialMode(InitialMode::AmountInput);
    session.form().relativeNumberText = "0";
    // 0.004 rounds to a zero price. The relative number comes out 0 and the calculation refuses
    // with TrStrError2, instead of dividing by the zero price.
    session.form().baseValueText = "0.004";
    session.Recalculate();
    EXPECT_DOUBLE_EQ(session.state().inputs.RelativeNumber, 0);
    EXPECT_EQ(session.errorText(), session.strings().TrStrError2);
}

TEST_F(SessionTest, FailedReadKeepsTheLastResult) {
    session.Recalculate();
    const PaymentSchedule before = session.state().schedule;
    // After a good calculation, bad rate text gives a message, but the session still reports
    // success and keeps the schedule of the earlier result.
    session.form().rateText = "abc";
    EXPECT_NE(RecalculateMessage(), "");
    EXPECT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.state().schedule.size(), before.size());
}

}  // namespace
}  // namespace vantrel::testing
