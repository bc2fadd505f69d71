#pragma once

#include <string>

#include "engine/CalculationError.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"

namespace vantrel {

// The text the user sees for a failed calculation. A down payment not below the price names the
// field the user typed (TrStrError1 in percent input, TrStrError3 in payment input, TrStrError2
// otherwise), a term above 360 months gives TrStrError4; an arithmetic fault or an effective
// rate that was not found is shown in the engine's plain words.
std::string CalculationMessage(const CalculationError& error, const InputModes& modes,
                               const TrStrings& strings);

// Throws `error` again as a CalculationError of the same kind carrying the text above.
[[noreturn]] void ThrowShownCalculationError(const CalculationError& error, const InputModes& modes,
                                             const TrStrings& strings);

}  // namespace vantrel
