#pragma once

#include <cmath>

namespace vantrel {

// The one rounding rule for money and ratios: x / F rounded to the nearest integer (halves to
// even), times F, where F is the double nearest to 10^-digits. Because F is not exactly 0.01, a
// value that prints as an exact half cent usually goes to the nearer side.
double RoundToDigits(double x, int digits);

namespace rounding_internal {

// The common case of the rule without its division, which is slow and sits on the critical
// path of every schedule row. x * scale (scale = 10^digits, exact) differs from x / F by less
// than |x / F| * 2^-51, so when it lies farther than that from a half-integer both have the
// same nearest integer. Below 2^51, adding and removing 1.5 * 2^52 yields that integer (halves
// to even under the default rounding mode) and copysign keeps the sign of a zero, as nearbyint
// does; IEEE arithmetic forbids folding the two steps (the build never uses -ffast-math).
// Returns false, leaving `result` alone, when x is too close to a tie to decide this way.
inline bool TryRoundScaled(double x, double scale, double factor, double& result) {
    constexpr double kTwoTo51 = 2251799813685248.0;
    constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
    const double scaled = x * scale;
    if (!(std::fabs(scaled) < kTwoTo51)) return false;
    const double nearest = std::copysign((scaled + kRoundingShift) - kRoundingShift, scaled);
    if (!(0.5 - std::fabs(scaled - nearest) > std::fabs(scaled) * 0x1p-50)) return false;
    result = nearest * factor;
    return true;
}

}  // namespace rounding_internal

// RoundToDigits(x, 2): every stored money amount goes through this.
inline double RoundMoney(double x) {
    double result;
    if (rounding_internal::TryRoundScaled(x, 100.0, 0.01, result)) return result;
    return RoundToDigits(x, 2);
}

}  // namespace vantrel
