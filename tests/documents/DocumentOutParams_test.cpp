/*
 * Tests the writers for the out-parameter and commission parts of the loan document, along with
 * their text helpers for term, effective rate, document header and currency suffix. Most tests
 * build a CalculationState, either the hand-made fixture loan or the fully calculated ExampleLoan,
 * and write it into a DocumentBuffer reset to an encoding. They then split the bytes into lines
 * and compare lines at fixed positions with exact XML text. The fixture shares one English
 * TrStrings and a DocumentContext holding the USD code and name, which a test may change before it
 * writes. Tests that reset the buffer to windows-1252 check that characters outside that set come
 * out as numeric character references.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "documents/DocumentPieces.h"
#include "documents/LoanDocument.h"
#include "engine/Calculation.h"
#include "engine/LoanAmounts.h"
#include "localization/Translation.h"

namespace vantrel {
namespace {

using document_test::CountOf;
using document_test::EnglishStrings;
using document_test::HandMadeLoan;
using document_test::PointDisplay;
using document_test::SplitLines;

// The loan of the saved-file example: 8000 US dollars with 20 % down payment, 12 months at
// 16 %, annuity, from 5 March 2008, one fixed fee of 100 due at the start.
CalculationState ExampleLoan() {
    CalculationState state;
    LoanInputs& loan = state.inputs;
    loan.BaseValue = 8000;
    loan.EnteredRelativeNumber = 0.20;
    loan.MaturityOfLoan = 12;
    loan.LoanInterestRate = 0.16;
    loan.LoanDisbursementMode = kAnnuity;
    loan.CreditDate = MakeDate(2008, 3, 5);
    // Only Name and AbsValue are set, so the expected commission line shows zero for
    // PaymentPeriod, PaymentBind, ShortLastPeriod, AddToCreditSize and ValueType, and the fee is
    // written as a type1 element.
    TCommission fee;
    fee.Name = "Fee for application review";
    fee.AbsValue = 100;
    state.commissions.push_back(fee);
    // DeriveLoanAmounts runs before Calculate, and Calculate's returned state replaces the whole
    // local copy. The expected document shows the derived amounts: a down payment of 8000 × 0.20 =
    // 1600 and a loan of 8000 − 1600 = 6400.
    DeriveLoanAmounts(state);
    state = Calculate(state);
    return state;
}

class OutParamsTest : public testing::Test {
  protected:
    std::string OutParams(const CalculationState& state,
                          const DocumentFormatSettings& settings = PointDisplay()) {
        buffer.Reset("UTF-8");
        WriteOutParams(buffer, state, context, settings);
        return buffer.Bytes();
    }

    // strings is declared before context, so by member order it is fully built when context is
    // initialized from it.
    TrStrings strings = EnglishStrings();
    DocumentContext context{strings, "EN", "USD", "USD - US Dollar"};
    DocumentBuffer buffer;
};

// Builds the whole conditions document. The expected lines use comma decimals and d.m.yyyy dates
// even though PointDisplay is passed, unlike WriteOutParams in the next test.
TEST_F(OutParamsTest, SavedFileExampleLineByLine) {
    const CalculationState state = ExampleLoan();
    const std::vector<std::string> lines =
        SplitLines(BuildLoanConditionsDocument(state, context, PointDisplay()));
    // 26 lines = 2 header lines, <credit>, <out_params>, 9 input params, 8 result params,
    // </out_params>, <commissions>, one commission, </commissions>, </credit>. The assertion stops
    // the test before any index below goes out of range.
    ASSERT_EQ(lines.size(), 26u);
    const std::vector<std::string> head = {
        R"~(<?xml version="1.0" encoding="windows-1252"?>)~",
        R"~(<?xml-stylesheet type="text/xsl" href="/RT_HTML/EN_PRINT_RESULT_XSL"?>)~",
        R"~(<credit>)~",
        R"~(<out_params>)~",
        R"~(<param id="Currency" name="Currency" value="USD - US Dollar" progvalue="USD" />)~",
        R"~(<param id="BaseValue" name="Purchase price (USD)" value="   8000,00" progvalue="" />)~",
        R"~(<param id="RelativeNumber" name="Down payment (%)" value="     20,00" progvalue="" />)~",
        R"~(<param id="InitialValue" name="Down payment (USD)" value="   1600,00" progvalue="-1" />)~",
        R"~(<param id="" name="Loan amount (USD)" value="   6400,00" progvalue="" />)~",
        R"~(<param id="MaturityOfLoan" name="Loan term (months)" value="1 year 0 months (12 months)" progvalue="12" />)~",
        R"~(<param id="LoanInterestRate" name="Annual interest rate (%)" value="     16,00" progvalue="" />)~",
        R"~(<param id="LoanDisbursementMode" name="Loan payment type" value="Annuity" progvalue="0" />)~",
        R"~(<param id="CreditDate" name="Start date of loan" value="5.3.2008" progvalue="" />)~",
    };
    // The streamed message gives a 1-based line number, so a mismatch points straight at the
    // document line.
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << "line " << i + 1;
    const std::vector<std::string> tail = {
        R"~(</out_params>)~",
        R"~(<commissions>)~",
        R"~(<commission Name="Fee for application review" Id="0" PaymentPeriod="0" PaymentBind="0" ShortLastPeriod="0" AddToCreditSize="0" ValueType="0" Currency="USD"><type1 AbsValue="    100,00"/></commission>)~",
        R"~(</commissions>)~",
        R"~(</credit>)~",
    };
    // The tail starts at index 21, right after the 13 head lines and the 8 result lines.
    for (size_t i = 0; i < tail.size(); ++i) {
        EXPECT_EQ(lines[21 + i], tail[i]) << "line " << 22 + i;
    }
    // The eight result lines: empty id and progvalue, file conventions.
    const std::vector<std::string> resultNames = {
        "Loan repayment date",    "Total amount of payments (USD)", "Total loan cost (USD)",
        "- total interest (USD)", "- total commission fees (USD)",  "Annuity payment size (USD)",
        "Initial cost (USD)",     "Effective interest rate (%)"};
    // Result rows differ only in value, so each is checked by its name prefix and its
    // empty-progvalue suffix; only a few values are pinned below.
    for (size_t i = 0; i < resultNames.size(); ++i) {
        EXPECT_TRUE(lines[13 + i].starts_with("<param id=\"\" name=\"" + resultNames[i] + "\""))
            << lines[13 + i];
        EXPECT_TRUE(lines[13 + i].ends_with("\" progvalue=\"\" />")) << lines[13 + i];
    }
    // 5 March 2008 plus the 12-month term gives a repayment date of 5.3.2009.
    EXPECT_EQ(lines[13],
              R"~(<param id="" name="Loan repayment date" value="5.3.2009" progvalue="" />)~");
    // Index 17 is the total commission row, and its only contribution is the 100 fee.
    EXPECT_NE(lines[17].find(R"~(value="    100,00")~"), std::string::npos) << lines[17];
    // Index 19 is the initial cost: the 1600 down payment plus the 100 fee due at the start gives
    // 1700.
    EXPECT_NE(lines[19].find(R"~(value="   1700,00")~"), std::string::npos) << lines[19];
}

// Values are right-aligned in ten characters with two decimals, so 8000 becomes "   8000.00". The
// first settings field is the decimal separator and the second the date separator.
TEST_F(OutParamsTest, BaseValueExampleLineWithDisplaySettings) {
    CalculationState state = HandMadeLoan(12);
    state.inputs.BaseValue = 8000;
    const std::vector<std::string> lines = SplitLines(OutParams(state));
    EXPECT_EQ(
        lines[2],
        R"~(<param id="BaseValue" name="Purchase price (USD)" value="   8000.00" progvalue="" />)~");
    const std::vector<std::string> comma =
        SplitLines(OutParams(state, DocumentFormatSettings{",", ".", "dd.mm.yyyy"}));
    EXPECT_EQ(
        comma[2],
        R"~(<param id="BaseValue" name="Purchase price (USD)" value="   8000,00" progvalue="" />)~");
    EXPECT_EQ(
        comma[9],
        R"~(<param id="CreditDate" name="Start date of loan" value="15.01.2009" progvalue="" />)~");
}

// progvalue "-1" marks the down-payment field that was not typed in: the amount row when the
// percent was entered, and the percent row when the amount was entered.
TEST_F(OutParamsTest, DownPaymentMarkersFollowTheInputMode) {
    CalculationState state = HandMadeLoan(12);
    state.modes.initial = InitialMode::PercentInput;
    std::vector<std::string> lines = SplitLines(OutParams(state));
    EXPECT_TRUE(lines[3].ends_with(R"~(progvalue="" />)~")) << lines[3];
    EXPECT_TRUE(lines[4].ends_with(R"~(progvalue="-1" />)~")) << lines[4];
    state.modes.initial = InitialMode::AmountInput;
    lines = SplitLines(OutParams(state));
    EXPECT_TRUE(lines[3].ends_with(R"~(progvalue="-1" />)~")) << lines[3];
    EXPECT_TRUE(lines[4].ends_with(R"~(progvalue="" />)~")) << lines[4];
}

// Clearing both code and name empties the Currency value, and CurrencySuffix("") removes the "
// (USD)" suffix from every name.
TEST_F(OutParamsTest, WithoutCurrencyTheSuffixIsEmpty) {
    context.currencyCode.clear();
    context.currencyName.clear();
    const std::vector<std::string> lines = SplitLines(OutParams(HandMadeLoan(12)));
    EXPECT_EQ(lines[1], R"~(<param id="Currency" name="Currency" value="" progvalue="" />)~");
    EXPECT_TRUE(lines[2].starts_with(R"~(<param id="BaseValue" name="Purchase price" )~"));
}

struct RepaymentTypeCase {
    const char* name;
    // Held as int rather than uint8_t, so a case can give the out-of-range value 4; the test casts
    // it when storing it.
    int mode;
    // Expected number of "<param " occurrences in the out-params output.
    size_t params;
    const char* fifteenth;  // start of the 15th param line
};

std::ostream& operator<<(std::ostream& out, const RepaymentTypeCase& c) {
    return out << c.name << ": type " << c.mode;
}

class OutParamsRepaymentTypeTest : public OutParamsTest,
                                   public testing::WithParamInterface<RepaymentTypeCase> {};

// The annuity payment and the repayment of schedule row 1 are set to known values, so the row that
// each type writes at index 15 can be matched with its value.
TEST_P(OutParamsRepaymentTypeTest, WritesTheRowsOfTheType) {
    const RepaymentTypeCase& c = GetParam();
    CalculationState state = HandMadeLoan(12);
    state.inputs.LoanDisbursementMode = static_cast<uint8_t>(c.mode);
    state.inputs.AnnuityPayment = 1234.56;
    state.schedule[1].repayment = 987.65;
    const std::string text = OutParams(state);
    EXPECT_EQ(CountOf(text, "<param "), c.params);
    const std::vector<std::string> lines = SplitLines(text);
    // Guards the index-15 read below against short output from a failing writer.
    ASSERT_GT(lines.size(), 15u);
    EXPECT_TRUE(lines[15].starts_with(c.fifteenth)) << lines[15];
}

// Annuity and differentiated loans write a payment-size row after the total commission row, giving
// 17 params. Lump-sum and interest-only skip it, giving 16, so Initial cost moves to index 15.
// Mode 4 also loses the LoanDisbursementMode row, giving 15 params.
INSTANTIATE_TEST_SUITE_P(
    Types, OutParamsRepaymentTypeTest,
    testing::Values(
        RepaymentTypeCase{"Annuity", kAnnuity, 17,
                          R"~(<param id="" name="Annuity payment size (USD)" value="   1234.56")~"},
        RepaymentTypeCase{
            "Varied", kDifferentiated, 17,
            R"~(<param id="" name="Monthly repayment of principal (USD)" value="    987.65")~"},
        RepaymentTypeCase{"LumpSum", kLumpSum, 16, R"~(<param id="" name="Initial cost (USD)")~"},
        RepaymentTypeCase{"InterestOnly", kInterestOnly, 16,
                          R"~(<param id="" name="Initial cost (USD)")~"},
        // No LoanDisbursementMode param: the rows move up by one.
        RepaymentTypeCase{"OutOfRange", 4, 15, R"~(<param id="" name="Effective interest rate)~"}),
    [](const testing::TestParamInfo<RepaymentTypeCase>& tested) { return tested.param.name; });

// For modes 0 to 3, index 8 carries the type's display name as value and the mode number as
// progvalue.
TEST_F(OutParamsTest, RepaymentTypeNames) {
    const char* names[] = {"Annuity", "Differential", "Lump-sum", "Interests only"};
    for (int mode = 0; mode < 4; ++mode) {
        CalculationState state = HandMadeLoan(12);
        state.inputs.LoanDisbursementMode = static_cast<uint8_t>(mode);
        const std::vector<std::string> lines = SplitLines(OutParams(state));
        EXPECT_EQ(
            lines[8],
            std::string(R"~(<param id="LoanDisbursementMode" name="Loan payment type" value=")~") +
                names[mode] + R"~(" progvalue=")~" + std::to_string(mode) + R"~(" />)~");
    }
}

// When russian is set, the test starts from the built-in TrStrings and fills in the four year and
// month words itself.
struct MaturityCase {
    const char* name;
    int months;
    bool russian;
    const char* expected;
};

std::ostream& operator<<(std::ostream& out, const MaturityCase& c) {
    return out << c.name << ": " << c.months << " months";
}

class MaturityTextTest : public testing::TestWithParam<MaturityCase> {};

// MaturityValueText is the term param's value. Terms under 12 months are " N months" with a
// leading space. Longer terms are "Y years M months (N months)"; for example, 30 months is 2 years
// 6 months.
TEST_P(MaturityTextTest, TermParameterValue) {
    const MaturityCase& c = GetParam();
    TrStrings strings = c.russian ? TrStrings() : EnglishStrings();
    if (c.russian) {
        strings.TrStrMaturityOfLoanLet = "лет";
        strings.TrStrMaturityOfLoanGod = "год";
        strings.TrStrMaturityOfLoanGoda = "года";
        strings.TrStrMaturityOfLoanMec = "мес.";
    }
    EXPECT_EQ(MaturityValueText(c.months, strings, c.russian ? "RU" : "EN"), c.expected);
}

// The Russian year word follows the number: 21 takes TrStrMaturityOfLoanGod, 2, 22 and 24 take
// TrStrMaturityOfLoanGoda, and 5, 11 and 30 take TrStrMaturityOfLoanLet. English keeps "years" for
// 21 and 31.
INSTANTIATE_TEST_SUITE_P(
    Terms, MaturityTextTest,
    testing::Values(MaturityCase{"SevenMonths", 7, false, " 7 months"},
                    MaturityCase{"ElevenMonths", 11, false, " 11 months"},
                    MaturityCase{"OneYear", 12, false, "1 year 0 months (12 months)"},
                    MaturityCase{"ThirtyMonths", 30, false, "2 years 6 months (30 months)"},
                    MaturityCase{"TwentyOneYears", 252, false, "21 years 0 months (252 months)"},
                    MaturityCase{"ThirtyOneYears", 372, false, "31 years 0 months (372 months)"},
                    MaturityCase{"RussianTwoYears", 24, true, "2 года 0 мес. (24 мес.)"},
                    MaturityCase{"RussianFiveYears", 61, true, "5 лет 1 мес. (61 мес.)"},
                    MaturityCase{"RussianElevenYears", 132, true, "11 лет 0 мес. (132 мес.)"},
                    MaturityCase{"RussianTwentyOneYears", 252, true, "21 год 0 мес. (252 мес.)"},
                    MaturityCase{"RussianTwentyTwoYears", 264, true, "22 года 0 мес. (264 мес.)"},
                    MaturityCase{"RussianThirtyYears", 360, true, "30 лет 0 мес. (360 мес.)"}),
    [](const testing::TestParamInfo<MaturityCase>& tested) { return tested.param.name; });

// Only Russian has a singular for 21, 31 ...; the other languages use it for one year only.
TEST(MaturityTextTest, YearWordFollowsTheLanguage) {
    struct Case {
        const char* language;
        int months;
        const char* expected;
    };
    for (const Case& c :
         {Case{"EN", 252, "21 years"}, Case{"FR", 252, "21 ans"}, Case{"DE", 252, "21 Jahre"},
          Case{"FR", 12, "1 an"}, Case{"DE", 13, "1 Jahr"},
          Case{"RU", 252, "21 \xD0\xB3\xD0\xBE\xD0\xB4"}}) {
        // Starting from default strings, ApplyLanguageStrings puts in the words of the given
        // language code. Only the prefix is compared, and the failure message prints the whole
        // text.
        TrStrings strings;
        ApplyLanguageStrings(c.language, strings);
        EXPECT_TRUE(MaturityText(c.months, strings, c.language).starts_with(c.expected))
            << c.language << " " << c.months << ": " << MaturityText(c.months, strings, c.language);
    }
}

// MaturityText is the term value without the parenthesized month total, and terms under a year
// keep their leading space.
TEST(MaturityTextTest, TermTextHasNoParenthesis) {
    EXPECT_EQ(MaturityText(12, EnglishStrings(), "EN"), "1 year 0 months");
    EXPECT_EQ(MaturityText(7, EnglishStrings(), "EN"), " 7 months");
}

struct RateCase {
    const char* name;
    // A fraction, printed as a percent with two decimals in ten characters: 0.126827 becomes "
    // 12.68".
    double rate;
    const char* param;
    const char* variant;
};

std::ostream& operator<<(std::ostream& out, const RateCase& c) {
    return out << c.name << ": " << c.rate;
}

class EffectiveRateTextTest : public testing::TestWithParam<RateCase> {};

// Both calls format the same way and differ only in the over-limit text passed in, which replaces
// the number once the rate passes the limit.
TEST_P(EffectiveRateTextTest, ParamAndVariantTexts) {
    const RateCase& c = GetParam();
    EXPECT_EQ(EffectiveRateText(c.rate, kParamRateOverLimit, PointDisplay()), c.param);
    EXPECT_EQ(EffectiveRateText(c.rate, kVariantRateOverLimit, PointDisplay()), c.variant);
}

// The limit is a magnitude of 10 (1000 %). Exactly 10 still prints "   1000.00", while 10.0001 and
// −10.5 both take the over-limit text. A small negative rate such as −0.05 prints "     -5.00".
INSTANTIATE_TEST_SUITE_P(
    Rates, EffectiveRateTextTest,
    testing::Values(RateCase{"Ordinary", 0.126827, "     12.68", "     12.68"},
                    RateCase{"ExactlyOneThousandPercent", 10, "   1000.00", "   1000.00"},
                    RateCase{"AboveOneThousandPercent", 10.0001, "более 1000", "> 1000"},
                    RateCase{"FarBelowMinusOneThousand", -10.5, "более 1000", "> 1000"},
                    RateCase{"Negative", -0.05, "     -5.00", "     -5.00"}),
    [](const testing::TestParamInfo<RateCase>& tested) { return tested.param.name; });

TEST_F(OutParamsTest, OverLimitRateIsAReferenceInWindows1252) {
    CalculationState state = HandMadeLoan(12);
    // 11 is 1100 %, over the limit, so index 17, the effective-rate row of the hand-made loan,
    // takes the param over-limit text.
    state.EffectiveRate = 11;
    // windows-1252 cannot hold the over-limit text's Cyrillic letters, so each one is written as a
    // numeric character reference.
    buffer.Reset("windows-1252");
    WriteOutParams(buffer, state, context, PointDisplay());
    const std::vector<std::string> lines = SplitLines(buffer.Bytes());
    EXPECT_EQ(
        lines[17],
        R"~(<param id="" name="Effective interest rate (%)" value="&#1073;&#1086;&#1083;&#1077;&#1077; 1000" progvalue="" />)~");
}

class CommissionsTest : public OutParamsTest {
  protected:
    // Only the fee list is filled in, which shows that WriteCommissions needs no schedule, whereas
    // WriteOutParams throws on an empty one.
    std::string Commissions(const CommissionList& fees) {
        CalculationState state;
        state.commissions = fees;
        buffer.Reset("UTF-8");
        WriteCommissions(buffer, state, context, PointDisplay());
        return buffer.Bytes();
    }
};

// Id is the fee's position in the list. ValueType 0 writes a type1 element with AbsValue, and
// ValueType 1 writes type2 with RelBaseValue as an integer and amounts at width ten. Booleans are
// written as 0 or 1, and every line ends in CRLF.
TEST_F(CommissionsTest, ExampleLine) {
    TCommission fee;
    fee.Name = "Life insurance";
    fee.PaymentPeriod = 4;
    fee.ShortLastPeriod = true;
    fee.ValueType = 1;
    fee.RelBaseValue = 1;
    fee.RelValue = 1;
    fee.RelMaxValue = 500;
    EXPECT_EQ(
        Commissions({TCommission{.Name = "Fee", .AbsValue = 100}, fee}),
        "<commissions>\r\n"
        R"~(<commission Name="Fee" Id="0" PaymentPeriod="0" PaymentBind="0" ShortLastPeriod="0" AddToCreditSize="0" ValueType="0" Currency="USD"><type1 AbsValue="    100.00"/></commission>)~"
        "\r\n"
        R"~(<commission Name="Life insurance" Id="1" PaymentPeriod="4" PaymentBind="0" ShortLastPeriod="1" AddToCreditSize="0" ValueType="1" Currency="USD"><type2 RelBaseValue="1" RelValue="      1.00" RelMaxValue="    500.00" /></commission>)~"
        "\r\n</commissions>\r\n");
}

// RelMinValue and RelMaxValue are each written only when non-zero, min before max. The three
// writes below show min alone, both together, and neither.
TEST_F(CommissionsTest, BoundsAreWrittenOnlyWhenNotZero) {
    TCommission fee{.Name = "Bank fee",
                    .PaymentPeriod = 1,
                    .PaymentBind = 1,
                    .AddToCreditSize = true,
                    .ValueType = 1,
                    .RelBaseValue = 3,
                    .RelValue = 1.5,
                    .RelMinValue = 10};
    std::string text = Commissions({fee});
    EXPECT_NE(
        text.find(R"~(PaymentBind="1" ShortLastPeriod="0" AddToCreditSize="1" ValueType="1")~"),
        std::string::npos);
    EXPECT_NE(
        text.find(R"~(<type2 RelBaseValue="3" RelValue="      1.50" RelMinValue="     10.00" />)~"),
        std::string::npos)
        << text;
    fee.RelMaxValue = 20;
    text = Commissions({fee});
    EXPECT_NE(text.find(R"~(RelMinValue="     10.00" RelMaxValue="     20.00" />)~"),
              std::string::npos)
        << text;
    fee.RelMinValue = fee.RelMaxValue = 0;
    text = Commissions({fee});
    EXPECT_NE(text.find(R"~(<type2 RelBaseValue="3" RelValue="      1.50" />)~"), std::string::npos)
        << text;
}

// An empty list still writes the opening and closing tags, each on its own CRLF line.
TEST_F(CommissionsTest, EmptyListIsTwoLines) {
    EXPECT_EQ(Commissions({}), "<commissions>\r\n</commissions>\r\n");
}

// &, < and " in a name become entity references, while > is written as is.
TEST_F(CommissionsTest, NameMarkupIsEscaped) {
    const std::string text = Commissions({TCommission{.Name = R"~(A & B <"C">)~"}});
    EXPECT_NE(text.find(R"~(Name="A &amp; B &lt;&quot;C&quot;>")~"), std::string::npos) << text;
}

// In windows-1252 each Cyrillic letter of the name is written as a numeric character reference.
TEST_F(CommissionsTest, CyrillicNameInWindows1252BecomesReferences) {
    CalculationState state;
    state.commissions = {TCommission{.Name = "Страховка"}};
    buffer.Reset("windows-1252");
    WriteCommissions(buffer, state, context, PointDisplay());
    EXPECT_NE(buffer.Bytes().find(
                  R"~(Name="&#1057;&#1090;&#1088;&#1072;&#1093;&#1086;&#1074;&#1082;&#1072;")~"),
              std::string::npos)
        << buffer.Bytes();
}

// The header writer drops what the buffer held before ("left over" is gone) and switches the
// buffer to the encoding declared by the strings. The lowercase language "en" is uppercased in
// front of the stylesheet name.
TEST(DocumentHeaderTest, EnglishResultDocumentBegins) {
    const TrStrings strings = EnglishStrings();
    DocumentBuffer buffer;
    buffer.Reset("UTF-8");
    buffer.AppendAscii("left over");
    WriteDocumentHeader(buffer, DocumentContext{strings, "en", "USD", "USD - US Dollar"},
                        "RESULT_XSL");
    EXPECT_EQ(buffer.Bytes(),
              "<?xml version=\"1.0\" encoding=\"windows-1252\"?>\r\n"
              "<?xml-stylesheet type=\"text/xsl\" href=\"/RT_HTML/EN_RESULT_XSL\"?>\r\n");
    EXPECT_EQ(buffer.EncodingName(), "windows-1252");
}

// Default TrStrings declare windows-1251. The buffer is never reset here, so the header also works
// on a fresh buffer.
TEST(DocumentHeaderTest, BuiltInStringsDeclareWindows1251) {
    const TrStrings strings;
    DocumentBuffer buffer;
    WriteDocumentHeader(buffer, DocumentContext{strings, "RU", "", ""}, "PAY_SHEDULE_XSL");
    EXPECT_EQ(buffer.Bytes(),
              "<?xml version=\"1.0\" encoding=\"windows-1251\"?>\r\n"
              "<?xml-stylesheet type=\"text/xsl\" href=\"/RT_HTML/RU_PAY_SHEDULE_XSL\"?>\r\n");
}

// The bytes of an unknown character set would be UTF-8, so the declaration says UTF-8.
TEST(DocumentHeaderTest, UnknownEncodingIsDeclaredAsWritten) {
    TrStrings strings = EnglishStrings();
    // An encoding the buffer cannot write falls back to UTF-8 in both the bytes and the
    // declaration.
    strings.TrStrXmlEncoding = "koi8-r";
    DocumentBuffer buffer;
    WriteDocumentHeader(buffer, DocumentContext{strings, "EN", "", ""}, "RESULT_XSL");
    EXPECT_TRUE(buffer.Bytes().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n"));
}

TEST(CurrencySuffixTest, CodeInParenthesesOrNothing) {
    EXPECT_EQ(CurrencySuffix("USD"), " (USD)");
    EXPECT_EQ(CurrencySuffix(""), "");
}

// A default state has an empty schedule, and WriteOutParams refuses it with std::logic_error.
TEST_F(OutParamsTest, EmptyScheduleIsRefused) {
    CalculationState state;
    EXPECT_THROW(OutParams(state), std::logic_error);
}

}  // namespace
}  // namespace vantrel
