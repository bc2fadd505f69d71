// The extra repayments in the loan-conditions file: written only when there are some, read back
// as written, and a malformed list refused like any other part of the file.

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "DocumentTestSupport.h"
#include "LoanConditionsFileTestSupport.h"
#include "documents/LoanConditionsFile.h"
#include "engine/Calculation.h"

namespace vantrel {
namespace {

using testing_support::LoanFileBytes;

// An 8000.00 price with 20 % down, which is 1600.00, leaves 6400.00 lent for 24 months at 16 %
// from 5 March 2008; the loan is calculated before use.
CalculationState ExampleLoan() {
    CalculationState state;
    state.inputs.BaseValue = 8000;
    state.inputs.CreditSize = 6400;
    state.inputs.InitialValue = 1600;
    state.inputs.RelativeNumber = 0.2;
    state.inputs.MaturityOfLoan = 24;
    state.inputs.LoanInterestRate = 0.16;
    state.inputs.CreditDate = MakeDate(2008, 3, 5);
    state = Calculate(state);
    return state;
}

// The loan-conditions document of the state, built with the English texts and the point display.
std::string ConditionsDocument(const CalculationState& state) {
    const TrStrings strings = document_test::EnglishStrings();
    return BuildLoanConditionsDocument(state, DocumentContext{strings, "EN", "USD", "USD"},
                                       document_test::PointDisplay());
}

TEST(ExtraRepaymentFileTest, ListIsWrittenOnlyWhenNotEmptyAndReadsBack) {
    CalculationState state = ExampleLoan();
    // With no extras the file holds no list element at all.
    EXPECT_EQ(ConditionsDocument(state).find("extra_repayments"), std::string::npos);

    ExtraRepayment bonus;
    bonus.from = MakeDate(2008, 6, 20);
    bonus.amount = 1000.5;
    ExtraRepayment monthly;
    monthly.kind = ExtraRepaymentKind::Recurring;
    monthly.from = MakeDate(2008, 9, 5);
    monthly.until = MakeDate(2009, 9, 5);
    monthly.everyMonths = 3;
    monthly.amount = 300;
    monthly.aim = ExtraRepaymentAim::LowerPayment;
    ExtraRepayment untilTheEnd = monthly;
    untilTheEnd.until.reset();
    untilTheEnd.everyMonths = 12;
    state.extras = {bonus, monthly, untilTheEnd};

    const std::string document = ConditionsDocument(state);
    // The file writes its own formats, whatever the display settings: day.month.year without
    // leading zeros, and a decimal comma in a ten-wide field. Kind 0 and Aim 0 are what an entry
    // left at its default kind and aim writes.
    EXPECT_NE(document.find("<extra_repayments>\r\n<extra_repayment Kind=\"0\" From=\"20.6.2008\" "
                            "Amount=\"   1000,50\" Aim=\"0\"/>\r\n"),
              std::string::npos)
        << document;
    // All three entries, including the one without an until date, must read back equal to what was
    // written.
    EXPECT_EQ(ParseLoanConditions(document).extras, state.extras);
}

TEST(ExtraRepaymentFileTest, ExampleFileOpens) {
    const LoanConditions conditions = ParseLoanConditions(
        testing_support::ReadBytes(std::string(VANTREL_TEST_DATA) + "/extras/example-extras.crd"));
    ASSERT_EQ(conditions.extras.size(), 2u);
    EXPECT_EQ(conditions.extras[0].kind, ExtraRepaymentKind::OneOff);
    EXPECT_EQ(conditions.extras[1].everyMonths, 3);
    EXPECT_EQ(conditions.extras[1].aim, ExtraRepaymentAim::LowerPayment);
}

struct MalformedCase {
    const char* name;
    // Replaces the whole extra_repayments element of the example file.
    const char* list;  // the extra_repayments element
};

// Lets gtest name the case in failure output.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraRepaymentFileRefusalTest : public testing::TestWithParam<MalformedCase> {};

// The example file (24 months from 5 March 2008) with a different list.
std::string ExampleWithList(const std::string& list) {
    std::string bytes =
        testing_support::ReadBytes(std::string(VANTREL_TEST_DATA) + "/extras/example-extras.crd");
    const size_t begin = bytes.find("<extra_repayments>");
    // 21 is the length of "</extra_repayments>\r\n", so the closing line end is removed too, and
    // the new list is followed directly by what came after it.
    const size_t end = bytes.find("</extra_repayments>\r\n") + 21;
    return bytes.replace(begin, end - begin, list);
}

TEST_P(ExtraRepaymentFileRefusalTest, RefusedAsAnOpenError) {
    EXPECT_THROW(ParseLoanConditions(ExampleWithList(GetParam().list)), LoanFileError);
}

// Wraps one entry's attributes in a list by literal concatenation, so the argument must be a
// string literal.
#define ONE(attributes) "<extra_repayments><extra_repayment " attributes "/></extra_repayments>"

// 24 months from 5 March 2008 ends on 5 March 2010, so 4.3.2008 and 6.3.2010 each lie one day
// outside the loan, and 31.6 is no date at all. EveryMonths 2 is refused here, while 3 and 12 read
// back in the first test.
INSTANTIATE_TEST_SUITE_P(
    Malformed, ExtraRepaymentFileRefusalTest,
    testing::Values(
        MalformedCase{"OtherElement", "<extra_repayments><fee/></extra_repayments>"},
        MalformedCase{"TextInList", "<extra_repayments>500</extra_repayments>"},
        MalformedCase{"KindTwo", ONE(R"(Kind="2" From="5.6.2008" Amount="1,00" Aim="0")")},
        MalformedCase{"NoFrom", ONE(R"(Kind="0" Amount="1,00" Aim="0")")},
        MalformedCase{"BadDate", ONE(R"(Kind="0" From="31.6.2008" Amount="1,00" Aim="0")")},
        MalformedCase{"AmountText", ONE(R"(Kind="0" From="5.6.2008" Amount="much" Aim="0")")},
        MalformedCase{"AmountZero", ONE(R"(Kind="0" From="5.6.2008" Amount="0,00" Aim="0")")},
        MalformedCase{"AmountNegative", ONE(R"(Kind="0" From="5.6.2008" Amount="-5,00" Aim="0")")},
        MalformedCase{"AimTwo", ONE(R"(Kind="0" From="5.6.2008" Amount="1,00" Aim="2")")},
        MalformedCase{"BeforeTheStart", ONE(R"(Kind="0" From="4.3.2008" Amount="1,00" Aim="0")")},
        MalformedCase{"AfterTheLastPayment",
                      ONE(R"(Kind="0" From="6.3.2010" Amount="1,00" Aim="0")")},
        MalformedCase{"PeriodTwo",
                      ONE(R"(Kind="1" From="5.6.2008" EveryMonths="2" Amount="1,00" Aim="0")")},
        MalformedCase{"NoPeriod", ONE(R"(Kind="1" From="5.6.2008" Amount="1,00" Aim="0")")},
        MalformedCase{"EndBeforeBeginning",
                      ONE(R"(Kind="1" From="5.6.2008" Until="5.5.2008" EveryMonths="1" )"
                          R"(Amount="1,00" Aim="0")")},
        MalformedCase{"EmptyUntil",
                      ONE(R"(Kind="1" From="5.6.2008" Until="" EveryMonths="1" Amount="1,00" )"
                          R"(Aim="0")")}),
    [](const auto& tested) { return std::string(tested.param.name); });

// An amount of a file is rounded to cents by the rule a typed amount follows (halves to the
// even cent): what opens is what Save writes, and what rounds to nothing or overflows is refused.
struct FileAmountCase {
    const char* name;
    const char* amount;            // the Amount attribute
    std::optional<double> opened;  // the amount the entry opens with; none: refused
    const char* saved;             // the Amount attribute Save writes
};

void PrintTo(const FileAmountCase& c, std::ostream* out) {
    *out << c.name << " (Amount=\"" << c.amount << "\")";
}

class ExtraRepaymentFileAmountTest : public testing::TestWithParam<FileAmountCase> {};

TEST_P(ExtraRepaymentFileAmountTest, RoundedToCentsOrRefused) {
    const FileAmountCase& c = GetParam();
    const std::string file = ExampleWithList(
        std::string(R"(<extra_repayments><extra_repayment Kind="0" From="5.6.2008" Amount=")") +
        c.amount + R"(" Aim="0"/></extra_repayments>)");
    // No opened value means the file must be refused.
    if (!c.opened) {
        EXPECT_THROW(ParseLoanConditions(file), LoanFileError);
        return;
    }
    const LoanConditions opened = ParseLoanConditions(file);
    ASSERT_EQ(opened.extras.size(), 1u);
    EXPECT_EQ(opened.extras[0].amount, *c.opened);

    // Saved and opened again: the same list, written in cents.
    CalculationState state = ExampleLoan();
    state.extras = opened.extras;
    const std::string saved = ConditionsDocument(state);
    EXPECT_NE(saved.find(std::string("Amount=\"") + c.saved + "\""), std::string::npos) << saved;
    EXPECT_EQ(ParseLoanConditions(saved).extras, opened.extras);
}

// Halves go to the even cent: 12.345 becomes 12.34 and 0.015 becomes 0.02. 0.005 becomes 0.00,
// which is refused like 0.001. 0.0051 is above half and gives 0.01. 1e308 counted in cents is
// beyond the largest double.
INSTANTIATE_TEST_SUITE_P(
    Amounts, ExtraRepaymentFileAmountTest,
    testing::Values(FileAmountCase{"Cents", "12,34", 12.34, "     12,34"},
                    FileAmountCase{"ThirdDecimalRoundsUp", "12,346", 12.35, "     12,35"},
                    FileAmountCase{"HalfCentToEvenDown", "12,345", 12.34, "     12,34"},
                    FileAmountCase{"HalfCentToEvenUp", "0,015", 0.02, "      0,02"},
                    FileAmountCase{"JustAboveHalfACent", "0,0051", 0.01, "      0,01"},
                    FileAmountCase{"ATenthOfACent", "0,001", std::nullopt, ""},
                    FileAmountCase{"HalfACentRoundsToNothing", "0,005", std::nullopt, ""},
                    FileAmountCase{"OverflowsWhenRounded", "1e308", std::nullopt, ""},
                    FileAmountCase{"Exponent", "1,5e3", 1500.0, "   1500,00"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ExtraRepaymentFileTest, MoreThanAThousandEntriesAreRefused) {
    std::string list = "<extra_repayments>";
    // The <= makes kMaxExtraRepayments + 1 entries, one more than the limit.
    for (size_t i = 0; i <= kMaxExtraRepayments; ++i) {
        list += R"(<extra_repayment Kind="0" From="5.6.2008" Amount="1,00" Aim="0"/>)";
    }
    list += "</extra_repayments>";
    EXPECT_THROW(ParseLoanConditions(ExampleWithList(list)), LoanFileError);
    // A thousand are fine.
    list.erase(list.find("<extra_repayment "), 65);
    EXPECT_EQ(ParseLoanConditions(ExampleWithList(list)).extras.size(), kMaxExtraRepayments);
}

}  // namespace
}  // namespace vantrel
