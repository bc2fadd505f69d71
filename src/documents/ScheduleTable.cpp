#include "documents/DocumentPieces.h"
#include "documents/ReportTables.h"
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

// A row whose label covers the order and date columns, with the amounts and no balance.
TableRow LabelledTotal(RowStyle style, std::string label, const PaymentRow& amounts) {
    TableRow row{style, {}};
    row.cells.push_back(TableCell::Label(std::move(label), 2));
    row.cells.push_back(TableCell::Blank());
    AppendAmounts(row, amounts, false);
    row.cells.push_back(TableCell::Blank());
    return row;
}

// The sums over the `count` rows ending at `last`, added from the last backwards and rounded
// after each addition, as the schedule document's group totals are.
TableRow GroupTotal(const CalculationState& state, const DocumentContext& context,
                    const DocumentFormatSettings& display, int last, int count) {
    const PaymentSchedule& schedule = state.schedule;
    const int first = last - count + 1;
    PaymentRow total;
    for (int i = last; i >= first; --i) {
        const PaymentRow& row = schedule[static_cast<size_t>(i)];
        total.repayment = RoundToDigits(total.repayment + row.repayment, 2);
        total.interest = RoundToDigits(total.interest + row.interest, 2);
        total.loan_repayment = RoundToDigits(total.loan_repayment + row.loan_repayment, 2);
        total.commission = RoundToDigits(total.commission + row.commission, 2);
        total.outpayments = RoundToDigits(total.outpayments + row.outpayments, 2);
    }
    const std::string& separator = display.dateSeparator;
    std::string label =
        context.strings.TrStrTotalFrom +
        FormatDate(schedule[static_cast<size_t>(first)].date, "mm/yyyy", separator) +
        context.strings.TrStrTotalUpon +
        FormatDate(schedule[static_cast<size_t>(last)].date, "mm/yyyy", separator);
    return LabelledTotal(RowStyle::GroupTotal, std::move(label), total);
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

    const PaymentSchedule& schedule = state.schedule;
    const int payments = static_cast<int>(schedule.size()) - 1;
    // As on the page: a loan of one group's length or shorter has no group totals, and a
    // trailing remainder of one payment gets none of its own.
    const bool grouped = groupPeriod > 0 && groupPeriod < payments;
    for (int i = 0; i <= payments; ++i) {
        const PaymentRow& payment = schedule[static_cast<size_t>(i)];
        TableRow row;
        row.cells.push_back(payment.order > 0 ? TableCell::Count(payment.order)
                                              : TableCell::Blank());
        row.cells.push_back(TableCell::Day(payment.date));
        AppendAmounts(row, payment, i == 0);
        row.cells.push_back(TableCell::Amount(DocumentAmount(payment.loan_balance)));
        table.rows.push_back(std::move(row));
        if (grouped && i > 0 && i % groupPeriod == 0) {
            table.rows.push_back(GroupTotal(state, context, display, i, groupPeriod));
        }
    }
    if (grouped && payments % groupPeriod > 1) {
        table.rows.push_back(GroupTotal(state, context, display, payments, payments % groupPeriod));
    }
    table.rows.push_back(
        LabelledTotal(RowStyle::Total, s.TrStrTableTotal, ComputeTotals(schedule)));
    return table;
}

}  // namespace vantrel
