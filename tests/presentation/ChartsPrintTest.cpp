// The charts as the session shows, prints and exports them.
#include <gtest/gtest.h>

#include "PageTestSupport.h"
#include "presentation/ReportRenderer.h"

namespace vantrel::testing {
namespace {

class ChartsOfSession : public ::testing::Test {
  protected:
    // Every test starts from a session dated 2009-01-15 in English with one fee of absolute value
    // 100. It is recalculated once here, so the pages already reflect that fee before any test
    // body runs.
    ChartsOfSession() : session(MakeDate(2009, 1, 15), PointSettings()) {
        session.ApplyLanguage("en");
        TCommission fee;
        fee.Name = "Review";
        fee.AbsValue = 100;
        session.SetCommissions({fee});
        session.Recalculate();
    }
    LoanSession session;
};

TEST_F(ChartsOfSession, PrintedAndExportedAsTheViewShowsThem) {
    const std::optional<std::string> page = session.ChartsPage();
    ASSERT_TRUE(page);
    // Printing the charts must give exactly the page the view shows, byte for byte, and not a
    // separately rendered variant.
    EXPECT_EQ(session.PrintPage(Report::Charts), page);
}

TEST_F(ChartsOfSession, WholeReportCarriesThemAfterTheSchedule) {
    const std::optional<std::string> page = session.PrintPage(Report::WholeReport);
    ASSERT_TRUE(page);
    const size_t schedule = page->find("Loan repayment schedule</b>");
    const size_t charts = page->find("<svg");
    const size_t fees = page->find("Payment of commission fees");
    ASSERT_NE(schedule, std::string::npos);
    ASSERT_NE(charts, std::string::npos);
    EXPECT_LT(schedule, charts);
    // When the report has no fee section, the charts need only come before the end of the page.
    EXPECT_LT(charts, fees == std::string::npos ? page->size() : fees);
    const XmlTree tree = XmlTree::FromPage(*page);
    ASSERT_TRUE(tree.ok());
    // local-name() matches the svg elements whatever namespace they carry. The second chart is
    // expected to hold 12 elements of class bar.
    EXPECT_EQ(tree.Count("//*[local-name()='svg']"), 3);
    EXPECT_EQ(tree.Count("(//*[local-name()='svg'])[2]//*[@class='bar']"), 12);
    // The other print pages stay without them.
    for (const Report report : {Report::Result, Report::Schedule, Report::FeePayments}) {
        // value_or("<svg") makes an absent page fail the check instead of passing it. The report's
        // print stylesheet is printed on failure to name the offending report.
        EXPECT_FALSE(Contains(session.PrintPage(report).value_or("<svg"), "<svg"))
            << RowOf(report).printStylesheet;
    }
}

TEST_F(ChartsOfSession, RussianPageExportsInItsCodePage) {
    // Changing the language after construction is enough to change the charset the charts page
    // declares.
    session.ApplyLanguage("ru");
    const std::optional<std::string> page = session.ChartsPage();
    ASSERT_TRUE(page);
    EXPECT_EQ(MetaCharset(*page), "windows-1251");
    const std::string exported = EncodePageForExport(*page);
    // "Остаток задолженности" in windows-1251.
    EXPECT_TRUE(Contains(exported,
                         "\xCE\xF1\xF2\xE0\xF2\xEE\xEA \xE7\xE0\xE4\xEE\xEB\xE6\xE5\xED"
                         "\xED\xEE\xF1\xF2\xE8"));
    EXPECT_FALSE(Contains(exported, "\xD0\x9E"));  // no UTF-8 left
}

TEST_F(ChartsOfSession, FailedCalculationShowsTheErrorPage) {
    // The calculation rejects a maturity text of 361, which the next assertion requires.
    session.form().maturityText = "361";
    session.Recalculate();
    ASSERT_FALSE(session.CalculationSucceeded());
    // Both the view and the print fall back to the same error page, built with true.
    EXPECT_EQ(session.ChartsPage(), session.ErrorPage(true));
    EXPECT_EQ(session.PrintPage(Report::Charts), session.ErrorPage(true));
}

}  // namespace
}  // namespace vantrel::testing
