#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

// A refused or failed calculation. The message is ready to show: the refusals are HTML fragments
// in the interface language, arithmetic faults are plain text.
class CalculationError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws CalculationError naming `what` when x is infinite or not a number. C++ does not trap
// on overflow or 0/0, so every formula that can fault checks its result with this.
double CheckFinite(double x, const char* what);

}  // namespace vantrel
