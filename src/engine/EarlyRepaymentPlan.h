#pragma once

#include <cstddef>
#include <vector>

#include "model/LoanState.h"

namespace vantrel {

// What a list of extra repayments asks to pay on each payment row of a loan's schedule.
//
// A one-off amount is paid on the first payment date on or after its date. A recurring one keeps
// its own calendar: its dates are FROM + k * N months, each from the first date as the payment
// dates are from the opening day (the day kept, or the month's last day), up to its last date
// and the loan's last payment; each is paid on the first payment date on or after it. A series
// pays at most once per payment date: when two of its dates fall before the same payment date,
// the later one moves to the next payment date (and so on), and one that would move past the
// last payment date is not paid.
struct PlannedExtras {
    std::vector<double> amount;      // per row: the sum of the amounts paid on it
    std::vector<double> lowerPart;   // per row: the part of it that asks for a lower payment
    std::vector<size_t> firstEntry;  // per row: the first entry in the list paid on it
    std::vector<size_t> firstRow;    // per entry: the row of its first date; n + 1 when none
};

// The plan of `state.extras` on the rows of `state.schedule` (row 0 the opening day).
PlannedExtras PlanExtras(const CalculationState& state);

}  // namespace vantrel
