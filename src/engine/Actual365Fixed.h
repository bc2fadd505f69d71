#pragma once

#include "engine/IntegerPower.h"
#include "model/TimeUtils.h"

namespace vantrel {

// The day count of the effective rate: Actual/365 Fixed, the actual days between two dates over
// a year of 365 days, whatever the calendar year. The effective-rate equation discounts each
// payment by a factor v per day; the annual rate is the growth of a year of such days.
struct Actual365Fixed {
    static constexpr int kDaysPerYear = 365;

    // The days from `start` to `end`.
    static int DayCount(Date start, Date end) { return DaysBetween(start, end); }

    // The annual rate (a fraction) of discounting by `v` per day: v^-365 - 1.
    static double AnnualRateOfDailyDiscount(double v) { return IntegerPower(v, -kDaysPerYear) - 1; }
};

}  // namespace vantrel
