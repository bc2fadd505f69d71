#include "engine/CalculationError.h"

#include <cmath>

namespace vantrel {

double CheckFinite(double x, const char* what) {
    if (!std::isfinite(x)) {
        throw CalculationError(std::string("Arithmetic error: ") + what +
                               (std::isnan(x) ? " is undefined." : " overflowed."));
    }
    return x;
}

}  // namespace vantrel
