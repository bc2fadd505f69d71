/*
 * Compares several loan offers side by side, both as an XML document and as a report table. Each
 * builder first derives per-offer figures with FiguresOf, which leaves an empty entry for an offer
 * that was not calculated, and ranks them with RankOffers. Both builders then read every figure
 * row from the same FigureRows list, so the document's texts and the table's cells come out in the
 * same order and mark the same lowest values. Offers whose fee contributions were computed add fee
 * blocks to the document and fee rows to the table, matched across offers by FeeKey. The offer
 * index i addresses offers, figures and the ranking together, so all three keep the offers' order.
 */
#include "documents/OfferComparisonDocument.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentPieces.h"
#include "documents/FeeRatesDocument.h"
#include "documents/LoanFiguresRow.h"
#include "documents/ReportRegistry.h"
#include "documents/ReportTables.h"
#include "engine/OfferComparison.h"

namespace vantrel {
namespace {

// Money and rate texts come padded on the left; only leading spaces are dropped, so "    12.50"
// becomes "12.50", and a text of spaces only becomes empty.
std::string Trimmed(std::string text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// One entry per offer, in the offers' order; an offer without a loan gets nullopt, and the
// builders show it blank or with its failure text.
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
    // The label as shown, with the currency suffix for money rows, e.g. "Interest (USD)".
    std::string name;
    // When set, the ranking's lowest offer for this cost is marked; rows without one are marked
    // only through IsMarked's last-row rule.
    std::optional<OfferCost> cost;
    // The document's text for an offer; the offer index is used only by the difference row, which
    // reads the ranking rather than the figures.
    std::function<std::string(const OfferFigures&, size_t offer)> text;
    // The table's cell for the same figure, kept as a number, count or day rather than formatted
    // text.
    std::function<TableCell(const OfferFigures&, size_t offer)> cell;
};

// The closures keep references to `display`, the strings and `ranking`, so the rows must be used
// while those arguments live, as both builders do.
std::vector<FigureRow> FigureRows(const DocumentContext& context,
                                  const DocumentFormatSettings& display,
                                  const OfferRanking& ranking) {
    const TrStrings& s = context.strings;
    const std::string suffix = CurrencySuffix(context.currencyCode);
    const auto money = [&display](double value) { return Trimmed(FormatMoney(value, display)); };
    const auto amount = [](double value) { return TableCell::Amount(DocumentAmount(value)); };
    // The pointer to member picks which double of OfferFigures the row reads, so one helper builds
    // all the plain money rows.
    const auto moneyRow = [&](std::string name, std::optional<OfferCost> cost,
                              double OfferFigures::*member) {
        return FigureRow{name + suffix, cost,
                         [=](const OfferFigures& f, size_t) { return money(f.*member); },
                         [=](const OfferFigures& f, size_t) { return amount(f.*member); }};
    };
    // Copied so the term closure owns its language code by value, while the strings themselves are
    // captured by reference.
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
                      // When the first and last payments differ, the text shows both, joined by
                      // the dash; the table cell and the ranking use only the first payment.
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
                      // Called only for offers that have figures, since both builders skip the
                      // others.
                      return money(*ranking.excess[offer]);
                  },
                  [&ranking, amount](const OfferFigures&, size_t offer) {
                      return amount(*ranking.excess[offer]);
                  }},
    };
}

// The row of differences marks the cheapest offer, whose difference is nothing.
bool IsMarked(const FigureRow& row, const OfferRanking& ranking, size_t offer, bool lastRow) {
    // The no-cost branch depends on the difference row being last in FigureRows; a row added after
    // it would take over the cheapest mark.
    if (row.cost) return ranking.IsLowest(*row.cost, offer);
    return lastRow && ranking.IsMarkedCheapest(offer);
}

// Only an offer that was compared and has fees whose contributions were computed gets a block
// and fee cells; an offer without fees has nothing to say there, and its effective rate in the
// table already is its rate without fees.
const FeeRateContributions* FeeRatesOf(const ComparedOffer& offer) {
    // Null for an offer that failed, whose contributions are absent, or whose fee list is empty.
    if (!offer.loan || !offer.feeRates || offer.feeRates->fees.empty()) return nullptr;
    return &*offer.feeRates;
}

// Each offer's fees in the loan's own order, as the fee-rates report lists them, the one that
// adds most marked rather than put first: the fees read in the same order in every block, in
// the table below and in each offer's own report, and the mark still shows at a glance which
// fee is the dear one, as the lowest figures are marked in the table.
void WriteFeeBlocks(DocumentBuffer& buffer, std::span<const ComparedOffer> offers,
                    const DocumentContext& context, const DocumentFormatSettings& display) {
    // `order` is the 1-based place among all offers, not among offers with fees, so it matches the
    // offer elements written earlier; `largest` is 1-based too, or empty when LargestShare gives
    // none.
    for (size_t i = 0; i < offers.size(); ++i) {
        const FeeRateContributions* feeRates = FeeRatesOf(offers[i]);
        if (feeRates == nullptr) continue;
        const std::optional<size_t> largest = LargestShare(*feeRates);
        buffer.AppendAscii("<offer_fees");
        buffer.AppendAttribute("order", std::to_string(i + 1));
        buffer.AppendAttribute("name", offers[i].name);
        buffer.AppendAttribute("largest", largest ? std::to_string(*largest + 1) : std::string());
        buffer.AppendAscii(">\r\n");
        WriteFeeRates(buffer, *offers[i].loan, *feeRates, context, display);
        buffer.AppendAscii("</offer_fees>\r\n");
    }
}

// A fee is the same row across offers when it has the same name and the same place among the
// offer's fees of that name.
using FeeKey = std::pair<std::string, size_t>;

// Fees A, B, A give (A,0), (B,0), (A,1); a key's position equals its fee's position in
// commissions, and AppendFeeRows uses that position to index the contributions' fees.
std::vector<FeeKey> FeeKeysOf(const CalculationState& loan) {
    std::vector<FeeKey> keys;
    for (const TCommission& fee : loan.commissions) {
        size_t sameName = 0;
        for (const FeeKey& key : keys) sameName += key.first == fee.Name ? 1 : 0;
        keys.emplace_back(fee.Name, sameName);
    }
    return keys;
}

// The place of the fee `key` among an offer's fees, if the offer has it.
std::optional<size_t> PlaceOf(const std::vector<FeeKey>& keys, const FeeKey& key) {
    // A linear search over the few fees of a loan.
    const auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) return std::nullopt;
    return static_cast<size_t>(found - keys.begin());
}

void AppendFeeRows(ReportTable& table, std::span<const ComparedOffer> offers,
                   const DocumentContext& context) {
    const TrStrings& s = context.strings;
    // The union of fee keys in first-seen order: offer 1 with fees A, B and offer 2 with B, C give
    // rows A, B, C.
    std::vector<FeeKey> rowKeys;
    std::vector<std::vector<FeeKey>> offerKeys(offers.size());
    for (size_t i = 0; i < offers.size(); ++i) {
        if (FeeRatesOf(offers[i]) == nullptr) continue;
        offerKeys[i] = FeeKeysOf(*offers[i].loan);
        for (const FeeKey& key : offerKeys[i]) {
            if (!PlaceOf(rowKeys, key)) rowKeys.push_back(key);
        }
    }
    // With no fees in any offer the table gets no fee rows at all, not even the rate without fees.
    if (rowKeys.empty()) return;
    // A row with the cell `cell` gives for each offer with fees; blank for the others.
    using CellOf =
        std::function<std::optional<TableCell>(const FeeRateContributions&, size_t offer)>;
    // Each row is a label and then one cell per offer; an offer without fees, or without this fee,
    // gets a blank cell.
    const auto appendRow = [&](std::string label, const CellOf& cell) {
        TableRow row;
        row.cells.push_back(TableCell::Label(std::move(label)));
        for (size_t i = 0; i < offers.size(); ++i) {
            const FeeRateContributions* feeRates = FeeRatesOf(offers[i]);
            const std::optional<TableCell> value =
                feeRates != nullptr ? cell(*feeRates, i) : std::nullopt;
            row.cells.push_back(value.value_or(TableCell::Blank()));
        }
        table.rows.push_back(std::move(row));
    };
    // The first row gives each offer's rate without fees, the base that the per-fee shares add to.
    appendRow(s.TrStrFeeRatesWithNone, [&s](const FeeRateContributions& c, size_t) {
        return FeeRateCell(c.withoutFees.rate, s);
    });
    const std::string dash = " \xE2\x80\x93 ";
    // Two rows per fee: the total paid for it in money, then its share of the rate.
    for (const FeeKey& key : rowKeys) {
        appendRow(key.first + dash + s.TrStrFeeRatesTotal + CurrencySuffix(context.currencyCode),
                  [&](const FeeRateContributions& c, size_t offer) -> std::optional<TableCell> {
                      const std::optional<size_t> fee = PlaceOf(offerKeys[offer], key);
                      if (!fee) return std::nullopt;
                      return TableCell::Amount(DocumentAmount(c.fees[*fee].total));
                  });
        appendRow(key.first + dash + s.TrStrFeeRatesPoints,
                  [&](const FeeRateContributions& c, size_t offer) -> std::optional<TableCell> {
                      const std::optional<size_t> fee = PlaceOf(offerKeys[offer], key);
                      if (!fee) return std::nullopt;
                      return FeeRateCell(c.fees[*fee].share, s);
                  });
    }
}

}  // namespace

std::string BuildOfferComparisonDocument(std::span<const ComparedOffer> offers,
                                         const DocumentContext& context,
                                         const DocumentFormatSettings& display,
                                         std::optional<std::string_view> charts) {
    const std::vector<std::optional<OfferFigures>> figures = FiguresOf(offers);
    const OfferRanking ranking = RankOffers(figures);
    DocumentBuffer buffer;
    // The header uses the compare report's view stylesheet, and the credit element is opened by
    // hand because the document has no single state to size or open it from.
    WriteDocumentHeader(buffer, context, RowOf(Report::Compare).viewStylesheet);
    buffer.AppendAscii("<credit>\r\n<offer_comparison>\r\n<offers>\r\n");
    for (size_t i = 0; i < offers.size(); ++i) {
        buffer.AppendAscii("<offer");
        buffer.AppendAttribute("order", std::to_string(i + 1));
        buffer.AppendAttribute("name", offers[i].name);
        // Compared offers get an empty reason; a failed offer carries its failure text.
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
            // Offers without figures get empty text and are never marked.
            buffer.AppendAttribute("text", figures[i] ? rows[r].text(*figures[i], i) : "");
            // `r + 1 == rows.size()` picks the difference row, which is marked by the cheapest
            // offer rather than by a cost.
            const bool marked = figures[i] && IsMarked(rows[r], ranking, i, r + 1 == rows.size());
            buffer.AppendAttribute("lowest", marked ? "1" : "0");
            buffer.AppendAscii("/>\r\n");
        }
        buffer.AppendAscii("</figure>\r\n");
    }
    buffer.AppendAscii("</figures>\r\n<notes>\r\n<note");
    buffer.AppendAttribute("text", context.strings.TrStrCompareLowestNote);
    buffer.AppendAscii("/>\r\n</notes>\r\n");
    WriteFeeBlocks(buffer, offers, context, display);
    // The charts fragment, only when given, goes last inside offer_comparison, after the fee
    // blocks.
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
    // The not-compared row is added only when some offer failed; it sits above the figures, blank
    // for compared offers and showing the failure text for the others.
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
            // Failed offers get blank cells in every figure row, so each column stays aligned with
            // its heading.
            row.cells.push_back(figures[i] ? figureRow.cell(*figures[i], i) : TableCell::Blank());
        }
        table.rows.push_back(std::move(row));
    }
    // Fee rows come after all figure rows.
    AppendFeeRows(table, offers, context);
    return table;
}

}  // namespace vantrel
