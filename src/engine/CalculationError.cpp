/*
 * Turns non-finite formula results and plain reasons into CalculationError exceptions of the
 * ArithmeticFault kind.
 */
#include "engine/CalculationError.h"

#include <cmath>

namespace vantrel {

double CheckFinite(double x, const char* what) {
    if (!std::isfinite(x)) {
        // NaN is reported as undefined; either infinity as overflowed.
        ThrowArithmeticFault(std::string("Arithmetic error: ") + what +
                             (std::isnan(x) ? " is undefined." : " overflowed."));
    }
    return x;
}

void ThrowArithmeticFault(const std::string& reason) {
    throw CalculationError(CalculationFault::ArithmeticFault, reason);
}

}  // namespace vantrel
