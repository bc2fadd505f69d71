// The charts page: its SVG read back as XML and checked for what the user relies on.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "PageTestSupport.h"
#include "presentation/ChartFrame.h"
#include "presentation/ChartsPage.h"
#include "presentation/ReportRenderer.h"

namespace vantrel::testing {
namespace {

// A loan of the session, calculated.
struct Loan {
    const char* name;
    const char* price;
    const char* term;  // months
    int type;
    int payments;
    int bars;  // one per payment, or one per 12 payments after 60
};

LoanSession Calculated(const Loan& loan, const CommissionList& fees = {}) {
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.ApplyLanguage("en");
    session.form().ApplyRepaymentType(loan.type);
    session.form().baseValueText = loan.price;
    session.form().maturityText = loan.term;
    session.form().rateText = "12";
    session.SetCommissions(fees);
    session.Recalculate();
    EXPECT_TRUE(session.CalculationSucceeded()) << session.errorText();
    return session;
}

ChartsInput InputOf(const LoanSession& session) {
    ChartsInput input;
    input.sets.push_back({"as scheduled", session.state().schedule, session.state().charges});
    for (const TCommission& fee : session.commissions()) input.feeNames.push_back(fee.Name);
    input.currency = session.CurrencyCode();
    input.format = session.display;
    input.texts = ChartTextsFrom(session.strings());
    return input;
}

std::string Trimmed(const std::string& text) {
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

// The number a tick label shows, in the point format of the tests.
double TickValue(const std::string& text) {
    return std::stod(text);
}

// The points of a polyline, as (x, y).
std::vector<std::pair<double, double>> Points(const std::string& attribute) {
    std::vector<std::pair<double, double>> points;
    std::istringstream in(attribute);
    std::string pair;
    while (in >> pair) {
        const size_t comma = pair.find(',');
        points.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
    }
    return points;
}

// The y of the grid line whose label reads `label` in chart `n` (1-based).
double TickY(const XmlTree& tree, int n, const std::string& label) {
    return tree.Number("(//*[local-name()='svg'])[" + std::to_string(n) +
                       "]//*[local-name()='text'][@class='tick'][normalize-space()='" + label +
                       "']/@y") -
           4;
}

std::string Svg(int n) {
    return "(//*[local-name()='svg'])[" + std::to_string(n) + "]";
}

class Charts : public ::testing::TestWithParam<Loan> {};

TEST_P(Charts, ShowTheWholeLoan) {
    const Loan& loan = GetParam();
    LoanSession session = Calculated(loan);
    const std::optional<std::string> fragment = BuildChartsFragment(InputOf(session));
    ASSERT_TRUE(fragment);
    const XmlTree tree = XmlTree::FromPage(*fragment);
    ASSERT_TRUE(tree.ok()) << *fragment;
    ASSERT_EQ(tree.Count("//*[local-name()='svg']"), 3);

    // One bar per payment, or per 12 payments, each with its date and its three parts.
    EXPECT_EQ(tree.Count(Svg(2) + "//*[@class='bar']"), loan.bars);
    EXPECT_EQ(tree.Count(Svg(2) + "//*[@class='bar'][not(*[local-name()='title'])]"), 0);

    // The balance starts at the loan amount and ends at zero, on the value axis.
    const std::vector<std::pair<double, double>> balance =
        Points(tree.String(Svg(1) + "//*[@class='series']/@points"));
    ASSERT_EQ(balance.size(), static_cast<size_t>(loan.payments + 1));
    EXPECT_NEAR(balance.back().second, TickY(tree, 1, "0"), 0.05);
    const double amount = session.state().inputs.CreditSize;
    const std::string hover = Svg(1) + "//*[local-name()='rect']/*[local-name()='title']";
    EXPECT_TRUE(Contains(tree.String("(" + hover + ")[1]"),
                         "Balance: " + Trimmed(FormatMoney(amount, session.display)) + " USD"));
    EXPECT_TRUE(Contains(tree.String("(" + hover + ")[last()]"), "Balance: 0.00 USD"));
    // A hover band per date, or per 12 payments and the last one for a long loan.
    const int bands = loan.payments <= kMostBarsPerPayment
                          ? loan.payments + 1
                          : loan.payments / 12 + 1 + (loan.payments % 12 != 0 ? 1 : 0);
    EXPECT_EQ(tree.Count(hover), bands);

    // Every chart's value ticks increase evenly upwards; its dates go left to right.
    for (int n = 1; n <= 3; ++n) {
        const std::string ticks = Svg(n) + "//*[local-name()='text'][@class='tick']";
        const int count = tree.Count(ticks);
        ASSERT_GE(count, 2) << "chart " << n;
        double step = 0;
        for (int i = 2; i <= count; ++i) {
            const std::string at = "(" + ticks + ")[" + std::to_string(i) + "]";
            const std::string before = "(" + ticks + ")[" + std::to_string(i - 1) + "]";
            const double rise = TickValue(tree.String(at)) - TickValue(tree.String(before));
            EXPECT_GT(rise, 0) << "chart " << n;
            if (i == 2) step = rise;
            EXPECT_NEAR(rise, step, step * 1e-9) << "chart " << n;
            EXPECT_LT(tree.Number(at + "/@y"), tree.Number(before + "/@y")) << "chart " << n;
        }
        const std::string dates = Svg(n) + "//*[local-name()='text'][@class='date']";
        ASSERT_GE(tree.Count(dates), 1) << "chart " << n;
        for (int i = 2; i <= tree.Count(dates); ++i) {
            EXPECT_GT(tree.Number("(" + dates + ")[" + std::to_string(i) + "]/@x"),
                      tree.Number("(" + dates + ")[" + std::to_string(i - 1) + "]/@x"));
        }
    }
    EXPECT_FALSE(Contains(*fragment, "nan"));
    EXPECT_FALSE(Contains(*fragment, "inf"));
}

const Loan kLoans[] = {
    {"OneMonth", "1000", "1", kAnnuity, 1, 1},
    {"OneYearAnnuity", "8000", "12", kAnnuity, 12, 12},
    {"FiveYearsDifferentiated", "8000", "60", kDifferentiated, 60, 60},
    {"LumpSumSixtyOneMonths", "8000", "61", kLumpSum, 61, 6},
    {"LongestAnnuity", "250000", "360", kAnnuity, 360, 30},
    {"InterestOnlyTwentyYears", "100000", "240", kInterestOnly, 240, 20},
};
INSTANTIATE_TEST_SUITE_P(Loans, Charts, ::testing::ValuesIn(kLoans),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(ChartsLegend, NamesEverySeriesOfBothSets) {
    LoanSession session = Calculated({"", "8000", "24", kAnnuity, 24, 24});
    ChartsInput input = InputOf(session);
    // A second set from plain data: the same loan repaid a year early.
    PaymentSchedule early(session.state().schedule.begin(), session.state().schedule.begin() + 13);
    early.back().loan_balance = 0;
    input.sets.push_back({"with extra repayments", early, {}});
    const std::optional<std::string> fragment = BuildChartsFragment(input);
    ASSERT_TRUE(fragment);
    const XmlTree tree = XmlTree::FromPage(*fragment);
    ASSERT_TRUE(tree.ok());

    const auto legend = [&](int n, const std::string& name) {
        return tree.Holds(Svg(n) + "//*[@class='legend-name'][normalize-space()=\"" + name + "\"]");
    };
    EXPECT_TRUE(legend(1, "Balance (as scheduled)"));
    EXPECT_TRUE(legend(1, "Balance (with extra repayments)"));
    EXPECT_EQ(tree.Count(Svg(1) + "//*[@class='series']"), 2);
    for (const char* name :
         {"Interest paid (as scheduled)", "Fees paid (as scheduled)",
          "Interest paid (with extra repayments)", "Fees paid (with extra repayments)"}) {
        EXPECT_TRUE(legend(3, name)) << name;
    }
    EXPECT_EQ(tree.Count(Svg(3) + "//*[@class='series']"), 4);
    for (const char* name : {"Principal", "Interest", "Fees"}) EXPECT_TRUE(legend(2, name)) << name;
    // The payments chart draws the set repaid early, and says so.
    EXPECT_TRUE(legend(2, "(with extra repayments)"));
    EXPECT_EQ(tree.Count(Svg(2) + "//*[@class='bar']"), 12);
    // The second set is told apart by its dashes too, not by colour alone.
    EXPECT_EQ(tree.Count(Svg(1) + "//*[@class='series'][@stroke-dasharray]"), 1);
    // Hovering a date after the early end shows the early set at zero.
    EXPECT_TRUE(Contains(tree.String("(" + Svg(1) + "//*[local-name()='title'])[last()]"),
                         "Balance (with extra repayments): 0.00 USD"));
}

// The payments chart of a loan with extra repayments stacks them on the regular principal as a
// series of their own: a year with 25,000 once and 300 every month shows 28,600 beside that
// year's principal. A set without them draws no such series.
TEST(ChartsExtraRepayments, AreASeriesOfTheirOwnInThePaymentsChart) {
    LoanSession session = Calculated({"", "250000", "360", kAnnuity, 360, 30});
    ExtraRepayment once;
    once.from = MakeDate(2010, 6, 15);
    once.amount = 25000;
    ExtraRepayment monthly;
    monthly.kind = ExtraRepaymentKind::Recurring;
    monthly.from = MakeDate(2010, 2, 15);
    monthly.until = MakeDate(2011, 1, 15);
    monthly.amount = 300;
    session.extraRepayments().Set({once, monthly});
    const std::optional<EarlyRepaymentResult> early = session.EarlyRepayment();
    ASSERT_TRUE(early.has_value());
    const std::string pale(chart_picture::kPale);

    ChartsInput input = InputOf(session);
    input.sets.push_back(
        {"with extra repayments", early->state.schedule, early->state.charges, early->extra});
    const XmlTree tree = XmlTree::FromPage(*BuildChartsFragment(input));
    ASSERT_TRUE(tree.ok());
    EXPECT_TRUE(
        tree.Holds(Svg(2) + "//*[@class='legend-name'][normalize-space()='Extra repayment']"));
    EXPECT_TRUE(tree.Holds(Svg(2) + "//*[@class='legend']/*[@fill='" + pale + "']"));

    // The second bar sums payments 13 to 24, the year of the extra repayments.
    const std::string bar = "(" + Svg(2) + "//*[@class='bar'])[2]";
    double principal = 0;
    for (size_t r = 13; r <= 24; ++r) principal += early->state.schedule[r].repayment;
    const std::string tooltip = tree.String(bar + "/*[local-name()='title']");
    EXPECT_TRUE(Contains(tooltip, "15/02/2010 \u2013 15/01/2011")) << tooltip;
    EXPECT_TRUE(Contains(tooltip, "Principal: " + Trimmed(FormatMoney(principal, session.display)) +
                                      " USD Extra repayment: 28600.00 USD Interest: "))
        << tooltip;
    EXPECT_TRUE(Contains(tree.String("(" + Svg(2) + "//*[@class='bar'])[1]/*"),
                         "Extra repayment: 0.00 USD"));
    // Only that bar has an extra part, stacked right on its principal and as tall as its share.
    EXPECT_EQ(tree.Count(Svg(2) + "//*[@class='bar']/*[@fill='" + pale + "']"), 1);
    const std::string principalBar = bar + "/*[@fill='" + std::string(chart_picture::kDark) + "']";
    const std::string extraBar = bar + "/*[@fill='" + pale + "']";
    EXPECT_NEAR(tree.Number(extraBar + "/@y") + tree.Number(extraBar + "/@height"),
                tree.Number(principalBar + "/@y"), 0.1);
    const std::string top = tree.String("(" + Svg(2) + "//*[@class='tick'])[last()]");
    const double pixelsPerUnit = (TickY(tree, 2, "0") - TickY(tree, 2, top)) / TickValue(top);
    EXPECT_NEAR(tree.Number(extraBar + "/@height"), 28600 * pixelsPerUnit, 0.15);
    // The value axis reaches above the tallest bar.
    EXPECT_LT(TickY(tree, 2, top),
              tree.Number(bar + "/*[@fill='" + std::string(chart_picture::kLight) + "']/@y") + 0.1);

    // The same loan without the amounts per row: no such series at all.
    input.sets.back().extra = {};
    const std::optional<std::string> without = BuildChartsFragment(input);
    ASSERT_TRUE(without);
    EXPECT_FALSE(Contains(*without, "Extra repayment"));
    EXPECT_FALSE(Contains(*without, pale));
}

TEST(ChartsLegend, SaysWhenBarsSumAYear) {
    LoanSession session = Calculated({"", "8000", "61", kAnnuity, 61, 6});
    const XmlTree tree = XmlTree::FromPage(*BuildChartsFragment(InputOf(session)));
    EXPECT_TRUE(tree.Holds(
        Svg(2) + "//*[@class='legend-name'][normalize-space()='(one bar per 12 payments)']"));
    // The last bar sums the one payment left over.
    EXPECT_TRUE(Contains(tree.String("(" + Svg(2) + "//*[@class='bar'])[last()]/*"), "15/02/2014"));
}

TEST(ChartsText, UserTextIsEscaped) {
    TCommission fee;
    fee.Name = "Fee <b>&\"review\"</b>";
    fee.ValueType = 0;
    fee.AbsValue = 100;
    LoanSession session = Calculated({"", "8000", "12", kAnnuity, 12, 12}, {fee});
    ChartsInput input = InputOf(session);
    input.currency = "U<S>&D";
    const std::optional<std::string> fragment = BuildChartsFragment(input);
    ASSERT_TRUE(fragment);
    EXPECT_FALSE(Contains(*fragment, "Fee <b>"));
    EXPECT_FALSE(Contains(*fragment, "U<S>"));
    const XmlTree tree = XmlTree::FromPage(*fragment);
    ASSERT_TRUE(tree.ok());
    // The fee due at the opening joins the first bar, named as the user wrote it.
    EXPECT_TRUE(Contains(tree.String("(" + Svg(2) + "//*[@class='bar'])[1]/*"),
                         "Fee <b>&\"review\"</b>: 100.00 U<S>&D"));
    EXPECT_EQ(tree.Count(Svg(2) + "//*[@class='bar']"), 12);
    EXPECT_TRUE(tree.Holds(Svg(1) + "//*[local-name()='text'][normalize-space()='U<S>&D']"));
}

TEST(ChartsText, TooManyFeesForATooltipAreSummedOnly) {
    const auto firstBar = [](size_t count) {
        CommissionList fees(count);
        for (size_t i = 0; i < count; ++i) {
            fees[i].Name = "Fee " + std::to_string(i + 1);
            fees[i].AbsValue = 10;
        }
        LoanSession session = Calculated({"", "8000", "12", kAnnuity, 12, 12}, fees);
        const XmlTree tree = XmlTree::FromPage(*BuildChartsFragment(InputOf(session)));
        return tree.String("(" + Svg(2) + "//*[@class='bar'])[1]/*");
    };
    EXPECT_TRUE(Contains(firstBar(12), "Fees: 120.00 USD"));
    EXPECT_TRUE(Contains(firstBar(12), "Fee 12: 10.00 USD"));
    EXPECT_TRUE(Contains(firstBar(13), "Fees: 130.00 USD"));
    EXPECT_FALSE(Contains(firstBar(13), "Fee 1:"));
}

TEST(ChartsInputCheck, NonFiniteAmountsDrawNothing) {
    LoanSession session = Calculated({"", "8000", "12", kAnnuity, 12, 12});
    for (const double bad :
         {std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        for (double PaymentRow::*field : {&PaymentRow::loan_balance, &PaymentRow::interest,
                                          &PaymentRow::repayment, &PaymentRow::commission}) {
            PaymentSchedule rows = session.state().schedule;
            rows[5].*field = bad;
            ChartsInput input = InputOf(session);
            input.sets[0].rows = rows;
            EXPECT_FALSE(BuildChartsFragment(input));
            EXPECT_FALSE(BuildChartsPage(input, "windows-1252"));
        }
    }
    // Amounts whose sum overflows are refused as well.
    PaymentSchedule rows = session.state().schedule;
    rows[3].interest = rows[4].interest = std::numeric_limits<double>::max();
    ChartsInput input = InputOf(session);
    input.sets[0].rows = rows;
    EXPECT_FALSE(BuildChartsFragment(input));
}

TEST(ChartsInputCheck, NoScheduleOrTooManySetsDrawNothing) {
    LoanSession session = Calculated({"", "8000", "12", kAnnuity, 12, 12});
    ChartsInput input = InputOf(session);
    input.sets[0].rows = {};
    EXPECT_FALSE(BuildChartsFragment(input));
    input = InputOf(session);
    input.sets.push_back(input.sets[0]);
    input.sets.push_back(input.sets[0]);
    EXPECT_FALSE(BuildChartsFragment(input));
}

TEST(ChartsPage, HasThePageCharsetTitleAndLook) {
    LoanSession session = Calculated({"", "8000", "12", kAnnuity, 12, 12});
    const std::optional<std::string> page = BuildChartsPage(InputOf(session), "windows-1252");
    ASSERT_TRUE(page);
    EXPECT_EQ(MetaCharset(*page), "windows-1252");
    EXPECT_TRUE(Contains(*page, "<title>Vantrel - Loan charts</title>"));
    EXPECT_TRUE(Contains(*page, "FONT-FAMILY: Tahoma, \"DejaVu Sans\", sans-serif"));
    EXPECT_FALSE(Contains(*page, "<script"));
    const XmlTree tree = XmlTree::FromPage(*page);
    ASSERT_TRUE(tree.ok());
    EXPECT_EQ(tree.String("(//P/b)[1]"), "Loan balance");
    EXPECT_EQ(tree.String("(//P/b)[2]"), "Payments: principal, interest and fees");
    EXPECT_EQ(tree.String("(//P/b)[3]"), "Cost of the loan paid so far");
}

TEST(ChartsPage, NoticeIsALineAboveTheChartsInItsOwnLines) {
    LoanSession session = Calculated({"", "8000", "12", kAnnuity, 12, 12});
    ChartsInput input = InputOf(session);
    const std::string without = *BuildChartsPage(input, "windows-1252");
    EXPECT_FALSE(Contains(without, "notice"));
    input.notice = "Entry <1> & more\r\nsecond line";
    const std::optional<std::string> page = BuildChartsPage(input, "windows-1252");
    ASSERT_TRUE(page);
    EXPECT_TRUE(Contains(*page,
                         "<body>\n<P class=\"notice\" style=\"COLOR: #C00000\">Entry &lt;1&gt; "
                         "&amp; more<br/>second line</P>\n<div class=\"chart\""));
    EXPECT_TRUE(XmlTree::FromPage(*page).ok());
    // Only the line is added.
    EXPECT_EQ(page->size(), without.size() + std::string("<P class=\"notice\" style=\"COLOR: "
                                                         "#C00000\">Entry &lt;1&gt; &amp; more"
                                                         "<br/>second line</P>\n")
                                                 .size());
}

TEST(ChartsPage, UserFormatsOnTheAxes) {
    // A loan of one unit for one month: the value axis needs decimals.
    LoanSession session = Calculated({"", "1", "1", kAnnuity, 1, 1});
    ChartsInput input = InputOf(session);
    input.format.decimalSeparator = ",";
    input.format.dateSeparator = ".";
    input.format.shortDateFormat = "d/m/yyyy";
    const XmlTree tree = XmlTree::FromPage(*BuildChartsFragment(input));
    ASSERT_TRUE(tree.ok());
    EXPECT_TRUE(tree.Holds(Svg(1) + "//*[@class='date'][normalize-space()='15.1.2009']"));
    EXPECT_TRUE(tree.Holds(Svg(1) + "//*[@class='date'][normalize-space()='15.2.2009']"));
    EXPECT_TRUE(tree.Holds(Svg(1) + "//*[@class='tick'][normalize-space()='0,2']"));
    EXPECT_FALSE(tree.Holds("//*[@class='tick'][contains(., '.')]"));
    EXPECT_TRUE(
        Contains(tree.String("(" + Svg(1) + "//*[local-name()='title'])[1]"), "Balance: 1,00 USD"));
}

}  // namespace
}  // namespace vantrel::testing
