#include "engine/EarlyRepaymentPlan.h"

#include <algorithm>
#include <cstdint>

#include "model/Rounding.h"

namespace vantrel {
namespace {

// The first payment row (1..n) whose date is not before `date`, searched from row `from`;
// n + 1 when there is none.
size_t RowOnOrAfter(const PaymentSchedule& rows, size_t from, Date date) {
    const auto found =
        std::lower_bound(rows.begin() + static_cast<std::ptrdiff_t>(from), rows.end(), date,
                         [](const PaymentRow& row, Date wanted) { return row.date < wanted; });
    return static_cast<size_t>(found - rows.begin());
}

void Add(PlannedExtras& plan, size_t row, size_t entry, const ExtraRepayment& extra) {
    plan.amount[row] = RoundMoney(plan.amount[row] + extra.amount);
    if (extra.aim == ExtraRepaymentAim::LowerPayment) {
        plan.lowerPart[row] = RoundMoney(plan.lowerPart[row] + extra.amount);
    }
    plan.firstEntry[row] = std::min(plan.firstEntry[row], entry);
}

}  // namespace

PlannedExtras PlanExtras(const CalculationState& state) {
    const PaymentSchedule& rows = state.schedule;
    const size_t n = rows.size() - 1;
    PlannedExtras plan{std::vector<double>(n + 1, 0.0), std::vector<double>(n + 1, 0.0),
                       std::vector<size_t>(n + 1, SIZE_MAX),
                       std::vector<size_t>(state.extras.size(), n + 1)};
    const Date lastPayment = rows[n].date;
    for (size_t entry = 0; entry < state.extras.size(); ++entry) {
        const ExtraRepayment& extra = state.extras[entry];
        // An amount on the opening day goes to the first payment date: row 0 is never paid on.
        const size_t first = RowOnOrAfter(rows, 1, extra.from);
        plan.firstRow[entry] = first;
        if (first > n) continue;  // refused by the checks; nothing to pay
        Add(plan, first, entry, extra);
        if (extra.kind != ExtraRepaymentKind::Recurring) continue;

        const Date last = extra.until ? std::min(*extra.until, lastPayment) : lastPayment;
        size_t previous = first;
        for (int k = 1;; ++k) {
            const Date date = AddMonths(extra.from, k * extra.everyMonths);
            if (date > last) break;
            // Never twice on one payment date: a date before the row already paid moves on.
            const size_t row = std::max(RowOnOrAfter(rows, previous, date), previous + 1);
            if (row > n) break;
            Add(plan, row, entry, extra);
            previous = row;
        }
    }
    return plan;
}

}  // namespace vantrel
