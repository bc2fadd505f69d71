#include "documents/OfferComparisonDocument.h"

#include <functional>
#include <vector>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentPieces.h"
#include "documents/LoanFiguresRow.h"
#include "documents/ReportRegistry.h"
#include "documents/ReportTables.h"
#include "engine/OfferComparison.h"

namespace vantrel {
namespace {

std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::vector<std::optional<OfferFigures>> FiguresOf(std::span<const ComparedOffer> offers) {
    std::vector<std::optional<OfferFigures>> figures;
    for (const ComparedOffer& offer : offers) {
        figures.push_back(offer.loan ? std::optional(FiguresOfOffer(*offer.loan)) : std::nullopt);
    }
    return figures;
}

// One row of the comparison: its label, the cost whose lowest value it marks (if any), and how
// an offer's figures read in it.
struct FigureRow {
    std::string name;
    std::optional<OfferCost> cost;
    std::function<std::string(const OfferFigures&, size_t offer)> text;
    std::function<TableCell(const OfferFigures&, size_t offer)> cell;
};

std::vector<FigureRow> FigureRows(const DocumentContext& context,
                                  const DocumentFormatSettings& display,
                                  const OfferRanking& ranking) {
    const TrStrings& s = context.strings;
    const std::string suffix = CurrencySuffix(context.currencyCode);
    const auto money = [&display](double value) { return Trimmed(FormatMoney(value, display)); };
    const auto amount = [](double value) { return TableCell::Amount(DocumentAmount(value)); };
    const auto moneyRow = [&](std::string name, std::optional<OfferCost> cost,
                              double OfferFigures::*member) {
        return FigureRow{name + suffix, cost,
                         [=](const OfferFigures& f, size_t) { return money(f.*member); },
                         [=](const OfferFigures& f, size_t) { return amount(f.*member); }};
    };
    const std::string language = context.languageCode;
    return {
        moneyRow(s.TrStrTableVariantCreditSize, std::nullopt, &OfferFigures::loanAmount),
        FigureRow{s.TrStrEarlyTerm, std::nullopt,
                  [&s, language](const OfferFigures& f, size_t) {
                      return MaturityValueText(f.months, s, language);
                  },
                  [](const OfferFigures& f, size_t) { return TableCell::Count(f.months); }},
        FigureRow{s.TrStrEarlyCloseDate, std::nullopt,
                  [&display](const OfferFigures& f, size_t) {
                      return FormatDate(f.lastPayment, display.shortDateFormat,
                                        display.dateSeparator);
                  },
                  [](const OfferFigures& f, size_t) { return TableCell::Day(f.lastPayment); }},
        FigureRow{s.TrStrEarlyPayment + suffix, OfferCost::FirstPayment,
                  [money](const OfferFigures& f, size_t) {
                      std::string text = money(f.payments.first);
                      if (f.payments.last != f.payments.first) {
                          text += " \xE2\x80\x93 " + money(f.payments.last);
                      }
                      return text;
                  },
                  [amount](const OfferFigures& f, size_t) { return amount(f.payments.first); }},
        moneyRow(s.TrStrEarlyInterest, OfferCost::Interest, &OfferFigures::interest),
        moneyRow(s.TrStrEarlyFees, OfferCost::Fees, &OfferFigures::fees),
        moneyRow(s.TrStrEarlyPaid, OfferCost::TotalPaid, &OfferFigures::totalPaid),
        moneyRow(s.TrStrCompareOverpayment, OfferCost::Overpayment, &OfferFigures::overpayment),
        FigureRow{s.TrStrEarlyEffectiveRate, OfferCost::EffectiveRate,
                  [&display](const OfferFigures& f, size_t) {
                      return Trimmed(
                          EffectiveRateText(f.effectiveRate, kVariantRateOverLimit, display));
                  },
                  [](const OfferFigures& f, size_t) { return EffectiveRateCell(f.effectiveRate); }},
        FigureRow{s.TrStrCompareDifference + suffix, std::nullopt,
                  [&ranking, money](const OfferFigures&, size_t offer) {
                      return money(*ranking.excess[offer]);
                  },
                  [&ranking, amount](const OfferFigures&, size_t offer) {
                      return amount(*ranking.excess[offer]);
                  }},
    };
}

// The row of differences marks the cheapest offer, whose difference is nothing.
bool IsMarked(const FigureRow& row, const OfferRanking& ranking, size_t offer, bool lastRow) {
    if (row.cost) return ranking.IsLowest(*row.cost, offer);
    return lastRow && ranking.cheapest == offer;
}

}  // namespace

std::string BuildOfferComparisonDocument(std::span<const ComparedOffer> offers,
                                         const DocumentContext& context,
                                         const DocumentFormatSettings& display,
                                         std::optional<std::string_view> charts) {
    const std::vector<std::optional<OfferFigures>> figures = FiguresOf(offers);
    const OfferRanking ranking = RankOffers(figures);
    DocumentBuffer buffer;
    WriteDocumentHeader(buffer, context, RowOf(Report::Compare).viewStylesheet);
    buffer.AppendAscii("<credit>\r\n<offer_comparison>\r\n<offers>\r\n");
    for (size_t i = 0; i < offers.size(); ++i) {
        buffer.AppendAscii("<offer");
        buffer.AppendAttribute("order", std::to_string(i + 1));
        buffer.AppendAttribute("name", offers[i].name);
        buffer.AppendAttribute("reason", figures[i] ? std::string() : offers[i].failure);
        buffer.AppendAscii("/>\r\n");
    }
    buffer.AppendAscii("</offers>\r\n<figures>\r\n");
    const std::vector<FigureRow> rows = FigureRows(context, display, ranking);
    for (size_t r = 0; r < rows.size(); ++r) {
        buffer.AppendAscii("<figure");
        buffer.AppendAttribute("name", rows[r].name);
        buffer.AppendAscii(">\r\n");
        for (size_t i = 0; i < offers.size(); ++i) {
            buffer.AppendAscii("<value");
            buffer.AppendAttribute("text", figures[i] ? rows[r].text(*figures[i], i) : "");
            const bool marked = figures[i] && IsMarked(rows[r], ranking, i, r + 1 == rows.size());
            buffer.AppendAttribute("lowest", marked ? "1" : "0");
            buffer.AppendAscii("/>\r\n");
        }
        buffer.AppendAscii("</figure>\r\n");
    }
    buffer.AppendAscii("</figures>\r\n<notes>\r\n<note");
    buffer.AppendAttribute("text", context.strings.TrStrCompareLowestNote);
    buffer.AppendAscii("/>\r\n</notes>\r\n");
    if (charts) {
        buffer.AppendAscii("<charts>");
        buffer.AppendText(*charts);
        buffer.AppendAscii("</charts>\r\n");
    }
    buffer.AppendAscii("</offer_comparison>\r\n</credit>\r\n");
    return buffer.TakeBytes();
}

ReportTable BuildOfferComparisonTable(std::span<const ComparedOffer> offers,
                                      const DocumentContext& context,
                                      const DocumentFormatSettings& display) {
    const std::vector<std::optional<OfferFigures>> figures = FiguresOf(offers);
    const OfferRanking ranking = RankOffers(figures);
    const TrStrings& s = context.strings;
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileCompare);
    table.headings.push_back(s.TrStrCompareFigure);
    for (const ComparedOffer& offer : offers) table.headings.push_back(offer.name);
    bool anyFailed = false;
    for (const auto& f : figures) anyFailed = anyFailed || !f;
    if (anyFailed) {
        TableRow row;
        row.cells.push_back(TableCell::Label(s.TrStrCompareNotCompared));
        for (size_t i = 0; i < offers.size(); ++i) {
            row.cells.push_back(figures[i] ? TableCell::Blank()
                                           : TableCell::Label(offers[i].failure));
        }
        table.rows.push_back(std::move(row));
    }
    for (const FigureRow& figureRow : FigureRows(context, display, ranking)) {
        TableRow row;
        row.cells.push_back(TableCell::Label(figureRow.name));
        for (size_t i = 0; i < offers.size(); ++i) {
            row.cells.push_back(figures[i] ? figureRow.cell(*figures[i], i) : TableCell::Blank());
        }
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vantrel
