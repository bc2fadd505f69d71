// The charts under a comparison of offers: a balance line and a cost line per offer.
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "presentation/ChartsPage.h"

namespace vantrel::testing {
namespace {

// Builds one offer: a loan of 10000 starting on 2009-01-15, with the term and rate typed into the
// form as text. A failed calculation is reported through EXPECT_TRUE, yet the session is still
// returned, so the caller's checks run on it.
LoanSession Offer(const char* term, const char* rate) {
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.ApplyLanguage("en");
    session.form().baseValueText = "10000";
    session.form().maturityText = term;
    session.form().rateText = rate;
    session.Recalculate();
    EXPECT_TRUE(session.CalculationSucceeded()) << session.errorText();
    return session;
}

// Counts the matches of what in text; each search restarts one character past the last match, so
// overlapping matches count, e.g. "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) {
        ++count;
    }
    return count;
}

// Names the offers by position from five file names, so at most five offers fit; the chart texts
// come from the first offer's strings, which needs at least one offer.
ChartsInput InputOf(const std::vector<LoanSession>& offers) {
    ChartsInput input;
    const char* names[] = {"bank-a.crd", "bank-b.crd", "bank-c.crd", "bank-d.crd", "bank-e.crd"};
    for (size_t i = 0; i < offers.size(); ++i) {
        input.sets.push_back({names[i], offers[i].state().schedule, offers[i].state().charges});
    }
    input.currency = "USD";
    input.format = PointSettings();
    input.texts = ChartTextsFrom(offers.front().strings());
    return input;
}

TEST(OfferCharts, DrawTheBalanceAndTheCostOfEveryOfferNamedByItsFile) {
    std::vector<LoanSession> offers;
    offers.push_back(Offer("12", "12"));
    offers.push_back(Offer("24", "10"));
    offers.push_back(Offer("36", "8"));
    const std::optional<std::string> charts = BuildOfferChartsFragment(InputOf(offers));
    ASSERT_TRUE(charts);
    EXPECT_EQ(Count(*charts, "<svg"), 2U);
    // Two charts with one series per offer: 2 × 3 = 6 polylines.
    EXPECT_EQ(Count(*charts, "<polyline class=\"series\""), 6U);
    const TrStrings& s = offers.front().strings();
    EXPECT_NE(charts->find(s.TrStrChartBalanceTitle), std::string::npos);
    EXPECT_NE(charts->find(s.TrStrChartCostTitle), std::string::npos);
    for (const char* name : {"bank-a.crd", "bank-b.crd", "bank-c.crd"}) {
        // At least two occurrences, one for each chart that draws this offer.
        EXPECT_GE(Count(*charts, name), 2U) << name;
    }
    // The longest loan sets the dates: its last payment is named in a tooltip.
    const DocumentFormatSettings format = PointSettings();
    // The 36-month offer from 2009-01-15 ends on 2012-01-15, later than the 12- and 24-month ones.
    EXPECT_NE(charts->find(
                  FormatDate(MakeDate(2012, 1, 15), format.shortDateFormat, format.dateSeparator)),
              std::string::npos);
}

TEST(OfferCharts, DrawNothingForMoreThanFourOffersOrAnAmountThatIsNotFinite) {
    std::vector<LoanSession> offers;
    for (int i = 0; i < 5; ++i) offers.push_back(Offer("12", "12"));
    EXPECT_FALSE(BuildOfferChartsFragment(InputOf(offers)));
    // Keeping the first two offers leaves a count the builder accepts, so the next refusal can
    // come only from the NaN balance.
    offers.erase(offers.begin() + 2, offers.end());
    ChartsInput input = InputOf(offers);
    // A copy of the second offer's schedule, so the session's own rows stay as they were.
    std::vector<PaymentRow> broken(offers[1].state().schedule);
    broken[3].loan_balance = std::numeric_limits<double>::quiet_NaN();
    input.sets[1].rows = broken;
    EXPECT_FALSE(BuildOfferChartsFragment(input));
}

}  // namespace
}  // namespace vantrel::testing
