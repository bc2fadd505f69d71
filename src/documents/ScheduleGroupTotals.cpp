/*
 * Computes the subtotals of a grouped schedule. ScheduleGroupTotals picks the group boundaries
 * over the payment rows 1 to size-1, so row 0 never falls in a group. GroupTotal sums one group's
 * five amounts and labels the group with the month and year of its first and last rows.
 */
#include "documents/ScheduleGroupTotals.h"

#include "model/Rounding.h"

namespace vantrel {
namespace {

ScheduleGroupTotal GroupTotal(const PaymentSchedule& schedule, int last, int count,
                              const TrStrings& strings, const DocumentFormatSettings& display) {
    ScheduleGroupTotal total;
    // For example, last 24 and count 12 give rows 13 to 24.
    total.first = last - count + 1;
    total.last = last;
    PaymentRow& sum = total.amounts;
    // Summing runs backwards and rounds to cents after each addition, so the result can differ
    // from rounding the exact sum once.
    for (int i = last; i >= total.first; --i) {
        const PaymentRow& row = schedule[static_cast<size_t>(i)];
        sum.repayment = RoundToDigits(sum.repayment + row.repayment, 2);
        sum.interest = RoundToDigits(sum.interest + row.interest, 2);
        sum.loan_repayment = RoundToDigits(sum.loan_repayment + row.loan_repayment, 2);
        sum.commission = RoundToDigits(sum.commission + row.commission, 2);
        sum.outpayments = RoundToDigits(sum.outpayments + row.outpayments, 2);
    }
    const std::string& separator = display.dateSeparator;
    total.label =
        strings.TrStrTotalFrom +
        FormatDate(schedule[static_cast<size_t>(total.first)].date, "mm/yyyy", separator) +
        strings.TrStrTotalUpon +
        FormatDate(schedule[static_cast<size_t>(last)].date, "mm/yyyy", separator);
    return total;
}

}  // namespace

std::vector<ScheduleGroupTotal> ScheduleGroupTotals(const PaymentSchedule& schedule,
                                                    int groupPeriod, const TrStrings& strings,
                                                    const DocumentFormatSettings& display) {
    std::vector<ScheduleGroupTotal> totals;
    // Row 0 is not a payment. An empty schedule gives -1, which any positive period exceeds, so it
    // yields no totals.
    const int payments = static_cast<int>(schedule.size()) - 1;
    if (groupPeriod <= 0 || groupPeriod >= payments) return totals;
    // For example, 30 payments and a period of 12 give full groups ending at rows 12 and 24.
    for (int last = groupPeriod; last <= payments; last += groupPeriod) {
        totals.push_back(GroupTotal(schedule, last, groupPeriod, strings, display));
    }
    // In that example the remainder of 6 adds a group for rows 25 to 30. A remainder of 1 gets no
    // total, and a remainder of 0 means the last full group already ends at the final payment.
    if (const int remainder = payments % groupPeriod; remainder > 1) {
        totals.push_back(GroupTotal(schedule, payments, remainder, strings, display));
    }
    return totals;
}

}  // namespace vantrel
