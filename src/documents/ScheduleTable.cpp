#include "documents/DocumentPieces.h"
#include "documents/RateChangeDocument.h"
#include "documents/ReportTables.h"
#include "documents/ScheduleGroupTotals.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// The five amounts of a schedule row, a group total or the totals row, in the page's column
// order. Row 0 leaves an exact zero empty, as the page does.
void AppendAmounts(TableRow& row, const PaymentRow& amounts, bool emptyZeros) {
    for (const double value : {amounts.repayment, amounts.interest, amounts.loan_repayment,
                               amounts.commission, amounts.outpayments}) {
        row.cells.push_back(emptyZeros && value == 0 ? TableCell::Blank()
                                                     : TableCell::Amount(DocumentAmount(value)));
    }
}

// A row whose label covers the order and date columns, with the amounts and no balance (nor
// rate, when the table has that column).
TableRow LabelledTotal(RowStyle style, std::string label, const PaymentRow& amounts,
                       bool rateColumn) {
    TableRow row{style, {}};
    row.cells.push_back(TableCell::Label(std::move(label), 2));
    row.cells.push_back(TableCell::Blank());
    AppendAmounts(row, amounts, false);
    row.cells.push_back(TableCell::Blank());
    if (rateColumn) row.cells.push_back(TableCell::Blank());
    return row;
}

}  // namespace

ReportTable BuildScheduleTable(const CalculationState& state, const DocumentContext& context,
                               const DocumentFormatSettings& display, int groupPeriod) {
    RequireCalculatedSchedule(state);
    const TrStrings& s = context.strings;
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileRepaymentSchedule);
    table.headings = {s.TrStrTableOrder,       s.TrStrTablePaymentDate, s.TrStrTableRepayment,
                      s.TrStrTableInterest,    s.TrStrTableLoanPayment, s.TrStrTableCommission,
                      s.TrStrTableOutpayments, s.TrStrTableBalance};
    // A loan whose rate changes gets each payment's rate last, in percent as the page shows it.
    const bool rateColumn = !state.rateChanges.empty();
    if (rateColumn) table.headings.push_back(s.TrStrTableRate);

    const PaymentSchedule& schedule = state.schedule;
    const std::vector<ScheduleGroupTotal> groupTotals =
        ScheduleGroupTotals(schedule, groupPeriod, s, display);
    auto nextTotal = groupTotals.begin();
    for (size_t i = 0; i < schedule.size(); ++i) {
        const PaymentRow& payment = schedule[i];
        TableRow row;
        row.cells.push_back(payment.order > 0 ? TableCell::Count(payment.order)
                                              : TableCell::Blank());
        row.cells.push_back(TableCell::Day(payment.date));
        AppendAmounts(row, payment, i == 0);
        row.cells.push_back(TableCell::Amount(DocumentAmount(payment.loan_balance)));
        if (rateColumn) {
            row.cells.push_back(
                i == 0 ? TableCell::Blank()
                       : TableCell::Count(RoundMoney(ScheduleRowRate(state, i) * 100), 2));
        }
        table.rows.push_back(std::move(row));
        for (; nextTotal != groupTotals.end() && nextTotal->last == static_cast<int>(i);
             ++nextTotal) {
            table.rows.push_back(LabelledTotal(RowStyle::GroupTotal, nextTotal->label,
                                               nextTotal->amounts, rateColumn));
        }
    }
    table.rows.push_back(
        LabelledTotal(RowStyle::Total, s.TrStrTableTotal, ComputeTotals(schedule), rateColumn));
    return table;
}

}  // namespace vantrel
