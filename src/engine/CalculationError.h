#pragma once

#include <stdexcept>
#include <string>

namespace vantrel {

// Why a calculation was refused or failed. The engine knows no interface language: the session
// turns the refusals into the translated texts the user sees.
enum class CalculationFault {
    DownPaymentNotBelowPrice,  // the down payment is not below the price, or the price is not > 0
    TermTooLong,               // more than kMaxLoanMonths months
    ArithmeticFault,           // a formula cannot be evaluated; the message says which and why
    EffectiveRateNotFound,     // the effective-rate iteration found no rate
    RateChangesRefused,        // the rate changes do not fit the loan (engine/RateChangeRules.h)
};

// A refused or failed calculation. what() is a plain English reason (for arithmetic faults it is
// also the text the user sees); fault() tells the kind.
class CalculationError : public std::runtime_error {
  public:
    CalculationError(CalculationFault fault, const std::string& reason)
        : std::runtime_error(reason), fault_(fault) {}
    CalculationFault fault() const { return fault_; }

  private:
    CalculationFault fault_;
};

// Throws CalculationError (ArithmeticFault) naming `what` when x is infinite or not a number.
// C++ does not trap on overflow or 0/0, so every formula that can fault checks its result with
// this.
double CheckFinite(double x, const char* what);

// Throws CalculationError (ArithmeticFault) with the given plain reason.
[[noreturn]] void ThrowArithmeticFault(const std::string& reason);

}  // namespace vantrel
