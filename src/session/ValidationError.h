#pragma once

#include <optional>
#include <stdexcept>
#include <string>

namespace vantrel {

// The input fields of the loan terms, in the order they are read.
enum class InputField {
    RelativeNumber,
    MaturityOfLoan,
    LoanInterestRate,
    LoanDisbursementMode,
    BaseValue
};

// An input that cannot be read. The message is ready to show in the error box; `field` is the
// control that gets the focus (none for an arithmetic fault of the payment solver).
class ValidationError : public std::runtime_error {
  public:
    ValidationError(std::optional<InputField> field, const std::string& message)
        : std::runtime_error(message), field_(field) {}
    std::optional<InputField> field() const { return field_; }

  private:
    std::optional<InputField> field_;
};

}  // namespace vantrel
