/*
 * Builds the charts of a payment schedule as inline SVG inside HTML. BuildChartsFragment accepts
 * one or two sets, each with at least two loan rows and only finite numbers. ChartsWriter::Write
 * then draws the balance lines, a stacked bar chart of the payments of the last set and the
 * cumulative cost lines, stopping at the first chart that fails. BuildOfferChartsFragment accepts
 * up to four sets and draws only balance and cost lines per set. Each chart opens a div with
 * Heading, draws inside a ChartFrame and is closed by ChartFrame::Close. BuildChartsPage wraps the
 * fragment in a full page with styles and an optional notice.
 */
#include "presentation/ChartsPage.h"

#include <algorithm>
#include <cmath>

#include "base/MarkupText.h"
#include "localization/TrStrings.h"
#include "presentation/ChartFrame.h"
#include "presentation/ChartScales.h"

namespace vantrel {
namespace {

using namespace chart_picture;

// --- What the charts show ----------------------------------------------------------------------
constexpr int kValueIntervals = 5;
// Passed to MonthTicks as the most date labels under a line chart.
constexpr int kDateTicks = 7;
// The bar chart labels every ceil(bars / 7)-th bar, which gives at most seven labels.
constexpr int kBarLabels = 7;
// When a bar charges more fees than this, the tooltip lists none of them by name.
constexpr size_t kMostFeesNamed = 12;  // in the tooltip of one bar

// --- Text --------------------------------------------------------------------------------------
std::string Trimmed(const std::string& text) {
    // Only leading spaces are removed, and text made of spaces alone becomes empty.
    const size_t begin = text.find_first_not_of(' ');
    return begin == std::string::npos ? std::string() : text.substr(begin);
}

// The lines of a message (separated by "\r\n") as escaped markup with line breaks.
void AppendNoticeLines(std::string& out, std::string_view text) {
    // The final segment runs to the end, because substr with a length based on npos takes the
    // rest. For example, "a\r\nb" becomes "a<br/>b".
    for (size_t start = 0;;) {
        const size_t lineEnd = text.find("\r\n", start);
        AppendMarkupEscaped(out, text.substr(start, lineEnd - start));
        if (lineEnd == std::string_view::npos) return;
        out += "<br/>";
        start = lineEnd + 2;
    }
}

// --- Data --------------------------------------------------------------------------------------
struct Point {
    Date date;
    double value;
};

// One drawn series: its legend name, colour and dash, and its points.
struct Line {
    std::string name;
    std::string_view colour;
    bool dashed = false;
    std::vector<Point> points;
};

// One bar: the principal, extra repayment, interest and fees paid on one date (or in 12
// payments) and the fees charged then by name.
struct Bar {
    // The dates of the first and last rows gathered into the bar; they are equal unless payments
    // are grouped.
    Date first, last;
    double principal = 0, extra = 0, interest = 0, fees = 0;
    // One entry per fee, indexed like set.charges and ChartsInput::feeNames.
    std::vector<double> feeCharges;
};

// Rejects a set holding NaN or infinity in any row, fee charge or extra repayment, since those
// values become axis bounds and SVG coordinates.
bool AllFinite(const ChartSeriesSet& set) {
    for (const PaymentRow& row : set.rows) {
        for (const double value :
             {row.repayment, row.interest, row.loan_repayment, row.commission, row.loan_balance}) {
            if (!std::isfinite(value)) return false;
        }
    }
    const auto finite = [](double v) { return std::isfinite(v); };
    for (const std::vector<double>& fee : set.charges) {
        if (!std::all_of(fee.begin(), fee.end(), finite)) return false;
    }
    return std::all_of(set.extra.begin(), set.extra.end(), finite);
}

// The rows of a set that belong to the loan (a totals line, if any, is not one).
std::vector<const PaymentRow*> LoanRows(const ChartSeriesSet& set) {
    std::vector<const PaymentRow*> rows;
    for (const PaymentRow& row : set.rows) {
        // Rows with a negative order are left out.
        if (row.order >= 0) rows.push_back(&row);
    }
    return rows;
}

// The bars of a set: one per payment, or one per 12 payments for a long loan. Fees due at the
// opening join the first bar.
std::vector<Bar> Bars(const ChartSeriesSet& set, bool grouped) {
    std::vector<Bar> bars;
    const size_t feeCount = set.charges.size();
    // Adds row r to the last bar, so a bar must already have been opened. Row 0 contributes only
    // its extra repayment and fees, and a bar's interest is taken as loan_repayment minus
    // repayment.
    const auto add = [&](size_t r) {
        const PaymentRow& row = set.rows[r];
        Bar& bar = bars.back();
        bar.last = row.date;
        if (r > 0) {
            bar.principal += row.repayment;
            bar.interest += row.loan_repayment - row.repayment;
        }
        // Extras and fee charges may be shorter than the rows; missing entries count as zero.
        if (r < set.extra.size()) bar.extra += set.extra[r];
        bar.fees += row.commission;
        for (size_t f = 0; f < feeCount; ++f) {
            if (r < set.charges[f].size()) bar.feeCharges[f] += set.charges[f][r];
        }
    };
    const auto open = [&](Date date) {
        Bar bar;
        bar.first = date;
        bar.feeCharges.assign(feeCount, 0.0);
        bars.push_back(std::move(bar));
    };
    bool startsBar = true;  // the next payment opens a bar of its own
    int payments = 0;
    for (size_t r = 0; r < set.rows.size(); ++r) {
        if (set.rows[r].order < 0) continue;
        // The opening row (row 0) is skipped unless it charges fees. If it does, it opens a bar
        // that the first payment then joins, because startsBar is cleared.
        if (r == 0) {
            if (set.rows[r].commission == 0) continue;
            open(set.rows[r].date);
            add(r);
            startsBar = false;
            continue;
        }
        ++payments;
        if (startsBar) open(set.rows[r].date);
        add(r);
        // When grouped, a new bar opens after every 12th payment, so 30 payments give bars of 12,
        // 12 and 6. Otherwise every payment opens its own bar.
        startsBar = !grouped || payments % 12 == 0;
    }
    return bars;
}

class ChartsWriter {
  public:
    explicit ChartsWriter(const ChartsInput& input) : input_(input) {}

    bool Write(std::string& out) {
        out_ = &out;
        // The charts short-circuit, so a failure leaves the earlier charts in out;
        // BuildChartsFragment then discards the whole text.
        return BalanceChart() && PaymentsChart() && CostChart();
    }

    // Offers side by side: the balance and the cost so far (interest and fees) of each set, a
    // line per set named by its label.
    bool WriteOffers(std::string& out) {
        out_ = &out;
        // Colours cycle every four sets, and every second set is dashed, so sets 1 and 3 stay
        // apart from sets 0 and 2 even when printed in grey.
        static constexpr std::string_view kOfferColours[] = {kDark, kMiddle, kLight, kPale};
        std::vector<Line> balance, cost;
        for (size_t s = 0; s < input_.sets.size(); ++s) {
            const std::string_view colour = kOfferColours[s % std::size(kOfferColours)];
            const bool dashed = s % 2 == 1;
            Line owed{input_.sets[s].label, colour, dashed, {}};
            Line paid{input_.sets[s].label, colour, dashed, {}};
            double costSoFar = 0;
            for (const PaymentRow* row : LoanRows(input_.sets[s])) {
                costSoFar += row->interest + row->commission;
                owed.points.push_back({row->date, row->loan_balance});
                paid.points.push_back({row->date, costSoFar});
            }
            // Summing finite values can still overflow, which would leave the value axis without a
            // finite bound.
            if (!std::isfinite(costSoFar)) return false;
            balance.push_back(std::move(owed));
            cost.push_back(std::move(paid));
        }
        Heading(input_.texts.balanceTitle);
        if (!LineChart(balance)) return false;
        Heading(input_.texts.costTitle);
        return LineChart(cost);
    }

  private:
    std::string DateText(Date date) const {
        return FormatDate(date, input_.format.shortDateFormat, input_.format.dateSeparator);
    }
    std::string Money(double value) const {
        // The amount is formatted in the user's format, stripped of leading spaces, and followed
        // by the currency when one is set.
        std::string text = Trimmed(FormatMoney(value, input_.format));
        if (!input_.currency.empty()) text += " " + input_.currency;
        return text;
    }
    bool Comparing() const { return input_.sets.size() > 1; }
    // A series name, with the name of its set when two sets are compared.
    std::string SeriesName(const std::string& series, size_t set) const {
        if (!Comparing()) return series;
        return series + " (" + input_.sets[set].label + ")";
    }

    // Opens the block of one chart, which a printed page does not split from its heading; the
    // frame closes it.
    void Heading(const std::string& title) {
        *out_ += "<div class=\"chart\" style=\"PAGE-BREAK-INSIDE: avoid\">\n<P><b>";
        AppendMarkupEscaped(*out_, title);
        *out_ += "</b></P>\n";
    }

    // A chart of lines over the dates, with a hover band per date of the longest line that
    // names the date and the value of every line there.
    bool LineChart(const std::vector<Line>& lines) {
        // The bounds start at zero, so the value axis includes zero. Callers pass at least one
        // line, and every line has points, because each set has at least two loan rows.
        double low = 0, high = 0;
        Date first = lines.front().points.front().date, last = first;
        const Line* longest = &lines.front();
        for (const Line& line : lines) {
            for (const Point& p : line.points) {
                low = std::min(low, p.value);
                high = std::max(high, p.value);
                first = std::min(first, p.date);
                last = std::max(last, p.date);
            }
            // The line with the most points supplies the dates of the hover bands; on a tie, the
            // earliest line wins.
            if (line.points.size() > longest->points.size()) longest = &line;
        }
        const std::optional<ValueTicks> ticks = RoundValueTicks(low, high, kValueIntervals);
        if (!ticks) return false;
        std::vector<LegendEntry> legend;
        for (const Line& line : lines) {
            legend.push_back(
                {line.name, line.colour,
                 line.dashed ? LegendEntry::Mark::DashedLine : LegendEntry::Mark::Line});
        }
        ChartFrame frame(*out_, legend, *ticks, input_.currency, input_.format);
        // At least one day, so that points all on one date do not divide by zero.
        const double days = std::max(1, DaysBetween(first, last));
        const auto x = [&](Date date) {
            // Maps dates linearly across the plot: first lands at x = 80 and last at 680 - 40 =
            // 640.
            return kLeft + (kWidth - kLeft - kRight) * DaysBetween(first, date) / days;
        };

        *out_ += "<g class=\"dates\">\n";
        for (const Date tick : MonthTicks(first, last, kDateTicks)) {
            frame.DateLabel(x(tick), DateText(tick));
        }
        *out_ += "</g>\n";

        for (const Line& line : lines) {
            *out_ += "<polyline class=\"series\" fill=\"none\" stroke=\"";
            *out_ += line.colour;
            *out_ += "\" stroke-width=\"2.5\" stroke-linejoin=\"round\"";
            if (line.dashed) {
                *out_ += " stroke-dasharray=\"";
                *out_ += kSecondSetDash;
                *out_ += '"';
            }
            *out_ += " points=\"";
            for (const Point& p : line.points) {
                AppendCoordinate(*out_, x(p.date));
                *out_ += ',';
                AppendCoordinate(*out_, frame.Y(p.value));
                *out_ += ' ';
            }
            // Drops the space left after the last point pair.
            if (out_->back() == ' ') out_->pop_back();
            *out_ += "\"/>\n";
        }

        // Invisible bands that the view's pointer finds; their titles show as tooltips. A long
        // loan gets one every 12 payments, as its bars: a band per month would cost the view
        // more time to build than the rest of the page.
        *out_ += "<g class=\"hover\" fill=\"black\" fill-opacity=\"0\">\n";
        const std::vector<Point>& dates = longest->points;
        // dates includes the opening row, so this uses the same threshold as the grouping test in
        // PaymentsChart, applied to the number of payments.
        const size_t step = dates.size() > kMostBarsPerPayment + 1 ? 12 : 1;
        std::vector<size_t> shown;
        for (size_t i = 0; i < dates.size(); i += step) shown.push_back(i);
        // The last date always gets a band. For example, 30 points at step 12 give bands at 0, 12,
        // 24 and 29.
        if (shown.back() + 1 != dates.size()) shown.push_back(dates.size() - 1);
        for (size_t k = 0; k < shown.size(); ++k) {
            const size_t i = shown[k];
            const double at = x(dates[i].date);
            // Each band reaches halfway to its neighbours; the first and last bands stop at their
            // own point. Every band is kept at least 4 px wide so the pointer can find it.
            const double left = k == 0 ? at : (x(dates[shown[k - 1]].date) + at) / 2;
            const double right =
                k + 1 == shown.size() ? at : (at + x(dates[shown[k + 1]].date)) / 2;
            *out_ += "<rect x=\"" + Coordinate(std::min(left, at - 2)) + "\" y=\"" +
                     Coordinate(frame.top()) + "\" width=\"" +
                     Coordinate(std::max(right - left, 4.0)) + "\" height=\"" +
                     Coordinate(kPlotHeight) + "\"><title>";
            AppendMarkupEscaped(*out_, DateText(dates[i].date));
            for (const Line& line : lines) {
                // A shorter line (a loan repaid early) keeps its last value.
                const Point& p = line.points[std::min(i, line.points.size() - 1)];
                *out_ += '\n';
                AppendMarkupEscaped(*out_, line.name + ": " + Money(p.value));
            }
            *out_ += "</title></rect>\n";
        }
        *out_ += "</g>\n";
        frame.Close();
        return true;
    }

    bool BalanceChart() {
        std::vector<Line> lines;
        for (size_t s = 0; s < input_.sets.size(); ++s) {
            // Every balance line is dark; the second set is set apart only by its dashes.
            Line line{SeriesName(input_.texts.balance, s), kDark, s > 0, {}};
            for (const PaymentRow* row : LoanRows(input_.sets[s])) {
                line.points.push_back({row->date, row->loan_balance});
            }
            lines.push_back(std::move(line));
        }
        Heading(input_.texts.balanceTitle);
        return LineChart(lines);
    }

    bool CostChart() {
        std::vector<Line> lines;
        for (size_t s = 0; s < input_.sets.size(); ++s) {
            Line interest{SeriesName(input_.texts.interestPaid, s), kDark, s > 0, {}};
            Line fees{SeriesName(input_.texts.feesPaid, s), kLight, s > 0, {}};
            double interestSoFar = 0, feesSoFar = 0;
            for (const PaymentRow* row : LoanRows(input_.sets[s])) {
                interestSoFar += row->interest;
                feesSoFar += row->commission;
                interest.points.push_back({row->date, interestSoFar});
                fees.points.push_back({row->date, feesSoFar});
            }
            // Checks the running totals, since summing finite rows can still overflow.
            if (!std::isfinite(interestSoFar) || !std::isfinite(feesSoFar)) return false;
            lines.push_back(std::move(interest));
            lines.push_back(std::move(fees));
        }
        Heading(input_.texts.costTitle);
        return LineChart(lines);
    }

    bool PaymentsChart() {
        // Only the last set gets bars; when two sets are compared, its label joins the legend.
        const ChartSeriesSet& set = input_.sets.back();
        // One loan row is the opening, so it is not counted as a payment.
        const int payments = static_cast<int>(LoanRows(set).size()) - 1;
        const bool grouped = payments > kMostBarsPerPayment;
        const std::vector<Bar> bars = Bars(set, grouped);
        if (bars.empty()) return false;

        // The extra repayments are a series of their own only for a set that has them, so that
        // the chart of a loan without them stays as it was.
        const bool withExtra = !set.extra.empty();
        double low = 0, high = 0;
        for (const Bar& bar : bars) {
            double up = 0, down = 0;
            // Positive parts stack upward and negative parts downward, and the axis covers the
            // tallest stack in each direction. For example, principal 800, interest 150 and fees
            // 50 reach 1000.
            for (const double part : {bar.principal, bar.extra, bar.interest, bar.fees}) {
                (part > 0 ? up : down) += part;
            }
            high = std::max(high, up);
            low = std::min(low, down);
        }
        const std::optional<ValueTicks> ticks = RoundValueTicks(low, high, kValueIntervals);
        if (!ticks) return false;

        std::vector<LegendEntry> legend = {{input_.texts.principal, kDark}};
        if (withExtra) legend.push_back({input_.texts.extraRepayment, kPale});
        legend.push_back({input_.texts.interest, kLight});
        legend.push_back({input_.texts.fees, kMiddle});
        // These entries carry text only: no colour and no mark.
        if (Comparing()) legend.push_back({"(" + set.label + ")", {}, LegendEntry::Mark::None});
        if (grouped)
            legend.push_back({"(" + input_.texts.perYear + ")", {}, LegendEntry::Mark::None});

        Heading(input_.texts.paymentsTitle);
        ChartFrame frame(*out_, legend, *ticks, input_.currency, input_.format);
        // The plot width of 560 px is shared equally. With 12 bars, each band is 46.67 px and each
        // bar 32.67 px, and a bar is never narrower than 1 px.
        const double band = (kWidth - kLeft - kRight) / static_cast<double>(bars.size());
        const double width = std::max(1.0, band * 0.7);
        // Ceiling division: 30 bars give a label on every 5th bar, at indices 0, 5, … 25, which is
        // six labels.
        const size_t labelEvery = (bars.size() + kBarLabels - 1) / kBarLabels;

        *out_ += "<g class=\"dates\">\n";
        for (size_t i = 0; i < bars.size(); i += labelEvery) {
            frame.DateLabel(kLeft + band * (i + 0.5), DateText(bars[i].first));
        }
        *out_ += "</g>\n";

        for (size_t i = 0; i < bars.size(); ++i) {
            const Bar& bar = bars[i];
            const double x = kLeft + band * (i + 0.5) - width / 2;
            *out_ += "<g class=\"bar\"><title>";
            std::string when = DateText(bar.first);
            // A grouped bar shows its date range, joined by an en dash.
            if (bar.last != bar.first) when += " \u2013 " + DateText(bar.last);
            AppendMarkupEscaped(*out_, when);
            for (const auto& [name, value] :
                 {std::pair{&input_.texts.principal, bar.principal},
                  std::pair{withExtra ? &input_.texts.extraRepayment : nullptr, bar.extra},
                  std::pair{&input_.texts.interest, bar.interest},
                  std::pair{&input_.texts.fees, bar.fees}}) {
                // The extra-repayment line is listed only for a set that has extra repayments.
                if (name == nullptr) continue;
                *out_ += '\n';
                AppendMarkupEscaped(*out_, *name + ": " + Money(value));
            }
            // The fees by name, as long as a tooltip can show them all.
            const size_t charged = static_cast<size_t>(std::count_if(
                bar.feeCharges.begin(), bar.feeCharges.end(), [](double v) { return v != 0; }));
            // named = 0 hides every fee name when too many are charged; the loop also never passes
            // the number of names available.
            const size_t named = charged <= kMostFeesNamed ? input_.feeNames.size() : 0;
            for (size_t f = 0; f < bar.feeCharges.size() && f < named; ++f) {
                if (bar.feeCharges[f] == 0) continue;
                *out_ += "\n\u2022 ";
                AppendMarkupEscaped(*out_, input_.feeNames[f] + ": " + Money(bar.feeCharges[f]));
            }
            *out_ += "</title>";
            double up = 0, down = 0;
            // Segments stack in a fixed order, each drawn from the current edge of its direction
            // to the new one. For example, principal 800 spans Y(0) to Y(800), and interest 150
            // then spans Y(800) to Y(950).
            for (const auto& [value, colour] :
                 {std::pair{bar.principal, kDark}, std::pair{bar.extra, kPale},
                  std::pair{bar.interest, kLight}, std::pair{bar.fees, kMiddle}}) {
                if (value == 0) continue;
                double& edge = value > 0 ? up : down;
                // SVG rectangles need a non-negative height, so the upper y and the absolute
                // difference are used.
                const double from = frame.Y(edge);
                edge += value;
                const double to = frame.Y(edge);
                *out_ += "<rect x=\"" + Coordinate(x) + "\" y=\"" + Coordinate(std::min(from, to)) +
                         "\" width=\"" + Coordinate(width) + "\" height=\"" +
                         Coordinate(std::abs(to - from)) + "\" fill=\"" + std::string(colour) +
                         "\"/>";
            }
            *out_ += "</g>\n";
        }
        frame.Close();
        return true;
    }

    const ChartsInput& input_;
    std::string* out_ = nullptr;
};

}  // namespace

// Copies the translated strings the charts use; the extra-repayment name comes from the table
// strings.
ChartTexts ChartTextsFrom(const TrStrings& strings) {
    ChartTexts texts;
    texts.pageTitle = strings.TrStrSaveToFileCharts;
    texts.balanceTitle = strings.TrStrChartBalanceTitle;
    texts.paymentsTitle = strings.TrStrChartPaymentsTitle;
    texts.costTitle = strings.TrStrChartCostTitle;
    texts.balance = strings.TrStrChartBalance;
    texts.principal = strings.TrStrChartPrincipal;
    texts.interest = strings.TrStrChartInterest;
    texts.fees = strings.TrStrChartFees;
    texts.extraRepayment = strings.TrStrTableExtraRepayment;
    texts.interestPaid = strings.TrStrChartInterestPaid;
    texts.feesPaid = strings.TrStrChartFeesPaid;
    texts.perYear = strings.TrStrChartPerYear;
    return texts;
}

std::optional<std::string> BuildChartsFragment(const ChartsInput& input) {
    // The charts set apart only a second set, by its dashes and its label, so more than two sets
    // are refused.
    if (input.sets.empty() || input.sets.size() > 2) return std::nullopt;
    for (const ChartSeriesSet& set : input.sets) {
        if (LoanRows(set).size() < 2 || !AllFinite(set)) return std::nullopt;
    }
    std::string out;
    // Reserved ahead, since a long loan writes many hover bands and bars.
    out.reserve(256 * 1024);
    if (!ChartsWriter(input).Write(out)) return std::nullopt;
    return out;
}

std::optional<std::string> BuildOfferChartsFragment(const ChartsInput& input) {
    if (input.sets.empty() || input.sets.size() > 4) return std::nullopt;
    for (const ChartSeriesSet& set : input.sets) {
        if (LoanRows(set).size() < 2 || !AllFinite(set)) return std::nullopt;
    }
    std::string out;
    out.reserve(64 * 1024);
    // The four-set limit matches the four offer colours.
    if (!ChartsWriter(input).WriteOffers(out)) return std::nullopt;
    return out;
}

std::optional<std::string> BuildChartsPage(const ChartsInput& input, std::string_view charset) {
    const std::optional<std::string> charts = BuildChartsFragment(input);
    if (!charts) return std::nullopt;
    std::string page =
        "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=";
    // The charset is escaped because it lands inside an attribute value.
    AppendMarkupEscaped(page, charset);
    page += "\"/><title>";
    AppendMarkupEscaped(page, input.texts.pageTitle);
    // The look of the report pages: their body and heading rules.
    page +=
        "</title><style>\n"
        "BODY { FONT-FAMILY: Tahoma, \"DejaVu Sans\", sans-serif; FONT-SIZE: 8px; BACKGROUND: "
        "#FFFFFF; MARGIN: 7px; PADDING: 0px }\n"
        "P { COLOR: black; FONT-FAMILY: Tahoma, \"DejaVu Sans\", sans-serif; FONT-SIZE: 16px; "
        "FONT-WEIGHT: normal; TEXT-ALIGN: left }\n"
        "svg.chart { DISPLAY: block; PAGE-BREAK-INSIDE: avoid }\n"
        "</style></head><body>\n";
    if (!input.notice.empty()) {
        // A line of its own above the charts, in a colour that stands out from them.
        page += "<P class=\"notice\" style=\"COLOR: #C00000\">";
        // Each "\r\n" in the notice becomes a line break within the paragraph.
        AppendNoticeLines(page, input.notice);
        page += "</P>\n";
    }
    page += *charts;
    page += "</body></html>\n";
    return page;
}

}  // namespace vantrel
