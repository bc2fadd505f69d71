/*
 * Builds the variants report table, the tabular form of the variant-set document. ColumnsOf picks
 * the middle columns with the same tests VariantSetOpening uses for ld_mode and ld_template.
 * BuildVariantsTable writes the headings, then one row per variant using the same column choice,
 * so that headings and cells line up. The base variant's row is highlighted. RateCell formats the
 * effective rate as a percentage or, past the limit, as a label.
 */
#include <cmath>

#include "documents/DocumentPieces.h"
#include "documents/ReportTables.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// The columns between the term and the totals, by repayment type and the inputs that stay
// fixed across the variants (as the variant-set document's ld_mode and ld_template).
enum class VariantColumns { None, Annuity, PriceDownPaymentLoan, PriceLoan, Varied };

// Lump-sum, interest-only and unknown types fall to None and show only the term before the totals.
VariantColumns ColumnsOf(const CalculationState& state) {
    switch (state.inputs.LoanDisbursementMode) {
        case kAnnuity:
            if (state.modes.value == ValueMode::BaseValueInput) return VariantColumns::Annuity;
            if (state.modes.initial == InitialMode::PercentInput &&
                state.inputs.RelativeNumber != 0) {
                return VariantColumns::PriceDownPaymentLoan;
            }
            return VariantColumns::PriceLoan;
        case kDifferentiated:
            return VariantColumns::Varied;
        default:
            return VariantColumns::None;
    }
}

}  // namespace

// A rate is shown as a percentage rounded to two places, so 0.1234567 becomes 12.35. A magnitude
// above 1000 percent, such as a rate of 10.5, shows the kVariantRateOverLimit text instead.
TableCell RateCell(double effectiveRate) {
    const double percent = effectiveRate * 100;
    if (std::fabs(percent) > 1000) return TableCell::Label(std::string(kVariantRateOverLimit));
    return TableCell::Count(DocumentAmount(RoundToDigits(percent, 2)), 2);
}

ReportTable BuildVariantsTable(const CalculationState& state, const DocumentContext& context,
                               const LoanVariants& variants) {
    const TrStrings& s = context.strings;
    const VariantColumns columns = ColumnsOf(state);
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileRepaymentVariants);
    table.headings.push_back(s.TrStrTableVariantTerm);
    // This switch must match the row switch below case for case and in column order, otherwise the
    // cells shift under the wrong headings.
    switch (columns) {
        case VariantColumns::Annuity:
            table.headings.push_back(s.TrStrTableVariantAnnuity);
            break;
        case VariantColumns::PriceDownPaymentLoan:
            table.headings.insert(table.headings.end(),
                                  {s.TrStrTableVariantBaseValue, s.TrStrTableVariantInitialValue,
                                   s.TrStrTableVariantCreditSize});
            break;
        case VariantColumns::PriceLoan:
            table.headings.insert(table.headings.end(),
                                  {s.TrStrTableVariantBaseValue, s.TrStrTableVariantCreditSize});
            break;
        case VariantColumns::Varied:
            table.headings.push_back(s.TrStrTableVariantVaried);
            break;
        case VariantColumns::None:
            break;
    }
    // These six trailing headings match, in order, the six cells appended at the end of every row.
    table.headings.insert(table.headings.end(),
                          {s.TrStrTableVariantInterest, s.TrStrTableVariantLoanPayment,
                           s.TrStrTableVariantCommission, s.TrStrTableVariantOutpayments,
                           s.TrStrTableVariantCost, s.TrStrTableVariantEffectiveRate});

    for (const LoanVariant& variant : variants) {
        const LoanInputs& loan = variant.inputs;
        const PaymentRow& totals = variant.totals;
        const auto amount = [](double value) { return TableCell::Amount(DocumentAmount(value)); };
        // Only the base variant's row is highlighted.
        TableRow row{variant.isBase ? RowStyle::Highlighted : RowStyle::Plain, {}};
        row.cells.push_back(TableCell::Count(loan.MaturityOfLoan));
        switch (columns) {
            case VariantColumns::Annuity:
                row.cells.push_back(amount(loan.AnnuityPayment));
                break;
            case VariantColumns::PriceDownPaymentLoan:
                row.cells.insert(
                    row.cells.end(),
                    {amount(loan.BaseValue), amount(loan.InitialValue), amount(loan.CreditSize)});
                break;
            case VariantColumns::PriceLoan:
                row.cells.insert(row.cells.end(),
                                 {amount(loan.BaseValue), amount(loan.CreditSize)});
                break;
            case VariantColumns::Varied:
                row.cells.push_back(amount(variant.firstRepayment));
                break;
            case VariantColumns::None:
                break;
        }
        // The cost is interest plus commission, the same figure as total_cost in the variant-set
        // document.
        row.cells.insert(row.cells.end(), {amount(totals.interest), amount(totals.loan_repayment),
                                           amount(totals.commission), amount(totals.outpayments),
                                           amount(totals.interest + totals.commission),
                                           RateCell(variant.EffectiveRate)});
        table.rows.push_back(std::move(row));
    }
    return table;
}

}  // namespace vantrel
