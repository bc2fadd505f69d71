#include "model/Rounding.h"

#include <cmath>

namespace vantrel {
namespace {

// Literals are the doubles nearest to each power of ten; the powers of ten are exact.
constexpr double kFactors[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};
constexpr double kPowersOfTen[] = {1.0, 10.0, 100.0, 1000.0, 10000.0, 100000.0, 1000000.0};

}  // namespace

double RoundToDigits(double x, int digits) {
    const bool tabulated = digits >= 0 && digits <= 6;
    double result;
    if (tabulated &&
        rounding_internal::TryRoundScaled(x, kPowersOfTen[digits], kFactors[digits], result)) {
        return result;
    }
    const double factor = tabulated ? kFactors[digits] : std::pow(10.0, -digits);
    // nearbyint follows the default rounding mode: halves go to the even integer.
    return std::nearbyint(x / factor) * factor;
}

}  // namespace vantrel
