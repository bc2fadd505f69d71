/*
 * Tests ParseLoanConditions on fixture files and on small text edits of them, and the reader's
 * helpers ReadParamValue and ReadRequiredAttribute. Whole expected records are compared for the
 * example and for windows-1252, windows-1251 and UTF-16 files. The rest is table-driven:
 * AcceptedFile rows say how the result differs from ExampleConditions, and RefusedFile rows must
 * throw LoanFileError. ValueCase rows replace text in a fixture and state whether the file must
 * still open. ParamReaderTest parses a hand-made out_params element to pin down lookup order and
 * attribute checks.
 */
#include "documents/LoanConditionsFile.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "LoanConditionsFileTestSupport.h"

namespace vantrel {
namespace {

using testing_support::ExampleConditions;
using testing_support::ExampleFee;
using testing_support::LoanFileBytes;
using testing_support::LoanFilePath;

// Parses the fixture's bytes directly, without ReadLoanConditionsFile, so no file-size check is
// involved.
LoanConditions ParseFixture(const std::string& name) {
    return ParseLoanConditions(LoanFileBytes(name));
}

TEST(LoanConditionsFileTest, ExampleFileGivesBackTheSavedConditions) {
    const std::string bytes = LoanFileBytes("example.crd");
    // A checkout that converted line ends would fail here, instead of quietly testing LF files.
    ASSERT_NE(bytes.find("</credit>\r\n"), std::string::npos) << "the example has CR LF line ends";
    EXPECT_EQ(ParseLoanConditions(bytes), ExampleConditions());
}

TEST(LoanConditionsFileTest, Windows1252FileKeepsAmountEntryAndDecodesFeeNames) {
    LoanConditions expected;
    expected.currencyCode = "EUR";
    expected.baseValue = 12500;
    expected.downPaymentMode = InitialMode::AmountInput;
    // An amount, not a percent: 1562.5 of 12500 is 12.5 %.
    expected.downPayment = 1562.5;
    expected.maturityOfLoan = 24;
    expected.loanInterestRate = 9.75;
    expected.loanDisbursementMode = kDifferentiated;
    expected.creditDate = MakeDate(2008, 2, 29);
    TCommission financedFixed;
    financedFixed.Name = "Frais de dossier & d\u00e9bours \u20ac";  // € is 0x80 in windows-1252
    // A fixed fee of 150 that is added to the loan size.
    financedFixed.AddToCreditSize = true;
    financedFixed.AbsValue = 150;
    TCommission insurance;
    insurance.Name = "Assurance vie";
    insurance.PaymentPeriod = 4;
    insurance.ShortLastPeriod = true;
    // ValueType 1 makes this a relative fee: RelValue 0.35 on base 1, with RelMinValue 10 and
    // RelMaxValue 500.
    insurance.ValueType = 1;
    insurance.RelBaseValue = 1;
    insurance.RelValue = 0.35;
    insurance.RelMinValue = 10;
    insurance.RelMaxValue = 500;
    TCommission financedShare;
    financedShare.Name = "Financed insurance";
    financedShare.PaymentPeriod = 1;
    financedShare.AddToCreditSize = true;
    financedShare.ValueType = 1;
    // A financed relative fee is accepted on base 3. The FinancedShareOfBalance and
    // FinancedShareOfPrice rows below show that base 1 is refused.
    financedShare.RelBaseValue = 3;
    financedShare.RelValue = 1;
    expected.commissions = {financedFixed, insurance, financedShare};

    EXPECT_EQ(ParseFixture("valid-windows-1252.crd"), expected);
}

TEST(LoanConditionsFileTest, Windows1251FileKeepsPercentEntryAndDecodesCyrillic) {
    LoanConditions expected;
    expected.currencyCode = "RUB";
    expected.baseValue = 300000;
    expected.downPaymentMode = InitialMode::PercentInput;
    expected.downPayment = 30;
    expected.maturityOfLoan = 30;
    expected.loanInterestRate = 14.5;
    expected.loanDisbursementMode = kLumpSum;
    expected.creditDate = MakeDate(2009, 12, 31);
    TCommission fee;
    // Compared as UTF-8, so the file's windows-1251 bytes must have been converted.
    fee.Name = "Комиссия за рассмотрение заявки";
    fee.PaymentBind = 1;
    fee.AbsValue = 1500;
    // One fixed fee of 1500 with PaymentBind 1.
    expected.commissions = {fee};

    EXPECT_EQ(ParseFixture("valid-windows-1251.crd"), expected);
}

TEST(LoanConditionsFileTest, Utf16FileWithByteOrderMarkLoads) {
    // Same record as example.crd, so only the byte order mark and encoding differ.
    EXPECT_EQ(ParseFixture("valid-utf-16.crd"), ExampleConditions());
}

// Files that open, each with what differs from the example.
struct AcceptedFile {
    const char* name;
    const char* file;
    // Applied to a copy of ExampleConditions, so each row states only what its fixture changes.
    std::function<void(LoanConditions&)> expectedChange;
};

void PrintTo(const AcceptedFile& row, std::ostream* out) {
    *out << row.name << " (" << row.file << ")";
}

class AcceptedFileTest : public testing::TestWithParam<AcceptedFile> {};

TEST_P(AcceptedFileTest, OpensWithTheExpectedConditions) {
    LoanConditions expected = ExampleConditions();
    // GetParam is called twice; the row's function edits only the local expected record.
    GetParam().expectedChange(expected);
    EXPECT_EQ(ParseFixture(GetParam().file), expected);
}

TCommission RelativeFee() {
    // The fee of type2-without-relminvalue.crd. RelMinValue is left at TCommission's default,
    // since the attribute is absent there.
    TCommission fee;
    fee.Name = "Insurance";
    fee.PaymentPeriod = 1;
    fee.PaymentBind = 1;
    fee.ValueType = 1;
    fee.RelBaseValue = 1;
    fee.RelValue = 0.5;
    fee.RelMaxValue = 500;
    return fee;
}

TCommission FixedFee(const char* name, double amount, int period) {
    // Sets only name, amount and PaymentPeriod; every other field keeps TCommission's default.
    TCommission fee;
    fee.Name = name;
    fee.PaymentPeriod = period;
    fee.AbsValue = amount;
    return fee;
}

// When a fee has both type1 and type2, the fixed type1 value is taken whatever their order.
// Currency is returned trimmed but in its written case and unchecked, and an element of any name
// inside commissions is read as a fee.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, AcceptedFileTest,
    testing::Values(
        AcceptedFile{"EmptyCommissions", "empty-commissions.crd",
                     [](LoanConditions& c) { c.commissions.clear(); }},
        AcceptedFile{"Type2WithoutRelMinValue", "type2-without-relminvalue.crd",
                     [](LoanConditions& c) { c.commissions = {RelativeFee()}; }},
        AcceptedFile{"Type1AndType2GiveAFixedFee", "type1-and-type2.crd",
                     [](LoanConditions& c) { c.commissions = {FixedFee("Both kinds", 75, 0)}; }},
        AcceptedFile{"Type1WinsAlsoWhenWrittenSecond", "type2-before-type1.crd",
                     [](LoanConditions& c) { c.commissions = {FixedFee("Both kinds", 75, 0)}; }},
        AcceptedFile{"LowerCaseCurrencyComesBackTrimmedAsWritten", "currency-lowercase.crd",
                     [](LoanConditions& c) { c.currencyCode = "usd"; }},
        AcceptedFile{"UnknownCurrencyIsTheCallersToIgnore", "currency-unknown.crd",
                     [](LoanConditions& c) { c.currencyCode = "XYZ"; }},
        AcceptedFile{
            "AnyElementNameInCommissionsIsAFee", "fee-element-of-any-name.crd",
            [](LoanConditions& c) { c.commissions = {FixedFee("Named otherwise", 10, 1)}; }},
        AcceptedFile{"XIncludeStaysAnInertElement", "xinclude.crd", [](LoanConditions&) {}}),
    [](const testing::TestParamInfo<AcceptedFile>& tested) { return tested.param.name; });

// Files that must not open.
struct RefusedFile {
    const char* name;
    const char* file;
};

void PrintTo(const RefusedFile& row, std::ostream* out) {
    *out << row.name << " (" << row.file << ")";
}

class RefusedFileTest : public testing::TestWithParam<RefusedFile> {};

TEST_P(RefusedFileTest, FailsWithLoanFileError) {
    const std::string bytes = LoanFileBytes(GetParam().file);
    // Guards against a missing or unreadable fixture passing as a refusal of empty bytes.
    ASSERT_FALSE(bytes.empty());
    EXPECT_THROW(ParseLoanConditions(bytes), LoanFileError);
}

// Besides structure, encoding and value errors, this list shows that a comment or an xi:include
// inside commissions is read as a fee and then fails as one. A file declared UTF-8 that holds
// windows-1251 bytes is refused, not re-guessed.
INSTANTIATE_TEST_SUITE_P(
    EdgeCases, RefusedFileTest,
    testing::Values(RefusedFile{"RootNotCredit", "root-not-credit.crd"},
                    RefusedFile{"NoOutParams", "no-out-params.crd"},
                    RefusedFile{"NoCommissions", "no-commissions.crd"},
                    RefusedFile{"LoanDisbursementMode4", "disbursement-mode-4.crd"},
                    RefusedFile{"CreditDate31February", "credit-date-31-2-2008.crd"},
                    RefusedFile{"BaseValueWrittenWithAPoint", "base-value-with-point.crd"},
                    RefusedFile{"RelMinValueEmpty", "relminvalue-empty.crd"},
                    RefusedFile{"CommissionWithoutType1OrType2", "commission-without-value.crd"},
                    RefusedFile{"FinancedPercentageOfTheLoan", "financed-percentage-of-loan.crd"},
                    RefusedFile{"CommentCountsAsAFee", "comment-in-commissions.crd"},
                    RefusedFile{"XIncludeInCommissionsIsNoFee", "xinclude-in-commissions.crd"},
                    RefusedFile{"Truncated", "truncated.crd"},
                    RefusedFile{"DeclaredUtf8HoldingWindows1251",
                                "wrong-encoding-utf8-declared.crd"},
                    RefusedFile{"ByteUndefinedInWindows1252", "invalid-byte-windows-1252.crd"},
                    RefusedFile{"ByteUndefinedInWindows1251", "invalid-byte-windows-1251.crd"},
                    RefusedFile{"UnknownEncoding", "unknown-encoding.crd"}),
    [](const testing::TestParamInfo<RefusedFile>& tested) { return tested.param.name; });

// Single values changed in a valid file: which ones the reader takes and which it refuses.
struct ValueCase {
    const char* name;
    const char* file;
    // Applied in order, each to the first occurrence of from, so a later pair sees the earlier
    // edits.
    std::vector<std::pair<std::string, std::string>> replacements;
    bool opens;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.name << " (" << row.file << ":";
    for (const auto& [from, to] : row.replacements) *out << " '" << from << "' -> '" << to << "'";
    *out << ")";
}

class ValueCaseTest : public testing::TestWithParam<ValueCase> {};

TEST_P(ValueCaseTest, OpensOrFails) {
    std::string bytes = LoanFileBytes(GetParam().file);
    for (const auto& [from, to] : GetParam().replacements) {
        const size_t at = bytes.find(from);
        // A fixture edit that drops the search text fails here, instead of testing the unedited
        // file.
        ASSERT_NE(at, std::string::npos) << from;
        bytes.replace(at, from.size(), to);
    }
    if (GetParam().opens) {
        EXPECT_NO_THROW(ParseLoanConditions(bytes));
    } else {
        EXPECT_THROW(ParseLoanConditions(bytes), LoanFileError);
    }
}

constexpr const char* kExample = "example.crd";
// The fixture with a single relative fee, used for the Rel* and financing rows.
constexpr const char* kRelative = "type2-without-relminvalue.crd";

// From the rows: PaymentPeriod takes 0 to 4, PaymentBind 0 or 1, flags must be numbers, and
// RelBaseValue goes up to 3. Integer attributes are not trimmed (" 0" fails), while padded
// decimals with a comma are read. A zero rate opens but a zero term does not. Dates must be
// day.month.four-digit year with dots and must exist; leading zeros are allowed.
INSTANTIATE_TEST_SUITE_P(
    Values, ValueCaseTest,
    testing::Values(
        ValueCase{
            "PaymentPeriod4", kExample, {{"PaymentPeriod=\"0\"", "PaymentPeriod=\"4\""}}, true},
        ValueCase{
            "PaymentPeriod5", kExample, {{"PaymentPeriod=\"0\"", "PaymentPeriod=\"5\""}}, false},
        ValueCase{"PaymentPeriodNegative",
                  kExample,
                  {{"PaymentPeriod=\"0\"", "PaymentPeriod=\"-1\""}},
                  false},
        ValueCase{"IntegerAttributeNotTrimmed",
                  kExample,
                  {{"PaymentPeriod=\"0\"", "PaymentPeriod=\" 0\""}},
                  false},
        ValueCase{"PaymentBind2", kExample, {{"PaymentBind=\"0\"", "PaymentBind=\"2\""}}, false},
        ValueCase{"FlagNotANumber",
                  kExample,
                  {{"ShortLastPeriod=\"0\"", "ShortLastPeriod=\"no\""}},
                  false},
        ValueCase{"FlagMissing", kExample, {{"ShortLastPeriod=\"0\"", "Other=\"0\""}}, false},
        ValueCase{
            "NameEmpty", kExample, {{"Name=\"Fee for application review\"", "Name=\"\""}}, false},
        ValueCase{"AbsValueNegative",
                  kExample,
                  {{"AbsValue=\"    100,00\"", "AbsValue=\"-100,00\""}},
                  false},
        ValueCase{"AbsValueOverflows",
                  kExample,
                  {{"AbsValue=\"    100,00\"", "AbsValue=\"1e400\""}},
                  false},
        ValueCase{"AbsValueEmpty", kExample, {{"AbsValue=\"    100,00\"", "AbsValue=\"\""}}, false},
        ValueCase{"BaseValueNegative", kExample, {{"\"   8000,00\"", "\"  -8000,00\""}}, false},
        ValueCase{"BaseValueMissing", kExample, {{"id=\"BaseValue\"", "id=\"basevalue\""}}, false},
        ValueCase{"ParamElementNameIsCaseSensitive",
                  kExample,
                  {{"<param id=\"BaseValue\"", "<Param id=\"BaseValue\""}},
                  false},
        ValueCase{"TermZero", kExample, {{"progvalue=\"12\"", "progvalue=\"0\""}}, false},
        ValueCase{"TermDisplayTextIsNoInteger",
                  kExample,
                  {{"progvalue=\"12\"", "progvalue=\"\""}},
                  false},
        ValueCase{"RateNegative", kExample, {{"\"     16,00\"", "\"    -16,00\""}}, false},
        ValueCase{"RateZero", kExample, {{"\"     16,00\"", "\"      0,00\""}}, true},
        ValueCase{"RepaymentType3", kExample, {{"progvalue=\"0\" />", "progvalue=\"3\" />"}}, true},
        ValueCase{"RepaymentTypeNegative",
                  kExample,
                  {{"progvalue=\"0\" />", "progvalue=\"-1\" />"}},
                  false},
        // The window takes negative down payments, in percent or as an amount.
        ValueCase{"PercentNegative", kExample, {{"\"     20,00\"", "\"    -20,00\""}}, true},
        ValueCase{"DateWithLeadingZeros", kExample, {{"\"5.3.2008\"", "\"05.03.2008\""}}, true},
        ValueCase{"DateWithSlashes", kExample, {{"\"5.3.2008\"", "\"5/3/2008\""}}, false},
        ValueCase{"DateTwoDigitYear", kExample, {{"\"5.3.2008\"", "\"5.3.08\""}}, false},
        ValueCase{"Date29FebruaryOfLeapYear", kExample, {{"\"5.3.2008\"", "\"29.2.2008\""}}, true},
        ValueCase{
            "Date29FebruaryOfCommonYear", kExample, {{"\"5.3.2008\"", "\"29.2.2009\""}}, false},
        ValueCase{
            "RelBaseValue4", kRelative, {{"RelBaseValue=\"1\"", "RelBaseValue=\"4\""}}, false},
        ValueCase{"RelValueNegative", kRelative, {{"\"      0,50\"", "\"     -0,50\""}}, false},
        ValueCase{"RelMaxValueEmpty", kRelative, {{"\"    500,00\"", "\"\""}}, false},
        ValueCase{"RelMaxValueNegative", kRelative, {{"\"    500,00\"", "\"   -500,00\""}}, false},
        ValueCase{"FinancedShareOfBalance",
                  kRelative,
                  {{"PaymentBind=\"1\"", "PaymentBind=\"0\""},
                   {"AddToCreditSize=\"0\"", "AddToCreditSize=\"1\""}},
                  false},
        ValueCase{"FinancedShareOfPrice",
                  kRelative,
                  {{"PaymentBind=\"1\"", "PaymentBind=\"0\""},
                   {"AddToCreditSize=\"0\"", "AddToCreditSize=\"1\""},
                   {"RelBaseValue=\"1\"", "RelBaseValue=\"3\""}},
                  true},
        ValueCase{"AddToCreditSizeWithBind1IsNotFinanced",
                  kRelative,
                  {{"AddToCreditSize=\"0\"", "AddToCreditSize=\"1\""}},
                  true}),
    [](const testing::TestParamInfo<ValueCase>& tested) { return tested.param.name; });

std::string WithReplacement(std::string bytes, const std::string& from, const std::string& to) {
    // Only the first occurrence is replaced. from must be present, or replace gets npos and throws
    // std::out_of_range.
    bytes.replace(bytes.find(from), from.size(), to);
    return bytes;
}

TEST(LoanConditionsFileTest, DownPaymentAsAmountWhenInitialValueIsNotNegative) {
    // The marker -1 gone from progvalue: the amount in value is read and amount entry restored.
    const std::string bytes =
        WithReplacement(LoanFileBytes(kExample), "progvalue=\"-1\"", "progvalue=\"\"");
    const LoanConditions c = ParseLoanConditions(bytes);
    EXPECT_EQ(c.downPaymentMode, InitialMode::AmountInput);
    // 1600 is what the value attribute holds, which matches 20 % of 8000.
    EXPECT_EQ(c.downPayment, 1600);
}

TEST(LoanConditionsFileTest, NegativeDownPaymentsKeepTheirMode) {
    const std::string percent =
        WithReplacement(LoanFileBytes(kExample), "\"     20,00\"", "\"    -20,00\"");
    const LoanConditions inPercent = ParseLoanConditions(percent);
    EXPECT_EQ(inPercent.downPaymentMode, InitialMode::PercentInput);
    // The mode comes from the -1 marker in progvalue, not from the sign of the number, so -20
    // stays a percent.
    EXPECT_EQ(inPercent.downPayment, -20);
    // An amount of -1.00 is an amount, not the percent mark -1.
    const std::string amount = WithReplacement(
        WithReplacement(LoanFileBytes(kExample), "progvalue=\"-1\"", "progvalue=\"\""),
        "\"   1600,00\"", "\"     -1,00\"");
    // With the marker gone, a value of -1.00 is read as the amount -1; only progvalue -1 selects
    // percent.
    const LoanConditions asAmount = ParseLoanConditions(amount);
    EXPECT_EQ(asAmount.downPaymentMode, InitialMode::AmountInput);
    EXPECT_EQ(asAmount.downPayment, -1);
}

TEST(LoanConditionsFileTest, FlagsAreTrueOnlyForOne) {
    // Only "1" is true. "2" is accepted but false, while "no" is refused (FlagNotANumber).
    for (const auto& [text, expected] :
         std::vector<std::pair<std::string, bool>>{{"1", true}, {"2", false}, {"0", false}}) {
        const std::string bytes = WithReplacement(LoanFileBytes(kExample), "ShortLastPeriod=\"0\"",
                                                  "ShortLastPeriod=\"" + text + "\"");
        EXPECT_EQ(ParseLoanConditions(bytes).commissions.at(0).ShortLastPeriod, expected) << text;
    }
}

TEST(LoanConditionsFileTest, CurrencyFallsBackToTheDisplayValue) {
    const std::string bytes =
        WithReplacement(LoanFileBytes(kExample), "progvalue=\"USD\"", "progvalue=\"\"");
    // With progvalue empty, the value attribute's display text comes back whole, not cut down to
    // the code.
    EXPECT_EQ(ParseLoanConditions(bytes).currencyCode, "USD - US Dollar");
}

// The reader's pieces on a hand-made out_params element.
class ParamReaderTest : public testing::Test {
  protected:
    void Load(const std::string& outParams) {
        // Each Load replaces doc_. The 1 << 20 byte limit, 1 MiB, is ample for these snippets.
        doc_ = ParseXmlSafely("<out_params>" + outParams + "</out_params>", 1 << 20);
    }
    const xmlNode* Root() const { return xmlDocGetRootElement(doc_.get()); }

    XmlDocument doc_;
};

TEST_F(ParamReaderTest, PrefersProgvalueThenValueThenTheNextParam) {
    Load("<param id=\"A\" value=\"v\" progvalue=\"p\"/>");
    // A non-empty progvalue is preferred over value.
    EXPECT_EQ(ReadParamValue(Root(), "A"), "p");
    Load("<param id=\"A\" value=\"v\" progvalue=\"\"/>");
    // An empty progvalue falls back to value.
    EXPECT_EQ(ReadParamValue(Root(), "A"), "v");
    Load("<param id=\"A\" value=\"\"/><param id=\"A\" value=\"second\"/>");
    // An empty value counts as absent, so the search goes on to a later param with the same id.
    EXPECT_EQ(ReadParamValue(Root(), "A"), "second");
    Load("<param id=\"A\"/>");
    // No usable value anywhere gives "" rather than an error.
    EXPECT_EQ(ReadParamValue(Root(), "A"), "");
}

TEST_F(ParamReaderTest, OnlyElementsNamedParamWithTheExactId) {
    Load(
        "<Param id=\"A\" value=\"1\"/><other id=\"A\" value=\"2\"/>"
        "<param id=\"a\" value=\"3\"/><param ID=\"A\" value=\"4\"/><param id=\"A\" value=\"5\"/>");
    // Only the last param has the exact element name, attribute name and id; Param, other, id "a"
    // and ID are all skipped.
    EXPECT_EQ(ReadParamValue(Root(), "A"), "5");
}

TEST_F(ParamReaderTest, RequiredAttributeTellsAbsentAndEmptyFromText) {
    Load("<param id=\"\" value=\" x \"/>");
    const xmlNode* param = FindChildNode(Root(), "param");
    ASSERT_NE(param, nullptr);
    // Returned as written, surrounding spaces kept.
    EXPECT_EQ(ReadRequiredAttribute(param, "value"), " x ");
    // An empty attribute throws just as an absent one does.
    EXPECT_THROW(ReadRequiredAttribute(param, "id"), LoanFileError);
    EXPECT_THROW(ReadRequiredAttribute(param, "progvalue"), LoanFileError);
}

}  // namespace
}  // namespace vantrel
