/*
 * Runs the vantrel-report executable through RunTool and checks its exit status, standard error
 * and standard output for many command lines. A table maps outcomes to statuses: 0 for the
 * defaults, 64 for wrong usage, 1 for values reported as invalid, 2 for a calculation the loan
 * refuses, and 3 for a loan or fee file that cannot be opened or read. The other tests cover how
 * dates, refusals and empty fee lists are shown, the order and repetition of options, writing with
 * -o, and every document kind in every language. Most runs go through With(), which pins the
 * regional format and start date so that output is the same on any machine and any day.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

// errorContains is searched in standard error even when the run succeeds; the empty string is
// found in any text, so such cases check only the status.
struct ExitCase {
    const char* name;
    std::vector<std::string> arguments;
    int exitStatus;
    const char* errorContains;
};

// Printing the arguments as well as the name lets a failing case show the exact command line that
// was run.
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
    // Output is checked only for failures, which must write nothing to standard output.
    if (c.exitStatus != 0) {
        EXPECT_EQ(result.out, "");
    }
}

// "invalid_term" passes 2.5 months, which is reported as invalid with status 1, while 361 months
// is refused by the calculation with status 2. "refused_schedule" asks for 31 years, which is 372
// months, and gets the same 360-month refusal from the schedule document. "missing_file_reason"
// checks the whole of standard error: the generic message, then a line giving the tool's name, the
// path and the system's reason. Digits, signs and blanks are refused as a decimal separator, but
// only blanks and digits are refused as a date separator.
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
        ExitCase{"missing_fee_file", {"--fees", "/nonexistent/fees.crd"}, 3, "File open error."},
        ExitCase{"missing_file_reason",
                 {"/nonexistent/loan.crd"},
                 3,
                 "File open error.\nvantrel-report: /nonexistent/loan.crd: No such file or "
                 "directory\n"},
        ExitCase{"broken_file_reason",
                 {std::string(VANTREL_SOURCE_DIR) + "/tests/data/loanfiles/truncated.crd"},
                 3,
                 "/tests/data/loanfiles/truncated.crd: "},
        ExitCase{
            "digit_decimal_separator", {"--decimal-separator", "5"}, 64, "--decimal-separator"},
        ExitCase{"sign_decimal_separator", {"--decimal-separator", "-"}, 64, "--decimal-separator"},
        ExitCase{
            "blank_decimal_separator", {"--decimal-separator", " "}, 64, "--decimal-separator"},
        ExitCase{"blank_date_separator", {"--date-separator", " "}, 64, "--date-separator"},
        ExitCase{"digit_date_separator", {"--date-separator", "0"}, 64, "--date-separator"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// A date has no sign: a minus or plus separates its fields as any punctuation does.
TEST(ReportTool, SignsSeparateDates) {
    // With a start of 2026-01-15, the schedule holds the date one month later; the test checks
    // that each separator appears between its fields as written.
    for (const std::string separator : {"-", "+"}) {
        // Not With(): its own date separator would win.
        const ToolResult result = RunTool({"--decimal-separator", ".", "--date-separator",
                                           separator, "--short-date-format", "dd/mm/yyyy",
                                           "--start", "2026-01-15", "--document", "schedule"});
        ASSERT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_NE(result.out.find("15" + separator + "02" + separator + "2026"), std::string::npos)
            << separator;
    }
}

// A refusal is shown as a page in the views; on the terminal it is its plain text.
TEST(ReportTool, RefusalsArePlainTextOnStandardError) {
    // The same refusal is run with and without --html, and standard error must be byte-for-byte
    // the same plain line in both cases, with no markup.
    for (const bool html : {false, true}) {
        std::vector<std::string> arguments = {"--term-months", "361", "--document", "schedule"};
        if (html) arguments.push_back("--html");
        const ToolResult result = RunTool(With(arguments));
        EXPECT_EQ(result.exitStatus, 2);
        EXPECT_EQ(result.err,
                  "Loan term must be less than 30 years (360 months). Decrease the loan term.\n");
    }
}

// A 100 percent down payment is refused in the "refused_down_payment" case with status 2, yet the
// commission document exits with 0 and still writes its list.
TEST(ReportTool, CommissionListIsWrittenEvenWhenTheCalculationIsRefused) {
    const ToolResult result =
        RunTool(With({kExample, "--down-percent", "100", "--document", "commission"}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("<commissions>"), std::string::npos);
}

TEST(ReportTool, EmptyFeeViewsGiveTheirNoticePages) {
    // With no loan file, the defaults have no commission fees, so both views print their notice
    // text instead of a table.
    const ToolResult summary = RunTool(With({"--document", "commission"}));
    EXPECT_NE(summary.out.find("<P align=\"center\">Commission fees are absent.</P>"),
              std::string::npos)
        << summary.out;
    const ToolResult payments = RunTool(With({"--document", "fees"}));
    EXPECT_NE(payments.out.find("<b>Commission fees are absent.</b>"), std::string::npos)
        << payments.out;
    // The fees page must still refer to its style sheet even when it holds only the notice.
    EXPECT_NE(payments.out.find("/RT_HTML/ABOUT_CSS"), std::string::npos);
}

TEST(ReportTool, OptionOrderDoesNotMatterAndTheLastRepeatWins) {
    // The rate is given twice, 9 and then 12, with the options in another order than in b; the
    // outputs are equal, and the result shows 12.00, so the later value wins.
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
    // The process ID in the name keeps test binaries that run at the same time from sharing one
    // file.
    const auto target = std::filesystem::temp_directory_path() /
                        ("vantrel-tool-output-" + std::to_string(getpid()) + ".xml");
    { std::ofstream(target) << "old"; }
    // No --document is given, so the default document is written, and the file's old content "old"
    // must be gone.
    const ToolResult result = RunTool(With({kExample, "-o", target.string()}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(ReadFileBytes(target).find("<out_params>"), std::string::npos);
    // A folder that does not exist cannot take the file, which is an output failure with status
    // 74, not a usage error.
    const ToolResult failed = RunTool(With({"-o", "/nonexistent-folder/out.xml"}));
    EXPECT_EQ(failed.exitStatus, 74);
    std::filesystem::remove(target);
}

// A device is written to, never replaced by a regular file (as root that would replace the
// system's /dev/null).
TEST(ReportTool, OutputToACharacterDeviceWritesToIt) {
    const ToolResult result = RunTool(With({kExample, "-o", "/dev/null"}));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    struct stat info {};
    // lstat does not follow symbolic links, so this checks that the path itself is still a
    // character device after the run.
    ASSERT_EQ(::lstat("/dev/null", &info), 0);
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// Beyond the file-size limit the write fails and is reported as such (status 74), instead of the
// signal stopping the tool; the target keeps its content and no temporary file stays behind.
TEST(ReportTool, FileSizeLimitIsAnOutputFailure) {
    const auto folder =
        std::filesystem::temp_directory_path() / ("vantrel-tool-limit-" + std::to_string(getpid()));
    std::filesystem::create_directory(folder);
    const auto target = folder / "out.xml";
    { std::ofstream(target) << "old"; }
    // The run goes through the shell directly because it needs ulimit; "-f 1" limits written files
    // to one block, which is less than this schedule.
    std::string command = "ulimit -f 1 && LC_ALL=C " + ShellQuote(VANTREL_REPORT_TOOL);
    for (const std::string& argument :
         With({kExample, "--document", "schedule", "-o", target.string()})) {
        command += " " + ShellQuote(argument);
    }
    // Standard error is thrown away because only the status and the files are checked.
    command += " 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 74) << "153 is the shell's report of SIGXFSZ";
    // The target still holds "old", so a write that fails never replaces the file with a partial
    // one.
    EXPECT_EQ(ReadFileBytes(target), "old");
    // The folder is made for this test alone, so exactly one entry, the target, means no temporary
    // file was left beside it.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) {
        ++entries;
    }
    EXPECT_EQ(entries, 1u);
    std::filesystem::remove_all(folder);
}

TEST(ReportTool, StartDateIsLimitedSoThatEveryPaymentHasAFourDigitYear) {
    // With() is not used because its --start comes last and, since the last repeat wins, would
    // replace the start date under test.
    const std::vector<std::string> format = {
        "--decimal-separator", ".", "--date-separator", "/", "--short-date-format", "dd/mm/yyyy"};
    std::vector<std::string> latest = format;
    // 360 months from 9969-12-31 ends on 31/12/9999, the last date with four digits; one day
    // later, the last payment would fall in the year 10000.
    for (const char* a : {"--start", "9969-12-31", "--term-months", "360", "--document", "result"})
        latest.push_back(a);
    const ToolResult result = RunTool(latest);
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_NE(result.out.find("31/12/9999"), std::string::npos) << result.out;
    // The too-late run gives no term: the start date is refused with status 64 before any
    // calculation, with a message naming the latest start allowed.
    std::vector<std::string> tooLate = format;
    for (const char* a : {"--start", "9970-01-01"}) tooLate.push_back(a);
    const ToolResult refused = RunTool(tooLate);
    EXPECT_EQ(refused.exitStatus, 64);
    EXPECT_NE(refused.err.find("--start: the latest start date is 9969-12-31"), std::string::npos)
        << refused.err;
}

TEST(ReportTool, EveryDocumentKindAndLanguageIsWritten) {
    // Seven document kinds in four languages make 28 runs. The check stops before the code page's
    // last digit, so any windows-125x encoding declared by a language passes.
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
