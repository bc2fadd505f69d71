#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentFormat.h"
#include "model/LoanState.h"

namespace vantrel {

struct TrStrings;

// One way of repaying the loan, as the engine calculated it: the schedule (row 0 the opening
// with the loan amount as balance and the fees due at once, then one row per payment) and the
// fee charges, one list per fee with one amount per row (may be empty), and for the loan with
// extra repayments the extra amount paid on each row (empty for a set without them).
struct ChartSeriesSet {
    std::string label;  // names the set in the legend when two are drawn ("as scheduled")
    std::span<const PaymentRow> rows;
    std::span<const std::vector<double>> charges;
    std::span<const double> extra = {};
};

// The translated texts of the charts, in UTF-8.
struct ChartTexts {
    std::string pageTitle;
    std::string balanceTitle, paymentsTitle, costTitle;  // the headings of the three charts
    std::string balance, principal, interest, fees;      // series names
    std::string extraRepayment;  // the series of a set with extra repayments
    std::string interestPaid, feesPaid;
    std::string perYear;  // legend note of bars that sum 12 payments each
};
ChartTexts ChartTextsFrom(const TrStrings& strings);

// Everything the charts show; the writer reads nothing else.
struct ChartsInput {
    // The sets to compare: "as scheduled" first, then optionally "with extra repayments".
    // The balance and the cost charts draw each set; the payments chart draws the last one.
    std::vector<ChartSeriesSet> sets;
    std::vector<std::string> feeNames;  // in the order of each set's charges
    std::string currency;               // the unit of every amount, as the user sees it
    DocumentFormatSettings format;      // the user's decimal separator and date format
    ChartTexts texts;
    // A line the page (BuildChartsPage, not the fragment) shows above the charts when the user
    // should know something about what they show: the extra repayments that no longer fit the
    // loan. Empty for none; lines are separated by "\r\n".
    std::string notice;
};

// More payments than this are drawn as one bar per 12 payments.
inline constexpr int kMostBarsPerPayment = 60;

// The three charts (balance, payments, cost so far), each an inline SVG picture after a bold
// heading, as a UTF-8 HTML fragment that is also well-formed XML. nullopt when there is no set
// of two or more rows, there are more than two sets, or any amount is not finite: nothing is drawn
// from numbers that cannot be placed.
std::optional<std::string> BuildChartsFragment(const ChartsInput& input);

// The charts of offers compared side by side: the balance and the cost paid so far (interest
// and fees), a line per set (one to four), each named by its label. nullopt as above.
std::optional<std::string> BuildOfferChartsFragment(const ChartsInput& input);

// The charts as a whole page with the look of the other report pages, whose meta element names
// `charset` (the character set of the language's pages, used when the page is exported).
std::optional<std::string> BuildChartsPage(const ChartsInput& input, std::string_view charset);

}  // namespace vantrel
