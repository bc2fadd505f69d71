#include "engine/Rounding.h"

#include <cmath>

namespace vantrel {
namespace {

// Literals are the doubles nearest to each power of ten.
constexpr double kFactors[] = {1.0, 0.1, 0.01, 0.001, 0.0001, 0.00001, 0.000001};

}  // namespace

double RoundToDigits(double x, int digits) {
    const double factor =
        digits >= 0 && digits <= 6 ? kFactors[digits] : std::pow(10.0, -digits);
    // nearbyint follows the default rounding mode: halves go to the even integer.
    return std::nearbyint(x / factor) * factor;
}

}  // namespace vantrel
