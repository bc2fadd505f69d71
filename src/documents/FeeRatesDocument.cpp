/*
 * Renders one loan's fee rate contributions in two forms: the <fee_rates> section of a page
 * document and a ReportTable. Both first check that there is one contribution per loan fee,
 * because each contribution takes its name from the loan's fee at the same index. The XML form
 * writes rates as trimmed text and puts the rates with all fees and with none before the fees. The
 * table puts those two rates after the fees. A missing rate becomes the not-computable text in
 * both forms.
 */
#include "documents/FeeRatesDocument.h"

#include <stdexcept>
#include <string_view>

#include "documents/DocumentPieces.h"
#include "documents/LoanFiguresRow.h"
#include "documents/ReportRegistry.h"
#include "documents/ReportTables.h"

namespace vantrel {
namespace {

// Money and rates are right-aligned in fixed widths for the tables; the page's cells want them
// bare.
std::string Trimmed(std::string text) {
    // Only leading spaces are removed and trailing ones stay: "   7.25" gives "7.25". A text of
    // spaces only gives an empty string.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// An absent rate, one that could not be computed, becomes the not-computable text. A present rate
// is formatted with kVariantRateOverLimit and then trimmed.
std::string RateText(const std::optional<double>& rate, const TrStrings& strings,
                     const DocumentFormatSettings& display) {
    if (!rate) return strings.TrStrFeeRatesNotComputable;
    return Trimmed(EffectiveRateText(*rate, kVariantRateOverLimit, display));
}

void WriteRate(DocumentBuffer& buffer, std::string_view name, std::string_view value) {
    buffer.AppendAscii("<rate");
    buffer.AppendAttribute("name", name);
    buffer.AppendAttribute("value", value);
    buffer.AppendAscii("/>\r\n");
}

// Both builders index loan.commissions by each contribution's position, so a count mismatch is
// thrown as a logic error before anything is written.
void RequireOneContributionPerFee(const CalculationState& loan,
                                  const FeeRateContributions& contributions) {
    if (contributions.fees.size() != loan.commissions.size()) {
        throw std::logic_error("the contributions are not those of the loan's fees");
    }
}

}  // namespace

// Unlike RateText, a present rate becomes a cell through EffectiveRateCell rather than trimmed
// text.
TableCell FeeRateCell(const std::optional<double>& rate, const TrStrings& strings) {
    return rate ? EffectiveRateCell(*rate) : TableCell::Label(strings.TrStrFeeRatesNotComputable);
}

void WriteFeeRates(DocumentBuffer& buffer, const CalculationState& loan,
                   const FeeRateContributions& contributions, const DocumentContext& context,
                   const DocumentFormatSettings& display) {
    RequireOneContributionPerFee(loan, contributions);
    const TrStrings& s = context.strings;
    buffer.AppendAscii("<fee_rates>\r\n");
    buffer.AppendAscii("<columns");
    buffer.AppendAttribute("fee", s.TrStrFeeRatesFee);
    // Only the total column carries the currency suffix. An empty code adds nothing.
    buffer.AppendAttribute("total", s.TrStrFeeRatesTotal + CurrencySuffix(context.currencyCode));
    buffer.AppendAttribute("without", s.TrStrFeeRatesWithout);
    buffer.AppendAttribute("points", s.TrStrFeeRatesPoints);
    buffer.AppendAttribute("note", s.TrStrFeeRatesNote);
    buffer.AppendAscii("/>\r\n");
    // Here the two overall rates come before the fee lines; BuildFeeRatesTable puts them after.
    WriteRate(buffer, s.TrStrFeeRatesWithAll, RateText(contributions.withAllFees, s, display));
    WriteRate(buffer, s.TrStrFeeRatesWithNone,
              RateText(contributions.withoutFees.rate, s, display));
    for (size_t j = 0; j < contributions.fees.size(); ++j) {
        const FeeRateContribution& fee = contributions.fees[j];
        buffer.AppendAscii("<fee");
        // Order counts from 1, so the fee at index 0 of loan.commissions is written as order 1.
        buffer.AppendAttribute("order", std::to_string(j + 1));
        buffer.AppendAttribute("name", loan.commissions[j].Name);
        // The fee's money total is trimmed like the rates, and its share is written under points.
        buffer.AppendAttribute("total", Trimmed(FormatMoney(fee.total, display)));
        buffer.AppendAttribute("without", RateText(fee.rateWithout.rate, s, display));
        buffer.AppendAttribute("points", RateText(fee.share, s, display));
        buffer.AppendAscii("/>\r\n");
    }
    buffer.AppendAscii("</fee_rates>\r\n");
}

std::string BuildFeeRatesDocument(const CalculationState& loan,
                                  const FeeRateContributions& contributions,
                                  const DocumentContext& context,
                                  const DocumentFormatSettings& display) {
    // The stylesheet comes from the FeeRates row of the report registry. The buffer opened here is
    // filled and then closed into the document text.
    DocumentBuffer buffer = OpenCredit(loan, context, RowOf(Report::FeeRates).viewStylesheet, 0);
    WriteFeeRates(buffer, loan, contributions, context, display);
    return CloseCredit(buffer);
}

ReportTable BuildFeeRatesTable(const CalculationState& loan,
                               const FeeRateContributions& contributions,
                               const DocumentContext& context) {
    RequireOneContributionPerFee(loan, contributions);
    const TrStrings& s = context.strings;
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileFeeRates);
    // The table has no note column, and its total heading has no currency suffix, unlike the
    // <columns> element.
    table.headings = {s.TrStrFeeRatesFee, s.TrStrFeeRatesTotal, s.TrStrFeeRatesWithout,
                      s.TrStrFeeRatesPoints};
    for (size_t j = 0; j < contributions.fees.size(); ++j) {
        const FeeRateContribution& fee = contributions.fees[j];
        table.rows.push_back(
            TableRow{RowStyle::Plain,
                     {TableCell::Label(loan.commissions[j].Name),
                      TableCell::Amount(DocumentAmount(fee.total)),
                      FeeRateCell(fee.rateWithout.rate, s), FeeRateCell(fee.share, s)}});
    }
    // The two rates stand in the column of the rates without a fee, under their own names.
    auto rateRow = [&](const std::string& name, const std::optional<double>& rate) {
        table.rows.push_back(TableRow{RowStyle::Total,
                                      {TableCell::Label(name), TableCell::Blank(),
                                       FeeRateCell(rate, s), TableCell::Blank()}});
    };
    // The lambda appends to table by reference, so these two rows follow every fee row.
    rateRow(s.TrStrFeeRatesWithAll, contributions.withAllFees);
    rateRow(s.TrStrFeeRatesWithNone, contributions.withoutFees.rate);
    return table;
}

}  // namespace vantrel
