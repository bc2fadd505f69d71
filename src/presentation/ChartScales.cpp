/*
 * Chooses tick positions for the chart axes. RoundValueTicks takes the smallest step of 1, 2, 5 or
 * 10 times a power of ten that splits the range into at most maxIntervals parts, then widens the
 * range outward to multiples of that step. MonthTicks takes the first month step from a fixed list
 * that keeps the count within maxTicks and places each tick with AddMonths from the first date.
 */
#include "presentation/ChartScales.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vantrel {

std::optional<ValueTicks> RoundValueTicks(double low, double high, int maxIntervals) {
    if (!std::isfinite(low) || !std::isfinite(high)) return std::nullopt;
    if (high < low) std::swap(low, high);
    if (!(high > low)) high = low + 1;
    maxIntervals = std::max(1, maxIntervals);
    const double span = high - low;
    // The difference of two large finite bounds with opposite signs can still overflow to
    // infinity.
    if (!std::isfinite(span) || !(span > 0)) return std::nullopt;

    // Worked example with low 0, high 1234 and maxIntervals 5: 1234 / 5 = 246.8 gives a magnitude
    // of 100. The multiples give 12.34 and 6.17 parts (too many), then 2.47 parts, so the step is
    // 500.
    const double magnitude = std::pow(10.0, std::floor(std::log10(span / maxIntervals)));
    double step = 10 * magnitude;
    for (const double multiple : {1.0, 2.0, 5.0, 10.0}) {
        if (span / (multiple * magnitude) <= maxIntervals + 1e-9) {
            step = multiple * magnitude;
            break;
        }
    }
    if (!std::isfinite(step) || !(step > 0)) return std::nullopt;

    // Continuing: first = 0 and last = ceil(2.468) = 3, so the ticks are 0, 500, 1000 and 1500.
    // The epsilons stop a bound that lies exactly on a multiple from gaining an extra interval
    // through rounding.
    const double first = std::floor(low / step + 1e-9);
    const double last = std::ceil(high / step - 1e-9);
    // The count is bounded by the choice of the step; the cap only guards against rounding.
    const int intervals = std::clamp(static_cast<int>(last - first), 1, maxIntervals + 2);
    ValueTicks ticks;
    for (int i = 0; i <= intervals; ++i) {
        const double value = (first + i) * step;
        // -0 would be written with a sign.
        ticks.values.push_back(value == 0 ? 0.0 : value);
    }
    // A step of 0.05 gives log10 = -1.3, floor -2, so two decimals; any step of 1 or more gives 0.
    ticks.decimals = std::max(0, static_cast<int>(-std::floor(std::log10(step) + 1e-9)));
    return ticks;
}

std::vector<Date> MonthTicks(Date first, Date last, int maxTicks) {
    if (last < first) std::swap(first, last);
    const CalendarDay from = ToCalendarDay(first);
    const CalendarDay to = ToCalendarDay(last);
    const int months = std::max(1, (to.year - from.year) * 12 + (to.month - from.month));
    constexpr std::array kSteps = {1, 2, 3, 6, 12, 24, 60, 120};
    int step = kSteps.back();
    for (const int candidate : kSteps) {
        // Days are ignored in the month count. For 240 months and maxTicks 7, steps of 12 (21
        // ticks) and 24 (11) are too many, and 60 gives 5.
        if (months / candidate + 1 <= std::max(2, maxTicks)) {
            step = candidate;
            break;
        }
    }
    std::vector<Date> ticks;
    // Counting in months first keeps every date within the calendar the program writes.
    for (int k = 0; k * step <= months; ++k) {
        // Each tick is measured from first rather than from the previous tick, so a 31st clamped
        // to the end of February returns to the 31st in later months.
        const Date tick = AddMonths(first, k * step);
        if (tick > last) break;
        ticks.push_back(tick);
    }
    // For example, 10 to 25 January counts as one month; 10 February passes last, so last is added
    // as the second tick.
    if (ticks.size() < 2 && last > first) ticks.push_back(last);
    return ticks;
}

}  // namespace vantrel
