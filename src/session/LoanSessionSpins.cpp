// The spin buttons beside the text fields and the first-start language choice.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/AsciiText.h"
#include "model/NumberText.h"
#include "session/LoanSession.h"

namespace vantrel {

double LoanSession::SpinStep(InputField field) const {
    switch (field) {
        case InputField::BaseValue:
            return state_.inputs.LoanDisbursementMode == kAnnuity &&
                           state_.modes.value == ValueMode::AnnuityValueInput
                       ? 100
                       : 1000;
        case InputField::RelativeNumber:
            return state_.modes.initial == InitialMode::PercentInput ? 1 : 1000;
        case InputField::MaturityOfLoan:
            return 1;
        case InputField::LoanInterestRate:
            return 0.1;
        case InputField::LoanDisbursementMode:
            return 0;
    }
    return 0;
}

void LoanSession::Spin(InputField field, bool up) {
    const std::string& separator = display.decimalSeparator;
    const double step = up ? SpinStep(field) : -SpinStep(field);
    // Reads a decimal field, steps it and keeps it at `floor` or above; a result not above
    // `floor` (a price or down payment) becomes the floor itself.
    const auto spinDecimal = [&](std::string& text, double floor, bool floorInclusive) {
        const std::optional<double> typed = ParseDecimal(text, separator);
        double value = (typed && std::isfinite(*typed) ? *typed : 0) + step;
        if (floorInclusive ? !(value > floor) : !(value >= floor)) value = floor;
        text = FormatGeneral(value, separator);
    };
    switch (field) {
        case InputField::BaseValue:
            spinDecimal(baseValueText, 0, true);
            break;
        case InputField::RelativeNumber:
            spinDecimal(relativeNumberText, 0, true);
            break;
        case InputField::LoanInterestRate:
            spinDecimal(rateText, 0.1, false);
            break;
        case InputField::MaturityOfLoan: {
            const std::optional<int32_t> typed = ParseInteger(TrimBlanks(maturityText));
            // 64-bit so that a step beyond the largest term cannot overflow.
            int64_t value = int64_t{typed.value_or(1)} + (up ? 1 : -1);
            value = std::clamp<int64_t>(value, 1, std::numeric_limits<int32_t>::max());
            maturityText = std::to_string(value);
            break;
        }
        case InputField::LoanDisbursementMode:
            return;
    }
    Recalculate();
}

}  // namespace vantrel
