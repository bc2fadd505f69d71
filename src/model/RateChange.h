#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/TimeUtils.h"

namespace vantrel {

// What a new rate does to an annuity. The other repayment types have no regular payment to keep:
// the new rate simply applies to their interest from its date.
enum class RateChangeAim : uint8_t {
    KeepPayment = 0,  // the payment stays, the term moves (the default, as at most banks)
    KeepTerm = 1,     // the payment is recomputed on the remaining balance and months
};

// A new annual rate from a date on. Interest on actual days: a period the date splits is charged
// at the old rate up to the date and at the new rate after it; a change on a payment date applies
// to the next period.
struct RateChange {
    Date date;
    double rate = 0;  // annual rate as a fraction (0.045 for 4.5 %)
    RateChangeAim aim = RateChangeAim::KeepPayment;

    bool operator==(const RateChange&) const = default;
};

// Sorted by date, no two on one date.
using RateChangeList = std::vector<RateChange>;

// A longer list is refused: it could only be a mistake and would slow every refresh.
inline constexpr size_t kMaxRateChanges = 100;

}  // namespace vantrel
