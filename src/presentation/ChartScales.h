#pragma once

#include <optional>
#include <vector>

#include "model/TimeUtils.h"

namespace vantrel {

// The value axis of a chart: round tick values (1, 2 or 5 times a power of ten apart) from at
// or below the lowest value to at or above the highest, and the decimals their labels need.
struct ValueTicks {
    std::vector<double> values;  // increasing; at least two
    int decimals = 0;
    double low() const { return values.front(); }
    double high() const { return values.back(); }
};

// Ticks covering [low, high] in at most `maxIntervals` steps (at least 1). An empty range (a
// loan without interest has no cost to draw) is widened to [low, low + 1] so that the axis
// still has a scale. Answers nothing when a bound or the range is not finite.
std::optional<ValueTicks> RoundValueTicks(double low, double high, int maxIntervals);

// The date axis of a chart: dates a whole number of months after `first` (1, 2, 3, 6, 12, 24,
// 60 or 120 months apart), the fewest steps that leave at most `maxTicks` ticks up to `last`.
// The first tick is `first`; a range shorter than a month still gets `first` and `last`.
std::vector<Date> MonthTicks(Date first, Date last, int maxTicks);

}  // namespace vantrel
