// The rate changes in the loan-conditions file: written only when there are some, read back as
// written, and a malformed list refused like any other part of the file.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "DocumentTestSupport.h"
#include "LoanConditionsFileTestSupport.h"
#include "documents/LoanConditionsFile.h"
#include "engine/Calculation.h"

namespace vantrel {
namespace {

// 6400 over 24 months at 16 % from 5 March 2008: the last payment falls on 5 March 2010.
CalculationState ExampleLoan() {
    // The initial 1600 and the credit 6400 make up the base 8000, and 0.2 is 1600/8000; Calculate
    // returns the computed state.
    CalculationState state;
    state.inputs.BaseValue = 8000;
    state.inputs.CreditSize = 6400;
    state.inputs.InitialValue = 1600;
    state.inputs.RelativeNumber = 0.2;
    state.inputs.MaturityOfLoan = 24;
    state.inputs.LoanInterestRate = 0.16;
    state.inputs.CreditDate = MakeDate(2008, 3, 5);
    return Calculate(state);
}

// Writes the state as a loan-conditions file with the English strings and the point display.
std::string ConditionsDocument(const CalculationState& state) {
    const TrStrings strings = document_test::EnglishStrings();
    return BuildLoanConditionsDocument(state, DocumentContext{strings, "EN", "USD", "USD"},
                                       document_test::PointDisplay());
}

// Without changes the file has no rate_change text at all, and reading it back gives an empty
// list.
TEST(RateChangeFileTest, ListIsWrittenOnlyWhenNotEmptyAndReadsBack) {
    CalculationState state = ExampleLoan();
    const std::string withoutChanges = ConditionsDocument(state);
    EXPECT_EQ(withoutChanges.find("rate_change"), std::string::npos);
    EXPECT_TRUE(ParseLoanConditions(withoutChanges).rateChanges.empty());

    state.rateChanges = {{MakeDate(2008, 9, 20), 0.1825, RateChangeAim::KeepPayment},
                         {MakeDate(2009, 3, 5), 0.12, RateChangeAim::KeepTerm}};
    // Even with the point display, the file writes dates as d.m.yyyy without padding and rates in
    // percent with a decimal comma, right-aligned in ten characters. Aim is 0 for KeepPayment and
    // 1 for KeepTerm.
    const std::string document = ConditionsDocument(state);
    EXPECT_NE(document.find("<rate_changes>\r\n"
                            "<rate_change Date=\"20.9.2008\" Rate=\"     18,25\" Aim=\"0\"/>\r\n"
                            "<rate_change Date=\"5.3.2009\" Rate=\"     12,00\" Aim=\"1\"/>\r\n"
                            "</rate_changes>\r\n"),
              std::string::npos)
        << document;
    // Each entry must come back with the same date, rate and aim.
    const LoanConditions opened = ParseLoanConditions(document);
    ASSERT_EQ(opened.rateChanges.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(opened.rateChanges[i].date, state.rateChanges[i].date);
        EXPECT_DOUBLE_EQ(opened.rateChanges[i].rate, state.rateChanges[i].rate);
        EXPECT_EQ(opened.rateChanges[i].aim, state.rateChanges[i].aim);
    }
    // Saved again, the same bytes.
    state.rateChanges = opened.rateChanges;
    // Writing the list that was read back must give byte-for-byte the same file.
    EXPECT_EQ(ConditionsDocument(state), document);
}

// The example file (24 months from 5 March 2008) with a rate_changes element.
std::string ExampleWithChanges(const std::string& list) {
    // Reads the example file from the test-data folder that VANTREL_TEST_DATA names.
    std::string bytes =
        testing_support::ReadBytes(std::string(VANTREL_TEST_DATA) + "/extras/example-extras.crd");
    // Puts the list just before the first "</credit>". If that tag were missing, find would return
    // npos and insert would throw std::out_of_range.
    return bytes.insert(bytes.find("</credit>"), list);
}

// " 4,125" is read as 4.125 %, despite the leading space. It is rounded to 4.12 and stored as the
// fraction 0.0412.
TEST(RateChangeFileTest, RateIsRoundedToHundredthsAsTyped) {
    const LoanConditions opened = ParseLoanConditions(ExampleWithChanges(
        R"(<rate_changes><rate_change Date="5.3.2008" Rate=" 4,125" Aim="0"/></rate_changes>)"));
    ASSERT_EQ(opened.rateChanges.size(), 1u);
    EXPECT_DOUBLE_EQ(opened.rateChanges[0].rate, 0.0412);  // halves to the even hundredth
}

// One malformed list; its name labels both the test instance and any failure message.
struct MalformedCase {
    const char* name;
    const char* list;  // the rate_changes element
};

// Lets googletest print a case by its name rather than by its raw bytes.
void PrintTo(const MalformedCase& c, std::ostream* out) {
    *out << c.name;
}

class RateChangeFileRefusalTest : public testing::TestWithParam<MalformedCase> {};

// Every case below must be refused with LoanFileError, the same error any other bad part of the
// file gives.
TEST_P(RateChangeFileRefusalTest, RefusedAsAnOpenError) {
    EXPECT_THROW(ParseLoanConditions(ExampleWithChanges(GetParam().list)), LoanFileError);
}

// The macros work by joining string literals, so their arguments must be literals.
#define ONE(attributes) "<rate_changes><rate_change " attributes "/></rate_changes>"
#define TWO(first, second) \
    "<rate_changes><rate_change " first "/><rate_change " second "/></rate_changes>"

// The cases cover the list's content, each attribute being missing, empty or malformed, and rates
// that are negative or too large. The example loan runs from 5.3.2008 to 5.3.2010, so 4.3.2008 is
// one day before the start and 6.3.2010 one day after the last payment. Repeated dates and dates
// out of order are refused too. The lambda names each instance after its case.
INSTANTIATE_TEST_SUITE_P(
    Malformed, RateChangeFileRefusalTest,
    testing::Values(
        MalformedCase{"OtherElement", "<rate_changes><fee/></rate_changes>"},
        MalformedCase{"TextInList", "<rate_changes>4,5</rate_changes>"},
        MalformedCase{"NoDate", ONE(R"(Rate="4,50" Aim="0")")},
        MalformedCase{"EmptyDate", ONE(R"(Date="" Rate="4,50" Aim="0")")},
        MalformedCase{"BadDate", ONE(R"(Date="31.6.2008" Rate="4,50" Aim="0")")},
        MalformedCase{"IsoDate", ONE(R"(Date="2008-06-05" Rate="4,50" Aim="0")")},
        MalformedCase{"NoRate", ONE(R"(Date="5.6.2008" Aim="0")")},
        MalformedCase{"RateText", ONE(R"(Date="5.6.2008" Rate="high" Aim="0")")},
        MalformedCase{"RateNegative", ONE(R"(Date="5.6.2008" Rate="-1,00" Aim="0")")},
        MalformedCase{"RateInfinite", ONE(R"(Date="5.6.2008" Rate="1e400" Aim="0")")},
        MalformedCase{"RateOverflowsWhenRounded", ONE(R"(Date="5.6.2008" Rate="1e308" Aim="0")")},
        MalformedCase{"NoAim", ONE(R"(Date="5.6.2008" Rate="4,50")")},
        MalformedCase{"AimTwo", ONE(R"(Date="5.6.2008" Rate="4,50" Aim="2")")},
        MalformedCase{"AimWord", ONE(R"(Date="5.6.2008" Rate="4,50" Aim="term")")},
        MalformedCase{"BeforeTheStart", ONE(R"(Date="4.3.2008" Rate="4,50" Aim="0")")},
        MalformedCase{"AfterTheLastPayment", ONE(R"(Date="6.3.2010" Rate="4,50" Aim="0")")},
        MalformedCase{"TwoOnOneDate", TWO(R"(Date="5.6.2008" Rate="4,50" Aim="0")",
                                          R"(Date="5.6.2008" Rate="5,50" Aim="0")")},
        MalformedCase{"NotInDateOrder", TWO(R"(Date="5.9.2008" Rate="4,50" Aim="0")",
                                            R"(Date="5.6.2008" Rate="5,50" Aim="0")")}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Exactly kMaxRateChanges entries are accepted and one more is refused.
TEST(RateChangeFileTest, MoreThanAHundredEntriesAreRefused) {
    // One change a day from 6 March 2008 on, all within the loan.
    const auto listOf = [](size_t count) {
        std::string list = "<rate_changes>";
        for (size_t i = 0; i < count; ++i) {
            // Adds i days to the serial and converts back, so each date is distinct, ascending and
            // after the loan's start.
            const CalendarDay day = ToCalendarDay(Date{MakeDate(2008, 3, 6).serial + int(i)});
            list += "<rate_change Date=\"" + std::to_string(day.day) + "." +
                    std::to_string(day.month) + "." + std::to_string(day.year) +
                    "\" Rate=\"4,50\" Aim=\"0\"/>";
        }
        return list + "</rate_changes>";
    };
    EXPECT_THROW(ParseLoanConditions(ExampleWithChanges(listOf(kMaxRateChanges + 1))),
                 LoanFileError);
    EXPECT_EQ(ParseLoanConditions(ExampleWithChanges(listOf(kMaxRateChanges))).rateChanges.size(),
              kMaxRateChanges);
}

}  // namespace
}  // namespace vantrel
