/*
 * Turns a calculation error into the text the user sees, picking a translated string for the
 * down-payment and term faults and keeping the engine's message otherwise. The rethrow helper
 * keeps the fault kind and swaps in that text.
 */
#include "session/CalculationMessages.h"

namespace vantrel {

std::string CalculationMessage(const CalculationError& error, const InputModes& modes,
                               const TrStrings& strings) {
    switch (error.fault()) {
        case CalculationFault::DownPaymentNotBelowPrice:
            // Percent input decides first, before the value mode is consulted.
            if (modes.initial == InitialMode::PercentInput) return strings.TrStrError1;
            return modes.value == ValueMode::AnnuityValueInput ? strings.TrStrError3
                                                               : strings.TrStrError2;
        case CalculationFault::TermTooLong:
            return strings.TrStrError4;
        case CalculationFault::ArithmeticFault:
        case CalculationFault::EffectiveRateNotFound:
        case CalculationFault::RateChangesRefused:
            // These faults leave the switch and fall back to the engine's own message.
            break;
    }
    return error.what();
}

void ThrowShownCalculationError(const CalculationError& error, const InputModes& modes,
                                const TrStrings& strings) {
    throw CalculationError(error.fault(), CalculationMessage(error, modes, strings));
}

}  // namespace vantrel
