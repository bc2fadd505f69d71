#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "documents/DocumentFormat.h"
#include "engine/RateChangeRules.h"
#include "localization/TrStrings.h"
#include "model/RateChange.h"
#include "session/ValidationError.h"

namespace vantrel {

// The part of a rate change the window focuses; Count is the list as a whole.
enum class RateChangeField : uint8_t { Date, Rate, Count };

// A rate change that cannot be used. The message is ready to show; `entry` (0-based, in date
// order) and `part` say which entry and which of its controls gets the focus.
class RateChangeError : public ValidationError {
  public:
    RateChangeError(size_t entry, RateChangeField part, const std::string& message)
        : ValidationError(std::nullopt, message), entry_(entry), part_(part) {}
    size_t entry() const { return entry_; }
    RateChangeField part() const { return part_; }

  private:
    size_t entry_;
    RateChangeField part_;
};

// The problem of a list (engine/RateChangeRules.h) in the user's words, for a loan opened on
// `creditDate` with its last payment on `lastPayment`; entries are counted from 1 for the user.
RateChangeError RateChangeErrorOf(const RateChangeProblem& problem, Date creditDate,
                                  Date lastPayment, const TrStrings& strings,
                                  const DocumentFormatSettings& display);
// The error of an entry whose date text does not read, or whose rate text does not.
RateChangeError UnreadableRateChange(size_t entry, RateChangeField part, Date creditDate,
                                     Date lastPayment, const TrStrings& strings,
                                     const DocumentFormatSettings& display);

// What the editor of one rate change shows, as typed.
struct RateChangeFormState {
    std::string dateText;  // in the user's short date format
    std::string rateText;  // annual rate in percent, as the rate field takes it
    RateChangeAim aim = RateChangeAim::KeepPayment;

    bool operator==(const RateChangeFormState&) const = default;
};

// The form of a new entry on `date` with the rate typed as `rateText`, keeping the payment.
RateChangeFormState NewRateChangeForm(Date date, const std::string& rateText,
                                      const DocumentFormatSettings& display);

// Shows an entry in the form; the rate in percent in the general number format.
RateChangeFormState ShowRateChange(const RateChange& change, const DocumentFormatSettings& display);

// A rate typed in percent: a number, zero or more (a rate-free period is a real offer), rounded
// to hundredths; the fraction, or nothing.
std::optional<double> ReadRatePercent(const std::string& text, const std::string& decimalSeparator);

// Reads the date and the rate of the form; nothing for the part that does not read.
std::optional<Date> ReadRateChangeDate(const RateChangeFormState& form,
                                       const DocumentFormatSettings& display);

}  // namespace vantrel
