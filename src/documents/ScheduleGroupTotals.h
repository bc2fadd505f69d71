#pragma once

#include <string>
#include <vector>

#include "documents/DocumentFormat.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"

namespace vantrel {

// One group total of a grouped schedule: the payments it sums, their sums and its label.
struct ScheduleGroupTotal {
    int first = 0;       // the first schedule row it sums
    int last = 0;        // the last one; the total follows this row
    PaymentRow amounts;  // the five amounts summed; order, date and balance stay empty
    std::string label;   // "total from MM/YYYY upon MM/YYYY" in the interface language
};

// The group totals of `schedule` (row 0 and the payments) grouped by `groupPeriod` payments, in
// the order they follow their rows. A period of 0, and a loan of one group's length or shorter,
// give none; a trailing remainder of one payment gets no total of its own. The amounts are added
// from the last row of the group backwards and rounded to cents after each addition.
std::vector<ScheduleGroupTotal> ScheduleGroupTotals(const PaymentSchedule& schedule,
                                                    int groupPeriod, const TrStrings& strings,
                                                    const DocumentFormatSettings& display);

}  // namespace vantrel
