// The spreadsheet tables carry the column headings the report pages show, in every language.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "PageTestSupport.h"

namespace vantrel::testing {
namespace {

// The header cells of a page, their line breaks read as blanks.
std::vector<std::string> PageHeadings(const std::string& page) {
    // Matches each th element, with or without attributes, up to its first closing tag, ignoring
    // case; group 1 is the cell's inner markup.
    static const std::regex cell(R"re(<th(?:\s[^>]*)?>([\s\S]*?)</th>)re", std::regex::icase);
    static const std::regex lineBreak(R"re(<br\s*/?>)re", std::regex::icase);
    static const std::regex blanks(R"re(\s+)re");
    std::vector<std::string> headings;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), cell);
         it != std::sregex_iterator(); ++it) {
        // Line breaks become spaces before blank runs are collapsed, so "Payment<br/>date" reads
        // as "Payment date".
        std::string text = std::regex_replace((*it)[1].str(), lineBreak, " ");
        text = std::regex_replace(text, blanks, " ");
        // Entity references are turned into their characters so they compare equal to the table's
        // plain strings.
        text = std::regex_replace(text, std::regex("&#8470;"), "№");
        text = std::regex_replace(text, std::regex("&apos;|&#39;"), "'");
        // On an all-blank cell, both erases leave an empty string, because find_last_not_of
        // returns npos and npos + 1 wraps to 0.
        text.erase(0, text.find_first_not_of(' '));
        text.erase(text.find_last_not_of(' ') + 1);
        headings.push_back(text);
    }
    return headings;
}

class SpreadsheetHeadings : public ::testing::TestWithParam<const char*> {
  protected:
    // The example file is loaded before the language parameter is applied, and every test starts
    // from this state.
    SpreadsheetHeadings() : session(MakeDate(2009, 1, 15), PointSettings()) {
        session.files().Load(VANTREL_SOURCE_DIR "/examples/example.crd");
        session.ApplyLanguage(GetParam());
    }
    LoanSession session;
};

TEST_P(SpreadsheetHeadings, AreThoseOfTheSchedulePage) {
    ASSERT_TRUE(session.CalculationSucceeded());
    // Compares the whole vectors, so the count, the order and the text of every heading must
    // match.
    EXPECT_EQ(session.Table(Report::Schedule).headings, PageHeadings(*session.SchedulePage()));
}

TEST_P(SpreadsheetHeadings, AreThoseOfTheFeePaymentsPage) {
    ASSERT_TRUE(session.CalculationSucceeded());
    EXPECT_EQ(session.Table(Report::FeePayments).headings,
              PageHeadings(*session.FeePaymentsPage()));
}

TEST_P(SpreadsheetHeadings, AreThoseOfTheVariantsPageOfEveryLayout) {
    struct Layout {
        int type;
        ValueMode value;
        const char* down;
    };
    // The same session is reconfigured for each layout in turn; the form fields are set before
    // Recalculate so the variants table and page reflect that layout.
    for (const Layout& layout : {Layout{kAnnuity, ValueMode::BaseValueInput, "0"},
                                 Layout{kAnnuity, ValueMode::AnnuityValueInput, "20"},
                                 Layout{kAnnuity, ValueMode::AnnuityValueInput, "0"},
                                 Layout{kDifferentiated, ValueMode::BaseValueInput, "0"},
                                 Layout{kInterestOnly, ValueMode::BaseValueInput, "0"}}) {
        session.form().ApplyRepaymentType(layout.type);
        session.form().SetValueMode(layout.value);
        if (layout.value == ValueMode::AnnuityValueInput) session.form().baseValueText = "600";
        session.form().relativeNumberText = layout.down;
        session.Recalculate();
        ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();
        const std::vector<std::string> headings = session.Table(Report::Variants).headings;
        // The repayment type is streamed so a mismatch names the layout that caused it.
        EXPECT_EQ(headings, PageHeadings(*session.VariantsPage())) << layout.type;
    }
}

TEST_P(SpreadsheetHeadings, AreThoseOfTheScheduleOnTheEarlyRepaymentPage) {
    session.files().Load(VANTREL_TEST_DATA "/extras/example-extras.crd");
    ASSERT_TRUE(session.CalculationSucceeded());
    // The extras must be present, or the page would have no early repayment schedule to compare.
    ASSERT_FALSE(session.extras().empty());
    const std::vector<std::string> headings = session.Table(Report::EarlyRepayment).headings;
    // The page shows the list and the comparison above the schedule, each with its headings.
    const std::vector<std::string> page = PageHeadings(*session.EarlyRepaymentPage());
    // The guard keeps the subtraction below inside the page; with 10 page headings and 6 table
    // headings, the last 6 are compared.
    ASSERT_GE(page.size(), headings.size());
    EXPECT_EQ(headings, std::vector<std::string>(page.end() - static_cast<long>(headings.size()),
                                                 page.end()));
}

// Each test runs once per language, four times in all.
INSTANTIATE_TEST_SUITE_P(Languages, SpreadsheetHeadings, ::testing::Values("en", "fr", "de", "ru"));

}  // namespace
}  // namespace vantrel::testing
