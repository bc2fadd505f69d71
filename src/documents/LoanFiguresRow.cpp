/*
 * Turns a calculated loan into the row of cells the result page shows, reading the loan inputs,
 * the schedule and the totals ComputeTotals sums over it; EffectiveRateCell is shared so that
 * other tables render the rate the same way.
 */
#include "documents/LoanFiguresRow.h"

#include <cmath>
#include <string>

#include "documents/DocumentPieces.h"
#include "documents/ReportTables.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"

namespace vantrel {

TableCell EffectiveRateCell(double effectiveRate) {
    const double percent = effectiveRate * 100;
    // A fraction of 10.5 gives 1050 percent, which is beyond the limit and is shown as the fixed
    // text instead of a number.
    if (std::fabs(percent) > 1000) return TableCell::Label(std::string(kVariantRateOverLimit));
    return TableCell::Count(DocumentAmount(RoundToDigits(percent, 2)), 2);
}

std::vector<TableCell> LoanFiguresCells(const CalculationState& state) {
    // Checked first, so the reads below (row 1, the last row's date, the totals) run only on a
    // calculated schedule.
    RequireCalculatedSchedule(state);
    const LoanInputs& loan = state.inputs;
    const PaymentSchedule& schedule = state.schedule;
    const PaymentRow totals = ComputeTotals(schedule);
    const auto amount = [](double value) { return TableCell::Amount(DocumentAmount(value)); };
    TableCell regularPayment = TableCell::Blank();
    if (loan.LoanDisbursementMode == kAnnuity) {
        regularPayment = amount(loan.AnnuityPayment);
    } else if (loan.LoanDisbursementMode == kDifferentiated) {
        // The differentiated loan's regular figure comes from schedule row 1; the other repayment
        // types keep the blank cell.
        regularPayment = amount(schedule[1].repayment);
    }
    return {amount(loan.CreditSize),
            regularPayment,
            TableCell::Day(schedule.back().date),
            amount(totals.interest),
            amount(totals.commission),
            amount(totals.outpayments),
            EffectiveRateCell(state.EffectiveRate)};
}

}  // namespace vantrel
