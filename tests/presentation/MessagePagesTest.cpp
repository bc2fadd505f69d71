#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "PageTestSupport.h"
#include "localization/Translation.h"
#include "presentation/AboutPage.h"
#include "presentation/MessagePage.h"

namespace vantrel::testing {
namespace {

TrStrings English() {
    TrStrings strings;
    ApplyLanguageStrings("EN", strings);
    return strings;
}

// The version the build was configured with, as the top-level project states it.
std::string ProjectVersion() {
    std::ifstream in(std::string(VANTREL_SOURCE_DIR) + "/CMakeLists.txt");
    std::stringstream text;
    text << in.rdbuf();
    const std::string source = text.str();
    const std::string lead = "project(Vantrel VERSION ";
    const size_t at = source.find(lead);
    if (at == std::string::npos) return "?";
    const size_t begin = at + lead.size();
    return source.substr(begin, source.find_first_not_of("0123456789.", begin) - begin);
}

TEST(AboutPage, VersionIsTheProjectVersion) {
    EXPECT_EQ(ApplicationVersion(), ProjectVersion());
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
    EXPECT_TRUE(Contains(body, "Home page: <a href=\"https://")) << body;
    EXPECT_TRUE(Contains(body, "target=\"_blank\"")) << body;
    EXPECT_TRUE(Contains(body, "E-mail: <a href=\"mailto:")) << body;
    EXPECT_TRUE(Contains(body, "(c) ")) << body;
}

TEST(AboutPage, WithoutVersionTheTitleKeepsItsSpace) {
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

class SessionPages : public ::testing::Test {
  protected:
    SessionPages() : session(MakeDate(2009, 1, 15), PointSettings()) {
        session.ApplyLanguage("en");
        session.programPath = "/opt/vantrel/bin/vantrel";
    }
    std::string Page(std::string_view body) const {
        return "<HTML><HEAD><TITLE>Vantrel</TITLE><LINK "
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
    session.relativeNumberText = "100";  // a down payment of the whole price is refused
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    const std::string error = Page(
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\" "
        "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\">" +
        session.errorText() + "</TD></TR></TABLE>");
    EXPECT_EQ(session.ResultPage(), error);
    EXPECT_EQ(session.SchedulePage(), error);
    EXPECT_EQ(session.FeePaymentsPage(), error);
    EXPECT_EQ(session.VariantsPage(), error);
    EXPECT_EQ(session.PrintPage("PRINT_XSL"), error);
    EXPECT_EQ(session.ErrorPage(false),
              Page("<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\" "
                   "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\"></TD></TR></TABLE>"));
}

TEST_F(SessionPages, WithoutFeesBothFeeViewsShowTheNotice) {
    session.Recalculate();
    ASSERT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.CommissionSummaryPage(),
              Page("<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
                   "align=\"center\">Commission fees are absent.</P></TD></TR></TABLE>"));
    EXPECT_EQ(session.FeePaymentsPage(),
              Page("<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
                   "align=\"center\"><b>Commission fees are absent.</b></P></TD></TR></TABLE>"));
}

TEST_F(SessionPages, TheFeeSummaryIgnoresTheCalculationError) {
    session.SetCommissions({TCommission{.Name = "Fee", .AbsValue = 10}});
    session.relativeNumberText = "100";
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    const std::optional<std::string> page = session.CommissionSummaryPage();
    ASSERT_TRUE(page.has_value());
    EXPECT_TRUE(Contains(*page, "<TD class=\"result_name\">Fee</TD>")) << *page;
    EXPECT_FALSE(Contains(*page, session.errorText()));
}

}  // namespace
}  // namespace vantrel::testing
