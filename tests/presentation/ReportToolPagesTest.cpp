// vantrel-report --html: the page each view shows, as an HTML export writes it.
#include <gtest/gtest.h>

#include "../report_tool/ToolRunner.h"
#include "PageTestSupport.h"
#include "presentation/AboutPage.h"
#include "presentation/ReportRenderer.h"

namespace vantrel::testing {
namespace {

// One tool invocation: arguments without --html, the prefix the output must begin with, and a
// fragment it must contain.
struct PageCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* begins;    // the page's first bytes
    const char* contains;  // a piece of its body
};

// Prints the case name and its arguments, so a failure shows the command line that was run.
void PrintTo(const PageCase& c, std::ostream* out) {
    *out << c.name << ":";
    for (const auto& a : c.arguments) *out << " " << a;
}

class ToolPage : public ::testing::TestWithParam<PageCase> {};

TEST_P(ToolPage, IsThePageTheViewShows) {
    const PageCase& c = GetParam();
    // A copy, so that appending --html leaves the shared parameter unchanged.
    std::vector<std::string> arguments = c.arguments;
    arguments.push_back("--html");
    const ToolResult result = RunTool(With(arguments));
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // Only the first 200 bytes are printed on failure, enough to show which page shape came out.
    EXPECT_TRUE(result.out.starts_with(c.begins)) << result.out.substr(0, 200);
    EXPECT_TRUE(Contains(result.out, c.contains)) << result.out;
}

// Report-shaped pages begin with the stylesheet skeleton and a windows-1252 meta.
const char* kReport =
    "<rule><root/><html><meta http-equiv=\"Content-Type\" "
    "content=\"text/html; charset=windows-1252\"/>";
// Notice and about pages begin with a utf-8 meta and a stylesheet link.
const char* kMessage =
    "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
    "<TITLE>Vantrel</TITLE><LINK href=\"res://";

// Cases without kExample run with no fees, so the two fee views print notices, while the print fee
// view still produces a report-shaped page. print:VARIANT_SET_XSL goes through the print route yet
// still shows the variants header.
INSTANTIATE_TEST_SUITE_P(
    Cases, ToolPage,
    ::testing::Values(
        PageCase{"result", {kExample}, kReport, "<TD class=\"result_src\" align=\"left\">"},
        PageCase{"commission",
                 {kExample, "--document", "commission"},
                 kReport,
                 "<TD class=\"result_name\">Fee for application review</TD>"},
        PageCase{"no_fees_summary",
                 {"--document", "commission"},
                 kMessage,
                 "<P align=\"center\">Commission fees are absent.</P>"},
        // "№" is outside windows-1252: a character reference in the export.
        PageCase{"schedule",
                 {kExample, "--document", "schedule", "--group", "3"},
                 kReport,
                 "<TH class=\"header\">&#8470;</TH>"},
        PageCase{"fees",
                 {kExample, "--document", "fees"},
                 kReport,
                 "<TD class=\"result_l\">Fee for application review</TD>"},
        PageCase{"no_fee_payments",
                 {"--document", "fees"},
                 kMessage,
                 "<b>Commission fees are absent.</b>"},
        PageCase{"variants",
                 {kExample, "--document", "variants"},
                 kReport,
                 "style=\"BACKGROUND: #E6E6E6;\""},
        PageCase{"print_report",
                 {kExample, "--document", "print:PRINT_XSL"},
                 kReport,
                 "<TABLE class=\"result_cms\">"},
        PageCase{"print_terms",
                 {kExample, "--document", "print:PRINT_RESULT_XSL"},
                 kReport,
                 "<P><b>Loan terms</b></P>"},
        PageCase{"print_schedule",
                 {kExample, "--document", "print:PRINT_PAY_SHEDULE_XSL"},
                 kReport,
                 "<P><b>Loan repayment schedule</b></P>"},
        PageCase{"print_fees_none",
                 {"--document", "print:PRINT_PAY_COMMISSION_XSL"},
                 kReport,
                 "<P>Commission fees are absent</P>"},
        PageCase{"print_variants",
                 {kExample, "--document", "print:VARIANT_SET_XSL"},
                 kReport,
                 "Effective interest rate (%)"},
        PageCase{"about", {"--document", "about"}, kMessage, "<b>Vantrel "}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(ToolPages, AboutPageNamesTheVersionAndLinksTheStyleSheetFromTheProgram) {
    // The version line and the stylesheet link must appear both with and without --html.
    for (const bool html : {false, true}) {
        std::vector<std::string> arguments = {"--document", "about"};
        if (html) arguments.push_back("--html");
        const ToolResult result = RunTool(arguments);
        EXPECT_EQ(result.exitStatus, 0) << result.err;
        EXPECT_TRUE(Contains(result.out, "<b>Vantrel " + ApplicationVersion() + "</b><br></P>"))
            << result.out;
        EXPECT_TRUE(Contains(result.out, "vantrel-report/RT_HTML/ABOUT_CSS\" type=\"text/css\""))
            << result.out;
    }
}

TEST(ToolPages, AFailedCalculationWritesTheErrorPageAndSaysSo) {
    const ToolResult result =
        RunTool(With({"--down-percent", "100", "--document", "schedule", "--html"}));
    // Exit status 2 with the error on stderr, while stdout still carries the message-shaped error
    // page.
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_TRUE(Contains(result.err, "Down payment")) << result.err;
    EXPECT_TRUE(result.out.starts_with(kMessage)) << result.out;
    EXPECT_TRUE(Contains(result.out, "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\">"))
        << result.out;
    // The fee summary does not depend on the calculation.
    const ToolResult fees =
        RunTool(With({kExample, "--down-percent", "100", "--document", "commission", "--html"}));
    EXPECT_EQ(fees.exitStatus, 0) << fees.err;
    EXPECT_TRUE(fees.out.starts_with(kReport));
}

TEST(ToolPages, TheLoanConditionsFileHasNoPage) {
    const ToolResult result = RunTool(With({"--document", "conditions", "--html"}));
    // Exit 64 and empty output: this document has no HTML form, and the error names the flag.
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_TRUE(Contains(result.err, "--html")) << result.err;
    EXPECT_EQ(result.out, "");
}

TEST(ToolPages, TheExportIsThePageInTheCharacterSetOfItsMeta) {
    for (const char* lang : {"en", "ru"}) {
        SCOPED_TRACE(lang);
        const ToolResult result =
            RunTool(With({kExample, "--lang", lang, "--document", "print:PRINT_XSL", "--html"}));
        ASSERT_EQ(result.exitStatus, 0) << result.err;

        LoanSession session(MakeDate(2009, 1, 15), PointSettings());
        session.ApplyLanguage(lang);
        session.files().Load(kExample);
        session.form().openDate = MakeDate(2009, 1, 15);  // --start wins over the file's date
        session.Recalculate();
        const std::optional<std::string> page = session.PrintPage(Report::WholeReport);
        ASSERT_TRUE(page.has_value());
        // The tool's output must equal the in-process page, built from the same file and start
        // date, after EncodePageForExport.
        EXPECT_TRUE(result.out == EncodePageForExport(*page)) << result.out;
        // The schedule's "No" sign is not plain ASCII: the export differs from the UTF-8 page.
        EXPECT_TRUE(result.out != *page);
    }
}

}  // namespace
}  // namespace vantrel::testing
