#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentFormat.h"
#include "engine/EarlyRepayment.h"
#include "localization/TrStrings.h"
#include "session/ValidationError.h"

namespace vantrel {

// An extra repayment that cannot be used. The message is ready to show; `entry` (0-based) and
// `part` say which entry and which of its controls gets the focus.
class ExtraRepaymentError : public ValidationError {
  public:
    ExtraRepaymentError(size_t entry, ExtraRepaymentField part, const std::string& message)
        : ValidationError(std::nullopt, message), entry_(entry), part_(part) {}
    size_t entry() const { return entry_; }
    ExtraRepaymentField part() const { return part_; }

  private:
    size_t entry_;
    ExtraRepaymentField part_;
};

// The translated message of a problem of the list of a loan opened on `creditDate` with
// `months` payments; entries are counted from 1 for the user.
std::string ExtraRepaymentMessage(const ExtraRepaymentProblem& problem, Date creditDate, int months,
                                  const TrStrings& strings, const DocumentFormatSettings& display);

// What the editor of one extra repayment shows, as typed.
struct ExtraRepaymentFormState {
    bool recurring = false;
    Date from;
    bool untilSet = false;  // recurring: an end date instead of the loan's end
    Date until;
    int everyMonthsIndex = 0;  // index into kExtraRepaymentPeriods
    std::string amountText;
    bool lowerPayment = false;

    bool operator==(const ExtraRepaymentFormState&) const = default;
};

// The form of a new entry: a one-off amount on `date` for a shorter term.
ExtraRepaymentFormState NewExtraRepaymentForm(Date date);

// Shows an entry in the form; the amount in the general number format.
ExtraRepaymentFormState ShowExtraRepayment(const ExtraRepayment& extra,
                                           std::string_view decimalSeparator);

// Reads the form as entry `entry` of the list. An amount that is not a number, zero or
// negative throws ExtraRepaymentError (Amount) with TrStrEarlyAmountError; the amount is
// rounded to cents. The dates are checked with the list (FindExtraRepaymentProblem).
ExtraRepayment ReadExtraRepaymentForm(const ExtraRepaymentFormState& form, size_t entry,
                                      const TrStrings& strings, std::string_view decimalSeparator);

// The entries' numbers (0-based places in `list`) in the order the window lists them: by date,
// entries of the same date as entered. The list itself keeps the order of entry, by which the
// messages and the comparison's notes number the entries.
std::vector<size_t> ExtraRepaymentsByDate(const ExtraRepaymentList& list);

}  // namespace vantrel
