#pragma once

#include <stdexcept>

namespace vantrel {

// A caller broke a condition that the engine states for its input, such as a loan without a
// schedule handed to the early repayment comparison or a term the session refuses before any
// calculation. It is a programming error, never a refusal to show the user: those are
// CalculationError.
class PreconditionError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

}  // namespace vantrel
