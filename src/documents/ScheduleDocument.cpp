/*
 * Writes the repayment schedule as a pay_schedule XML fragment: first an incredit_commisions
 * element for the fees financed into the loan, then one payment element per schedule row, each
 * group total right after the row that closes its group, and a grand-total payment last.
 * WritePaySchedule sets that order and checks that the schedule has been calculated. WritePayment
 * writes rows, group totals and the grand total alike. It tells them apart by `index`, which is
 * the row number or -1 for a total, and by `label`, which only group totals carry. Per-row fee
 * charges come from the state's charges table through ChargeOn.
 */
#include "documents/DocumentLine.h"
#include "documents/DocumentPieces.h"
#include "documents/LoanDocument.h"
#include "documents/RateChangeDocument.h"
#include "documents/ScheduleGroupTotals.h"
#include "engine/Calculation.h"
#include "engine/FeeCharges.h"

namespace vantrel {
namespace {

// The charge of fee `fee` on schedule row `row`, 0 where the table has no entry.
double ChargeOn(const CalculationState& state, size_t fee, size_t row) {
    // Both levels are bounds-checked: a fee without a charges vector, or a row past its end,
    // counts as no charge instead of reading out of range.
    if (fee >= state.charges.size() || row >= state.charges[fee].size()) return 0;
    return state.charges[fee][row];
}

// The id is the fee's position in state.commissions, so ids written here match the fee order of
// the state.
void AppendFeeCharge(DocumentLine& line, size_t fee, double amount) {
    line.Fixed("<commission id=\"");
    line.Integer(static_cast<long long>(fee));
    line.Fixed("\" value=\"");
    line.Money(amount);
    line.Fixed("\"/>");
}

}  // namespace

// The opening value is the sum of the financed fees. Each fee financed into the loan then gets one
// commission child, and the other fees are skipped.
void WriteIncreditCommissions(DocumentBuffer& buffer, const CalculationState& state,
                              const DocumentFormatSettings& display) {
    DocumentLine line(buffer, display);
    line.Fixed("<incredit_commisions value=\"");
    line.Money(FinancedCommissionSum(state));
    line.Fixed("\">\r\n");
    for (size_t j = 0; j < state.commissions.size(); ++j) {
        const TCommission& fee = state.commissions[j];
        if (IsFinancedIntoLoan(fee)) {
            // Row 0 is the start of the loan, so its charge is the amount financed.
            AppendFeeCharge(line, j, CommissionCharge(state, fee, 0));
        }
    }
    line.Fixed("</incredit_commisions>\r\n");
}

void WritePayment(DocumentBuffer& buffer, const CalculationState& state, const PaymentRow& row,
                  int index, std::string_view label, const DocumentFormatSettings& display) {
    DocumentLine line(buffer, display);
    // Row 0 shows only what is due at the start; its zero amounts stay empty.
    const auto amount = [&](std::string_view name, double value) {
        line.Fixed(name);
        if (index != 0 || value != 0) line.Money(value);
    };
    line.Fixed("<payment order=\"");
    // An order of 0 or less leaves the attribute present but empty. This holds for row 0 and for
    // both kinds of total.
    if (row.order > 0) line.Integer(row.order);
    line.Fixed("\" date=\"");
    // Totals pass index -1 and get an empty date attribute.
    if (index >= 0) {
        line.Value(FormatDate(row.date, display.shortDateFormat, display.dateSeparator));
    }
    // Only group totals pass a label, so plain rows and the grand total have no int_total
    // attribute.
    if (!label.empty()) {
        line.Fixed("\" int_total=\"");
        line.Value(label);
    }
    amount("\" repayment=\"", row.repayment);
    amount("\" loan_repayment=\"", row.loan_repayment);
    amount("\" interest=\"", row.interest);
    amount("\" commission=\"", row.commission);
    amount("\" outpayments=\"", row.outpayments);
    line.Fixed("\" loan_balance=\"");
    line.Money(row.loan_balance);
    // Only a loan whose rate changes shows each payment's rate; the others stay as they were.
    // Row 0 and the totals have an empty rate, so that every row of such a table has the cell.
    if (!state.rateChanges.empty()) {
        line.Fixed("\" rate=\"");
        if (index > 0) {
            const auto rowIndex = static_cast<size_t>(index);
            // The rate is held as a fraction, so 0.125 is written as 12.5.
            line.Money(ScheduleRowRate(state, rowIndex) * 100);
            // rate_changed is written only on the rows where a change takes effect, and is absent
            // on the others.
            if (RateChangedInRow(state, rowIndex)) line.Fixed("\" rate_changed=\"1");
        }
    }
    line.Fixed("\" >\r\n");
    // Totals list no commission children. A row lists every fee with a positive charge on it, so
    // zero and negative charges are left out.
    if (index >= 0) {
        const auto rowIndex = static_cast<size_t>(index);
        for (size_t j = 0; j < state.commissions.size(); ++j) {
            const double charge = ChargeOn(state, j, rowIndex);
            if (charge > 0) AppendFeeCharge(line, j, charge);
        }
    }
    line.Fixed("</payment>\r\n");
}

void WritePaySchedule(DocumentBuffer& buffer, const CalculationState& state,
                      const DocumentContext& context, const DocumentFormatSettings& display,
                      int groupPeriod) {
    RequireCalculatedSchedule(state);
    const PaymentSchedule& schedule = state.schedule;
    const std::vector<ScheduleGroupTotal> groupTotals =
        ScheduleGroupTotals(schedule, groupPeriod, context.strings, display);
    auto nextTotal = groupTotals.begin();

    buffer.AppendAscii("<pay_schedule>\r\n");
    WriteIncreditCommissions(buffer, state, display);
    for (size_t i = 0; i < schedule.size(); ++i) {
        WritePayment(buffer, state, schedule[i], static_cast<int>(i), {}, display);
        // The group totals come in ascending `last` order, so one iterator moving forward serves
        // the whole walk. For example, with 25 rows (24 payments) and a period of 12, totals
        // follow rows 12 and 24.
        for (; nextTotal != groupTotals.end() && nextTotal->last == static_cast<int>(i);
             ++nextTotal) {
            WritePayment(buffer, state, nextTotal->amounts, -1, nextTotal->label, display);
        }
    }
    // The grand total is computed from the whole schedule and written as a labelless total with
    // index -1.
    WritePayment(buffer, state, ComputeTotals(schedule), -1, {}, display);
    buffer.AppendAscii("</pay_schedule>\r\n");
}

}  // namespace vantrel
