#include "documents/DocumentPieces.h"
#include "documents/ReportTables.h"
#include "engine/FeeCharges.h"

namespace vantrel {
namespace {

struct Charge {
    size_t fee = 0;
    double amount = 0;
};

// The rows of one date (or of the deduction from the loan amount, whose first cell is a text):
// one row per charge, and after several charges a totals row with `total`. A single charge is
// its own total and shows in bold, as on the page.
void AppendChargeRows(ReportTable& table, const CalculationState& state, const TableCell& when,
                      const std::vector<Charge>& charges, double total, const TrStrings& s) {
    for (const Charge& charge : charges) {
        table.rows.push_back(TableRow{
            charges.size() == 1 ? RowStyle::Total : RowStyle::Plain,
            {when, TableCell::Amount(DocumentAmount(charges.size() == 1 ? total : charge.amount)),
             TableCell::Label(state.commissions[charge.fee].Name)}});
    }
    if (charges.size() > 1) {
        table.rows.push_back(TableRow{
            RowStyle::Total,
            {when, TableCell::Amount(DocumentAmount(total)), TableCell::Label(s.TrStrTableTotal)}});
    }
}

}  // namespace

ReportTable BuildFeePaymentsTable(const CalculationState& state, const DocumentContext& context) {
    RequireCalculatedSchedule(state);
    const TrStrings& s = context.strings;
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileCommission);
    table.headings = {s.TrStrTablePaymentDate, s.TrStrTableFeeAmount, s.TrStrTableFeeDetails};

    std::vector<Charge> financed;
    for (size_t j = 0; j < state.commissions.size(); ++j) {
        const TCommission& fee = state.commissions[j];
        if (IsFinancedIntoLoan(fee)) financed.push_back({j, CommissionCharge(state, fee, 0)});
    }
    AppendChargeRows(table, state, TableCell::Label(s.TrStrTableDeductedFromLoan), financed,
                     FinancedCommissionSum(state), s);

    for (size_t i = 0; i < state.schedule.size(); ++i) {
        std::vector<Charge> charges;
        for (size_t j = 0; j < state.commissions.size() && j < state.charges.size(); ++j) {
            if (i < state.charges[j].size() && state.charges[j][i] > 0) {
                charges.push_back({j, state.charges[j][i]});
            }
        }
        const PaymentRow& payment = state.schedule[i];
        AppendChargeRows(table, state, TableCell::Day(payment.date), charges, payment.commission,
                         s);
    }
    return table;
}

}  // namespace vantrel
