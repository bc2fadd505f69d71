#pragma once

namespace vantrel {

// x raised to a whole exponent by repeated squaring; a negative exponent gives 1 / x^-n.
// Exact in the sense that only multiplications are used, so small integer powers of interest
// factors come out the same on every platform.
inline double IntegerPower(double x, int n) {
    unsigned exponent = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n);
    double result = 1.0;
    double base = x;
    while (exponent != 0) {
        if (exponent & 1u) result *= base;
        exponent >>= 1;
        if (exponent != 0) base *= base;
    }
    return n < 0 ? 1.0 / result : result;
}

}  // namespace vantrel
