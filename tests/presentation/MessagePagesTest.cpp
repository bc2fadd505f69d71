/*
 * Checks the message-style pages. This covers the about body and the version it shows, the title
 * per language, and the stylesheet link BuildMessagePage builds from the program path. It also
 * covers MessagePlainText's reduction of HTML to text and what LoanSession pages show on a failed
 * calculation or without fees. Expected pages are assembled from the same TrStrings the code uses,
 * so the tests pin structure and order rather than translated wording. SessionPages::Page supplies
 * the shared document frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PageTestSupport.h"
#include "localization/Translation.h"
#include "presentation/AboutPage.h"
#include "presentation/MessagePage.h"

namespace vantrel::testing {
namespace {

// Starts from the built-in strings and overwrites them with the EN set.
TrStrings English() {
    TrStrings strings;
    ApplyLanguageStrings("EN", strings);
    return strings;
}

// The version the build was configured with, as the top-level project states it.
std::string ProjectVersion() {
    // VANTREL_SOURCE_DIR comes from the build. If the file cannot be read the text stays empty and
    // "?" is returned.
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::string lead = "project(Vantrel VERSION ";
    const size_t at = source.find(lead);
    if (at == std::string::npos) return "?";
    const size_t begin = at + lead.size();
    // Keeps the run of digits and dots after the lead: "project(Vantrel VERSION 1.8.5 LANGUAGES
    // CXX)" gives "1.8.5". If nothing follows the run, npos makes substr take the rest.
    return source.substr(begin, source.find_first_not_of("0123456789.", begin) - begin);
}

TEST(AboutPage, VersionIsTheProjectVersion) {
    EXPECT_EQ(ApplicationVersion(), ProjectVersion());
    // Also fails when both sides are empty, which the equality alone would accept.
    EXPECT_FALSE(ApplicationVersion().empty());
}

TEST(AboutPage, BodyIsTheTwentyOnePiecesInOrder) {
    const TrStrings strings = English();
    EXPECT_EQ(AboutPageBody(strings, "1.8.5.0"),
              "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P> </P>"
              "<P> </P><P align=\"center\"><b>Vantrel 1.8.5.0</b><br></P>"
              "<P align=\"center\">" +
                  strings.TrStrAboutAthor + "</P><P align=\"center\">" +
                  strings.TrStrAboutHomePage + "</P><P align=\"center\">" +
                  strings.TrStrAboutEMail + "</P><P></P><P align=\"center\">" +
                  strings.TrStrAboutCopyright + "</P></TD></TR></TABLE>");
}

TEST(AboutPage, LinesAreInsertedAsTheirHtml) {
    const std::string body = AboutPageBody(English(), "1");
    // The strings carry their own links, and these must reach the body unescaped.
    EXPECT_TRUE(Contains(body, "Home page: <a href=\"https://")) << body;
    EXPECT_TRUE(Contains(body, "target=\"_blank\"")) << body;
    EXPECT_TRUE(Contains(body, "E-mail: <a href=\"mailto:")) << body;
    EXPECT_TRUE(Contains(body, "(c) ")) << body;
}

TEST(AboutPage, WithoutVersionTheTitleKeepsItsSpace) {
    // An empty version still leaves the space after the name.
    EXPECT_TRUE(Contains(AboutPageBody(English(), ""), "<b>Vantrel </b>"));
}

TEST(AboutPage, TitleFollowsTheLanguage) {
    EXPECT_EQ(ApplicationTitle(English()), "Vantrel");
    // The built-in strings are the Russian ones.
    EXPECT_EQ(ApplicationTitle(TrStrings()),
              "\xD0\x9A\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB8\xD1\x82\xD0\xBD\xD1\x8B\xD0\xB9 "
              "\xD0\xBA\xD0\xB0\xD0\xBB\xD1\x8C\xD0\xBA\xD1\x83\xD0\xBB\xD1\x8F\xD1\x82\xD0\xBE"
              "\xD1\x80 Vantrel");
}

struct ProgramPathCase {
    // Case name, the program path passed in, and the link prefix expected before /RT_HTML/.
    const char* name;
    const char* programPath;
    const char* link;
};

class MessagePageLink : public ::testing::TestWithParam<ProgramPathCase> {};

// Whatever the folders are called, the path stays inside the URL and the attribute.
TEST_P(MessagePageLink, ProgramPathIsPercentEncoded) {
    const ProgramPathCase& c = GetParam();
    const std::string page = BuildMessagePage("T", c.programPath, "ABOUT_CSS", "<P>x</P>");
    EXPECT_TRUE(Contains(page, std::string("<LINK href=\"") + c.link +
                                   "/RT_HTML/ABOUT_CSS\" type=\"text/css\" rel=\"STYLESHEET\">"))
        << page;
    // No <img> element may appear, so markup in a folder name never becomes page markup.
    EXPECT_FALSE(Contains(page, "<img")) << page;
}

// Letters, digits, - . _ ~ and / stay as they are. Quotes, angle brackets, space, =, parentheses,
// # ? % & and ' are encoded, and each UTF-8 byte becomes its own uppercase %XX.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessagePageLink,
    ::testing::Values(
        ProgramPathCase{"plain", "/opt/vantrel-1.0/bin/vantrel_x~",
                        "res:///opt/vantrel-1.0/bin/vantrel_x~"},
        ProgramPathCase{"markup", "/home/a/\"><img src=x onerror=alert(1)>/vantrel",
                        "res:///home/a/%22%3E%3Cimg%20src%3Dx%20onerror%3Dalert%281%29%3E/vantrel"},
        ProgramPathCase{"url_characters", "/a b/#?%&'/v", "res:///a%20b/%23%3F%25%26%27/v"},
        ProgramPathCase{"utf8", "/home/\xD0\xAF/v", "res:///home/%D0%AF/v"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(MessagePlainText, DropsTagsDecodesReferencesAndTidiesBlanks) {
    struct Case {
        const char* html;
        const char* text;
    };
    // Tags are dropped and blanks are collapsed to one. Paragraph and BR boundaries give single
    // newlines with no leading or trailing ones. Named, decimal and hex references are decoded to
    // UTF-8, while an unknown reference and a bare & stay literal.
    for (const Case& c : {
             Case{"<p><b>Down payment</b> must be less than <b> the Purchase price</b>.</p>",
                  "Down payment must be less than the Purchase price."},
             Case{"<P>First</P><P>second<BR/>third</P>", "First\nsecond\nthird"},
             Case{"A &amp; B &lt;c&gt; &#8470; &#x41; &quot;q&quot;",
                  "A & B <c> \xE2\x84\x96 A \"q\""},
             Case{"Fees &unknown; & more", "Fees &unknown; & more"},
             Case{"plain text", "plain text"},
         }) {
        EXPECT_EQ(MessagePlainText(c.html), c.text) << c.html;
    }
}

// Each test gets an English session with a fixed program path, so every expected page carries the
// same stylesheet link.
class SessionPages : public ::testing::Test {
  protected:
    SessionPages() : session(MakeDate(2009, 1, 15), PointSettings()) {
        session.ApplyLanguage("en");
        session.programPath = "/opt/vantrel/bin/vantrel";
    }
    // Wraps a body in the frame each message page shares: a utf-8 meta, the title Vantrel and the
    // ABOUT_CSS link.
    std::string Page(std::string_view body) const {
        return "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; "
               "charset=utf-8\"><TITLE>Vantrel</TITLE><LINK "
               "href=\"res:///opt/vantrel/bin/vantrel/RT_HTML/ABOUT_CSS\" type=\"text/css\" "
               "rel=\"STYLESHEET\"></HEAD><BODY>" +
               std::string(body) + "</BODY></HTML>";
    }
    LoanSession session;
};

TEST_F(SessionPages, AboutPageIsAMessagePage) {
    EXPECT_EQ(session.AboutPage(), Page(AboutPageBody(session.strings(), ApplicationVersion())));
}

TEST_F(SessionPages, AFailedCalculationShowsItsErrorInEveryLoanView) {
    session.form().relativeNumberText = "100";  // a down payment of the whole price is refused
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    // Every loan view, including the whole-report print, shows the error text in a justified 270px
    // cell.
    const std::string error = Page(
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\" "
        "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\">" +
        session.errorText() + "</TD></TR></TABLE>");
    EXPECT_EQ(session.ResultPage(), error);
    EXPECT_EQ(session.SchedulePage(), error);
    EXPECT_EQ(session.FeePaymentsPage(), error);
    EXPECT_EQ(session.VariantsPage(), error);
    EXPECT_EQ(session.PrintPage(Report::WholeReport), error);
    // With false the same frame comes back with an empty cell.
    EXPECT_EQ(session.ErrorPage(false),
              Page("<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\" "
                   "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\"></TD></TR></TABLE>"));
}

TEST_F(SessionPages, WithoutFeesBothFeeViewsShowTheNotice) {
    // No fees were set, so the calculation runs without commissions.
    session.Recalculate();
    ASSERT_TRUE(session.CalculationSucceeded());
    // The summary shows the notice plain and the payments view shows it in bold.
    EXPECT_EQ(session.CommissionSummaryPage(),
              Page("<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
                   "align=\"center\">Commission fees are absent.</P></TD></TR></TABLE>"));
    EXPECT_EQ(session.FeePaymentsPage(),
              Page("<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
                   "align=\"center\"><b>Commission fees are absent.</b></P></TD></TR></TABLE>"));
}

TEST_F(SessionPages, TheFeeSummaryIgnoresTheCalculationError) {
    session.SetCommissions({TCommission{.Name = "Fee", .AbsValue = 10}});
    session.form().relativeNumberText = "100";
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    // The summary is built from the fee list alone, so it names the fee and leaves out the error
    // text even though the calculation failed.
    const std::optional<std::string> page = session.CommissionSummaryPage();
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(Contains(*page, "<TD class=\"result_name\">Fee</TD>")) << *page;
    EXPECT_FALSE(Contains(*page, session.errorText()));
}

}  // namespace
}  // namespace vantrel::testing
