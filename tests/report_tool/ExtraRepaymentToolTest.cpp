// Extra repayments on the tool's command line: bad input exits with 1 and names the field, wrong
// usage with 64, and the comparison is written as a document and as a page.

#include <gtest/gtest.h>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

// An empty errorContains matches any standard error output.
struct ExtraCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    const char* errorContains;
};

// Parameters are printed by their name in test output instead of as raw bytes.
void PrintTo(const ExtraCase& c, std::ostream* out) {
    *out << c.name;
}

class ExtraRepaymentTool : public ::testing::TestWithParam<ExtraCase> {};

TEST_P(ExtraRepaymentTool, ExitStatusAndMessage) {
    const ExtraCase& c = GetParam();
    // Every case starts from the same loan and the early-repayment document, and its own arguments
    // follow.
    std::vector<std::string> arguments = {"--start", "2009-01-15", "--document", "early"};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const ToolResult result = RunTool(With(arguments));
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_NE(result.err.find(c.errorContains), std::string::npos) << result.err;
    // A failing run must not write anything to standard output.
    if (c.exitStatus != 0) {
        EXPECT_EQ(result.out, "");
    }
}

// Exit status 1 marks input that parses but is invalid: zero, negative, 0.004 rounding to nothing,
// 1e308 overflowing once rounded, or dates outside the loan. Status 64 marks text that does not
// parse, such as February 30, month 13, a missing date or a two-month period. Asking for the early
// document with no extra repayments is also status 64.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExtraRepaymentTool,
    ::testing::Values(
        ExtraCase{"OneOff", {"--extra", "2009-06-01:1000"}, 0, ""},
        ExtraCase{"RecurringForALowerPayment",
                  {"--extra-every", "3:2009-03-15:2009-12-15:250:payment"},
                  0,
                  ""},
        ExtraCase{"AmountNotANumber",
                  {"--extra", "2009-06-01:lots"},
                  1,
                  "Invalid value in the amount of extra repayment No. 1."},
        ExtraCase{"AmountZero",
                  {"--extra", "2009-06-01:0"},
                  1,
                  "Invalid value in the amount of extra repayment No. 1."},
        ExtraCase{"AmountNegative",
                  {"--extra", "2009-06-01:-1"},
                  1,
                  "Invalid value in the amount of extra repayment No. 1."},
        ExtraCase{"AmountRoundsToNothing",
                  {"--extra", "2009-06-01:0.004"},
                  1,
                  "Invalid value in the amount of extra repayment No. 1."},
        ExtraCase{"AmountOverflowsWhenRounded",
                  {"--extra", "2009-06-01:1e308"},
                  1,
                  "Invalid value in the amount of extra repayment No. 1."},
        ExtraCase{"BeforeTheStart",
                  {"--extra", "2009-01-14:100"},
                  1,
                  "Invalid date of extra repayment No. 1."},
        ExtraCase{"AfterTheLastPayment",
                  {"--extra", "2010-01-16:100"},
                  1,
                  "Invalid date of extra repayment No. 1."},
        ExtraCase{"EndBeforeBeginning",
                  {"--extra-every", "1:2009-06-15:2009-05-15:100"},
                  1,
                  "Invalid end date of extra repayment No. 1."},
        ExtraCase{"MalformedDate", {"--extra", "2009-02-30:100"}, 64, "--extra"},
        ExtraCase{
            "MalformedEnd", {"--extra-every", "1:2009-06-15:2009-13-15:100"}, 64, "--extra-every"},
        ExtraCase{"MalformedForm", {"--extra", "100"}, 64, "--extra"},
        ExtraCase{"PeriodOfTwoMonths", {"--extra-every", "2:2009-06-15:100"}, 64, "--extra-every"},
        ExtraCase{"NoExtraRepayments", {}, 64, "--document early"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ExtraRepaymentToolTest, MoreThanAThousandEntriesExitWithOne) {
    std::vector<std::string> arguments = {"--start", "2009-01-15", "--document", "early"};
    // The loop runs from 0 to 1000 inclusive, so 1001 entries are given, one more than a thousand.
    for (size_t i = 0; i <= 1000; ++i) {
        arguments.push_back("--extra");
        arguments.push_back("2009-06-01:1");
    }
    const ToolResult result = RunTool(With(arguments));
    EXPECT_EQ(result.exitStatus, 1);
    EXPECT_NE(result.err.find("Too many extra repayments."), std::string::npos) << result.err;
}

TEST(ExtraRepaymentToolTest, PageShowsTheComparison) {
    const ToolResult result = RunTool(With(
        {"--start", "2009-01-15", "--document", "early", "--html", "--extra", "2009-06-15:1000"}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("Without and with extra repayments"), std::string::npos);
}

}  // namespace
}  // namespace vantrel::testing
