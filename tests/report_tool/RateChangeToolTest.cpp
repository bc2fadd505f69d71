// Rate changes on the tool's command line: --rate-change DATE:RATE[:payment|term], repeatable,
// added to the list of the loan-conditions file; a value the loan refuses is wrong usage that
// names the option.

#include <gtest/gtest.h>

#include <cstdio>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

// One row of the table below: the options appended after the fixed loan, the exit status the tool
// must return, and a substring looked for in standard output when that status is 0 and in standard
// error otherwise.
struct RateChangeCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    const char* outputContains;  // standard output on success, the message otherwise
};

// Google Test prints a parameter with this in failure messages and test listings; printing only
// the name keeps them short instead of dumping every argument.
void PrintTo(const RateChangeCase& c, std::ostream* out) {
    *out << c.name;
}

class RateChangeTool : public ::testing::TestWithParam<RateChangeCase> {};

// 10000 over 24 months from 15 January 2009: the last payment falls on 15 January 2011.
TEST_P(RateChangeTool, ExitStatusAndOutput) {
    // The case's options come after the fixed loan of 10000 over 24 months at 10 percent with no
    // down payment. With() then appends the separators and the start date 2009-01-15, so the rate
    // changes are checked against that start and against the last payment on 2011-01-15.
    const RateChangeCase& c = GetParam();
    std::vector<std::string> arguments = {"--base-value",  "10000", "--down-percent", "0",
                                          "--term-months", "24",    "--rate",         "10",
                                          "--type",        "0",     "--document",     "conditions"};
    // The fixed options ask for the conditions document because that is where the rate-change list
    // is written; every case reads its expected text from it.
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolResult result = RunTool(With(arguments));
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    // A refused option must leave standard output empty as well as fail, so a failed run never
    // shows part of a document.
    if (c.exitStatus == 0) {
        EXPECT_NE(result.out.find(c.outputContains), std::string::npos) << result.out;
    } else {
        EXPECT_NE(result.err.find(c.outputContains), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
}

// Without an aim a change keeps the payment (Aim="0"), the same as ':payment'; ':term' gives
// Aim="1". Rates are written with a comma, right-aligned in ten characters: "12.5" becomes five
// spaces and "12,50", and 7.456 rounds to "7,46". Changes given as 2010-06-01 then 2009-06-01 come
// out as 1.6.2009 first, with \r\n between entries. The bounds are inclusive: the start date
// 2009-01-15 is accepted and 2009-01-14 is refused, while 2011-01-16 falls after the last payment.
// "5,5" is refused because the option takes a point, and a second change on one date is refused
// even when its aim differs.
INSTANTIATE_TEST_SUITE_P(
    Cases, RateChangeTool,
    ::testing::Values(
        RateChangeCase{"KeepsThePaymentByDefault",
                       {"--rate-change", "2010-01-15:12.5"},
                       0,
                       "<rate_change Date=\"15.1.2010\" Rate=\"     12,50\" Aim=\"0\"/>"},
        RateChangeCase{
            "KeepsThePayment", {"--rate-change", "2010-01-15:12:payment"}, 0, "Aim=\"0\""},
        RateChangeCase{"KeepsTheTerm",
                       {"--rate-change", "2010-01-15:12:term"},
                       0,
                       "<rate_change Date=\"15.1.2010\" Rate=\"     12,00\" Aim=\"1\"/>"},
        RateChangeCase{"SortedByDate",
                       {"--rate-change", "2010-06-01:8", "--rate-change", "2009-06-01:9"},
                       0,
                       "<rate_changes>\r\n<rate_change Date=\"1.6.2009\" Rate=\"      9,00\" "
                       "Aim=\"0\"/>\r\n<rate_change Date=\"1.6.2010\""},
        RateChangeCase{
            "RoundedToHundredths", {"--rate-change", "2010-01-15:7.456"}, 0, "Rate=\"      7,46\""},
        RateChangeCase{"OnTheStartDate", {"--rate-change", "2009-01-15:9"}, 0, "15.1.2009"},
        RateChangeCase{"MalformedDate",
                       {"--rate-change", "2010-02-30:5"},
                       64,
                       "--rate-change: expected a date YYYY-MM-DD, got '2010-02-30'"},
        RateChangeCase{"NoRate",
                       {"--rate-change", "2010-01-15"},
                       64,
                       "--rate-change: expected DATE:RATE[:payment|term]"},
        RateChangeCase{"EmptyRate",
                       {"--rate-change", "2010-01-15:"},
                       64,
                       "--rate-change: expected DATE:RATE[:payment|term]"},
        RateChangeCase{"UnknownAim",
                       {"--rate-change", "2010-01-15:5:shorter"},
                       64,
                       "--rate-change: expected payment or term after the rate, got 'shorter'"},
        RateChangeCase{"TooManyParts",
                       {"--rate-change", "2010-01-15:5:term:payment"},
                       64,
                       "--rate-change: expected DATE:RATE[:payment|term], got "},
        RateChangeCase{"RateNotANumber",
                       {"--rate-change", "2010-01-15:high"},
                       64,
                       "--rate-change 2010-01-15:high: 'high' is not a rate in percent"},
        RateChangeCase{"RateWithTheOtherSeparator",
                       {"--rate-change", "2010-01-15:5,5"},
                       64,
                       "'5,5' is not a rate in percent"},
        RateChangeCase{"NegativeRate",
                       {"--rate-change", "2010-01-15:-1"},
                       64,
                       "--rate-change 2010-01-15:-1: a rate cannot be negative"},
        RateChangeCase{"BeforeTheStart",
                       {"--rate-change", "2009-01-14:5"},
                       64,
                       "--rate-change 2009-01-14:5: the date is before the loan's start date"},
        RateChangeCase{"AfterTheLastPayment",
                       {"--rate-change", "2011-01-16:5"},
                       64,
                       "--rate-change 2011-01-16:5: the date is after the loan's last payment"},
        RateChangeCase{"TwoOnOneDate",
                       {"--rate-change", "2010-01-15:5", "--rate-change", "2010-01-15:6:term"},
                       64,
                       "the loan has another rate change on that date"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// The new change joins the conditions file's own content: its extra repayments are still written,
// and the rate-change list is checked to hold exactly the one entry from the command line, between
// the opening and closing tags.
TEST(RateChangeToolTest, AddsToTheListOfTheFile) {
    const std::string file = std::string(VANTREL_TEST_DATA) + "/extras/example-extras.crd";
    const ToolResult result =
        RunTool(With({file, "--document", "conditions", "--rate-change", "2009-03-05:12:term"}));
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("<extra_repayments>"), std::string::npos);
    EXPECT_NE(result.out.find("<rate_changes>\r\n<rate_change Date=\"5.3.2009\" Rate=\"     "
                              "12,00\" Aim=\"1\"/>\r\n</rate_changes>"),
              std::string::npos)
        << result.out;
}

TEST(RateChangeToolTest, MoreThanAHundredChangesAreWrongUsage) {
    // A 24-month loan from 2009-01-15 runs to 2011-01-15, so all 101 dates built below lie inside
    // the term and are all different; only their number can be refused.
    std::vector<std::string> arguments = {"--term-months", "24", "--document", "result"};
    // One change a day, 28 a month from 1 February 2009 on.
    for (int i = 0; i < 101; ++i) {
        // For example, i = 0 gives 2009-02-01, i = 28 gives 2009-03-01, and the last, i = 100,
        // gives month 5 and day 17. Days stop at 28, so every date exists in every month.
        const int month = 2 + i / 28;
        const int day = 1 + i % 28;
        // "2009-MM-DD:5" is 12 characters plus the terminating zero, well within 16.
        char date[16];
        std::snprintf(date, sizeof date, "2009-%02d-%02d:5", month, day);
        arguments.push_back("--rate-change");
        arguments.push_back(date);
    }
    const ToolResult result = RunTool(With(arguments));
    // Status 64 is the tool's status for wrong usage, the same as for every other refused
    // --rate-change value.
    EXPECT_EQ(result.exitStatus, 64) << result.err;
    EXPECT_NE(result.err.find("--rate-change: more than 100 rate changes"), std::string::npos)
        << result.err;
}

}  // namespace
}  // namespace vantrel::testing
