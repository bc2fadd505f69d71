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
// Returns false, leaving `nearest` alone, when x is too close to a tie to decide this way;
// otherwise `nearest` is the integer that the rule multiplies by F.
inline bool TryNearestScaled(double x, double scale, double& nearest) {
    constexpr double kTwoTo51 = 2251799813685248.0;
    constexpr double kRoundingShift = 6755399441055744.0;  // 1.5 * 2^52
    const double scaled = x * scale;
    if (!(std::fabs(scaled) < kTwoTo51)) return false;
    const double candidate = std::copysign((scaled + kRoundingShift) - kRoundingShift, scaled);
    if (!(0.5 - std::fabs(scaled - candidate) > std::fabs(scaled) * 0x1p-50)) return false;
    nearest = candidate;
    return true;
}

// The rule itself, fast path only; false, leaving `result` alone, as TryNearestScaled.
inline bool TryRoundScaled(double x, double scale, double factor, double& result) {
    double nearest;
    if (!TryNearestScaled(x, scale, nearest)) return false;
    result = nearest * factor;
    return true;
}

}  // namespace rounding_internal

inline constexpr double kCent = 0.01;  // the F of two digits

// RoundToDigits(x, 2): every stored money amount goes through this.
inline double RoundMoney(double x) {
    double result;
    if (rounding_internal::TryRoundScaled(x, 100.0, kCent, result)) return result;
    return RoundToDigits(x, 2);
}

// RoundMoney(x) as a count of cents: RoundMoney(x) is exactly RoundMoneyInCents(x) * kCent, down
// to the sign of a zero. The count is a whole number held in a double.
inline double RoundMoneyInCents(double x) {
    double nearest;
    if (rounding_internal::TryNearestScaled(x, 100.0, nearest)) return nearest;
    return std::nearbyint(x / kCent);  // RoundToDigits' own fallback for two digits
}

// Cent counts can be added and subtracted in place of money amounts: for amounts a = A * kCent
// and b = B * kCent (A, B whole, |A|, |B| < 2^40), RoundMoney(a + b) == (A + B) * kCent and
// RoundMoney(a - b) == (A - B) * kCent, bit for bit. Scaled by 100, the computed sum or
// difference is off A +- B by less than (|A| + |B|) * 2^-51 < 2^-10 (a, b, the addition and the
// scaling are each off by at most 2^-53 relatively), far from any tie, so the fast path of the
// rule takes it and finds A +- B, which a double holds exactly; the signs of zeros agree with
// IEEE addition on both sides. Counts below this limit keep their sums and differences within
// those bounds.
inline constexpr double kExactCentsLimit = 0x1p39;

// The count of cents of `amount` when `amount` is exactly such a count times kCent (as every
// RoundMoney result is) and below kExactCentsLimit; false otherwise.
inline bool ExactCentsOf(double amount, double& cents) {
    double count;
    if (!rounding_internal::TryNearestScaled(amount, 100.0, count) ||
        !(std::fabs(count) < kExactCentsLimit)) {
        return false;
    }
    const double back = count * kCent;
    // +0 and -0 compare equal but must not pass for each other.
    if (back != amount || std::signbit(back) != std::signbit(amount)) return false;
    cents = count;
    return true;
}

}  // namespace vantrel
