#include "documents/DocumentPieces.h"
#include "documents/ReportTables.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// The amounts of a row in the comparison page's column order, the extra repayment after the
// loan payment. `emptyZeros` leaves the exact zeros of row 0 empty; the extra column is empty
// wherever nothing extra was paid, as on the page.
void AppendAmounts(TableRow& row, const PaymentRow& amounts, double extra, bool emptyZeros) {
    const auto amount = [&](double value, bool emptyZero) {
        row.cells.push_back(emptyZero && value == 0 ? TableCell::Blank()
                                                    : TableCell::Amount(DocumentAmount(value)));
    };
    amount(amounts.repayment, emptyZeros);
    amount(amounts.interest, emptyZeros);
    amount(amounts.loan_repayment, emptyZeros);
    amount(extra, true);
    amount(amounts.commission, emptyZeros);
    amount(amounts.outpayments, emptyZeros);
}

}  // namespace

ReportTable BuildEarlyRepaymentTable(const EarlyRepaymentResult& early,
                                     const DocumentContext& context) {
    RequireCalculatedSchedule(early.state);
    const TrStrings& s = context.strings;
    ReportTable table;
    table.title = ReportTitle(s.TrStrSaveToFileEarlyRepayment);
    table.headings = {s.TrStrTableOrder,      s.TrStrTablePaymentDate, s.TrStrTableRepayment,
                      s.TrStrTableInterest,   s.TrStrTableLoanPayment, s.TrStrTableExtraRepayment,
                      s.TrStrTableCommission, s.TrStrTableOutpayments, s.TrStrTableBalance};

    const PaymentSchedule& schedule = early.state.schedule;
    double extraTotal = 0;
    for (size_t i = 0; i < schedule.size(); ++i) {
        const PaymentRow& payment = schedule[i];
        const double extra = i < early.extra.size() ? early.extra[i] : 0.0;
        TableRow row;
        row.cells.push_back(payment.order > 0 ? TableCell::Count(payment.order)
                                              : TableCell::Blank());
        row.cells.push_back(TableCell::Day(payment.date));
        AppendAmounts(row, payment, extra, i == 0);
        row.cells.push_back(TableCell::Amount(DocumentAmount(payment.loan_balance)));
        table.rows.push_back(std::move(row));
        // Summed as the page's totals row is: rounded to cents after each addition.
        extraTotal = RoundMoney(extraTotal + extra);
    }
    TableRow total{RowStyle::Total, {}};
    total.cells.push_back(TableCell::Label(s.TrStrTableTotal, 2));
    total.cells.push_back(TableCell::Blank());
    AppendAmounts(total, ComputeTotals(schedule), extraTotal, false);
    total.cells.push_back(TableCell::Blank());
    table.rows.push_back(std::move(total));
    return table;
}

}  // namespace vantrel
