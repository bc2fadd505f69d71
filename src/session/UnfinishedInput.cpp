/*
 * Maps the input fields of the loan terms to the inputs that stay unfinished while they are typed,
 * and chooses the notice shown over the result for each. OpenDate has no InputField, so it only
 * reaches UnfinishedInputNotice directly.
 */
#include "session/UnfinishedInput.h"

namespace vantrel {

std::optional<UnfinishedInput> UnfinishedInputOf(InputField field) {
    switch (field) {
        case InputField::BaseValue:
            return UnfinishedInput::BaseValue;
        case InputField::RelativeNumber:
            return UnfinishedInput::RelativeNumber;
        case InputField::MaturityOfLoan:
            return UnfinishedInput::MaturityOfLoan;
        case InputField::LoanInterestRate:
            return UnfinishedInput::LoanInterestRate;
        case InputField::LoanDisbursementMode:
            // The repayment type is read as soon as it is chosen, so it is never unfinished.
            return std::nullopt;
    }
    // Reached only for a value outside the enumerators, because every listed case returns.
    return std::nullopt;
}

std::string UnfinishedInputNotice(UnfinishedInput input, const InputModes& modes,
                                  const TrStrings& strings) {
    switch (input) {
        case UnfinishedInput::BaseValue:
            // The first field holds the price or the annuity payment, by its mode.
            return modes.value == ValueMode::AnnuityValueInput ? strings.TrStrFinishAnnuityValue
                                                               : strings.TrStrFinishBaseValue;
        case UnfinishedInput::RelativeNumber:
            return strings.TrStrFinishDownPayment;
        case UnfinishedInput::MaturityOfLoan:
            return strings.TrStrFinishLoanTerm;
        case UnfinishedInput::LoanInterestRate:
            return strings.TrStrFinishInterestRate;
        case UnfinishedInput::OpenDate:
            return strings.TrStrFinishStartDate;
    }
    // A value outside the enumerators gives an empty notice.
    return {};
}

}  // namespace vantrel
