#pragma once

#include <optional>
#include <string>

#include "localization/TrStrings.h"
#include "model/LoanState.h"
#include "session/ValidationError.h"

namespace vantrel {

// The inputs the window reads only when they are left or Enter is pressed: while one of them
// is being typed, or was refused, the result on show is not that of the inputs.
enum class UnfinishedInput {
    BaseValue,
    RelativeNumber,
    MaturityOfLoan,
    LoanInterestRate,
    OpenDate
};

// The typed input a field is; none for the repayment type, which is chosen from a list and
// read at once.
std::optional<UnfinishedInput> UnfinishedInputOf(InputField field);

// The line over the result while `input` is unfinished, naming it as its caption does in the
// current entry mode: "Finish the purchase price to see the result."
std::string UnfinishedInputNotice(UnfinishedInput input, const InputModes& modes,
                                  const TrStrings& strings);

}  // namespace vantrel
