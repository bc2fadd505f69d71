#pragma once

namespace vantrel {

// The one rounding rule for money and ratios: x / F rounded to the nearest integer (halves to
// even), times F, where F is the double nearest to 10^-digits. Because F is not exactly 0.01, a
// value that prints as an exact half cent usually goes to the nearer side.
double RoundToDigits(double x, int digits);

// RoundToDigits(x, 2): every stored money amount goes through this.
inline double RoundMoney(double x) { return RoundToDigits(x, 2); }

}  // namespace vantrel
