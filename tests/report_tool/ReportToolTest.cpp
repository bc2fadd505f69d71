#include <gtest/gtest.h>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

struct ExitCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    const char* errorContains;
};

void PrintTo(const ExitCase& c, std::ostream* out) {
    *out << c.name << ":";
    for (const auto& a : c.arguments) *out << " " << a;
}

class ExitStatus : public ::testing::TestWithParam<ExitCase> {};

TEST_P(ExitStatus, MatchesTheOutcome) {
    const ExitCase& c = GetParam();
    const ToolResult result = RunTool(With(c.arguments));
    EXPECT_EQ(result.exitStatus, c.exitStatus) << result.err;
    EXPECT_NE(result.err.find(c.errorContains), std::string::npos) << result.err;
    if (c.exitStatus != 0) {
        EXPECT_EQ(result.out, "");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExitStatus,
    ::testing::Values(
        ExitCase{"defaults", {}, 0, ""},
        ExitCase{"unknown_option", {"--frobnicate"}, 64, "unknown option"},
        ExitCase{"type_out_of_range", {"--type", "4"}, 64, "--type"},
        ExitCase{"unknown_currency", {"--currency", "XYZ"}, 64, "XYZ"},
        ExitCase{"payment_needs_annuity",
                 {"--annuity-payment", "500", "--type", "1"},
                 64,
                 "--annuity-payment"},
        ExitCase{"bad_group", {"--group", "5"}, 64, "--group"},
        ExitCase{"bad_start", {"--start", "2009-02-30"}, 64, "--start"},
        ExitCase{"two_files", {"a.crd", "b.crd"}, 64, "more than one"},
        ExitCase{"invalid_rate", {"--rate", "0"}, 1, "Invalid value in \"Loan interest rate\"."},
        ExitCase{"invalid_term", {"--term-months", "2.5"}, 1, "Invalid value in \"Loan term\"."},
        ExitCase{
            "zero_rate_payment_solver", {"--annuity-payment", "500", "--rate", "0.001"}, 1, "rate"},
        ExitCase{"refused_down_payment", {"--down-percent", "100"}, 2, "Down payment"},
        ExitCase{"refused_term", {"--term-months", "361"}, 2, "360 months"},
        ExitCase{
            "refused_schedule", {"--term-years", "31", "--document", "schedule"}, 2, "360 months"},
        ExitCase{"missing_file", {"/nonexistent/loan.crd"}, 3, "File open error."},
        ExitCase{"missing_fee_file", {"--fees", "/nonexistent/fees.crd"}, 3, "File open error."}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ReportTool, CommissionListIsWrittenEvenWhenTheCalculationIsRefused) {
    const ToolResult result =
        RunTool(With({kExample, "--down-percent", "100", "--document", "commission"}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("<commissions>"), std::string::npos);
}

TEST(ReportTool, EmptyFeeViewsGiveTheirNoticePages) {
    const ToolResult summary = RunTool(With({"--document", "commission"}));
    EXPECT_NE(summary.out.find("<P align=\"center\">Commission fees are absent.</P>"),
              std::string::npos)
        << summary.out;
    const ToolResult payments = RunTool(With({"--document", "fees"}));
    EXPECT_NE(payments.out.find("<b>Commission fees are absent.</b>"), std::string::npos)
        << payments.out;
    EXPECT_NE(payments.out.find("/RT_HTML/ABOUT_CSS"), std::string::npos);
}

TEST(ReportTool, OptionOrderDoesNotMatterAndTheLastRepeatWins) {
    const ToolResult a = RunTool(With({"--annuity-payment", "700", "--type", "0", "--rate", "9",
                                       "--rate", "12", "--document", "result"}));
    const ToolResult b = RunTool(
        With({"--rate", "12", "--type", "0", "--annuity-payment", "700", "--document", "result"}));
    EXPECT_EQ(a.exitStatus, 0) << a.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_NE(a.out.find("value=\"     12.00\""), std::string::npos);
}

TEST(ReportTool, ExampleFileIsWrittenBackByteForByte) {
    // The start date is the file's own; only the display format is fixed.
    const ToolResult result = RunTool({kExample, "--document", "conditions", "--decimal-separator",
                                       ".", "--date-separator", "/"});
    ASSERT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, ReadFileBytes(kExample));
}

TEST(ReportTool, OutputFileReplacesTheTargetAtomically) {
    const auto target = std::filesystem::temp_directory_path() /
                        ("vantrel-tool-output-" + std::to_string(getpid()) + ".xml");
    { std::ofstream(target) << "old"; }
    const ToolResult result = RunTool(With({kExample, "-o", target.string()}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(ReadFileBytes(target).find("<out_params>"), std::string::npos);
    const ToolResult failed = RunTool(With({"-o", "/nonexistent-folder/out.xml"}));
    EXPECT_EQ(failed.exitStatus, 74);
    std::filesystem::remove(target);
}

TEST(ReportTool, EveryDocumentKindAndLanguageIsWritten) {
    for (const char* kind : {"result", "schedule", "fees", "variants", "conditions",
                             "print:PRINT_XSL", "print:VARIANT_SET_XSL"}) {
        for (const char* lang : {"en", "fr", "de", "ru"}) {
            const ToolResult result = RunTool(With({kExample, "--lang", lang, "--document", kind}));
            EXPECT_EQ(result.exitStatus, 0) << kind << " " << lang << ": " << result.err;
            EXPECT_TRUE(result.out.starts_with("<?xml version=\"1.0\" encoding=\"windows-125"))
                << kind << " " << lang;
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
