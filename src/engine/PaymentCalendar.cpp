#include "engine/PaymentCalendar.h"

namespace vantrel {

void FillPaymentDates(CalculationState& state) {
    PaymentSchedule& rows = state.schedule;
    if (rows.empty()) return;
    const Date start = state.inputs.CreditDate;
    rows[0].order = 0;
    rows[0].date = start;
    // Row k falls k calendar months after the opening day, on the same day of the month or on
    // the last day of a shorter month (the rule of AddMonths). Counting from the opening day,
    // not from the previous row, keeps a short month from shifting the later payment days
    // (31 January -> 28 February -> 31 March). The months are walked by their first days so
    // that no row needs a calendar conversion.
    const CalendarDay opening = ToCalendarDay(start);
    int year = opening.year;
    int month = opening.month;
    int monthLength = DaysInMonth(year, month);
    int monthStart = start.serial - (opening.day - 1);
    for (size_t k = 1; k < rows.size(); ++k) {
        monthStart += monthLength;
        if (++month > 12) {
            month = 1;
            ++year;
        }
        monthLength = DaysInMonth(year, month);
        rows[k].order = static_cast<int32_t>(k);
        rows[k].date =
            Date{monthStart + (opening.day < monthLength ? opening.day : monthLength) - 1};
    }
}

void AppendPaymentRow(PaymentSchedule& rows) {
    const auto k = static_cast<int32_t>(rows.size());
    PaymentRow row;
    row.order = k;
    row.date = AddMonths(rows[0].date, k);
    rows.push_back(row);
}

double PeriodInterest(Date previous, Date date, double balance, double annualRate) {
    YearCursor cursor(previous);
    const YearPosition from = cursor.Locate(previous);
    const YearPosition to = cursor.Locate(date);
    return PeriodInterest(from, to, DaysBetween(previous, date), balance, annualRate);
}

}  // namespace vantrel
