/*
 * Turns rate-change problems into RateChangeError values that carry a message and the form part to
 * focus, and converts between RateChange values and the form's text fields. Dates are written and
 * read in the display's short date format and date separator. Rates are typed as percentages and
 * kept as fractions. UnreadableRateChange maps a field that could not be read onto a problem kind,
 * so it reuses the messages that RateChangeErrorOf produces.
 */
#include "session/RateChangeForm.h"

#include <cmath>

#include "documents/EarlyRepaymentDocument.h"
#include "model/LoanState.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "session/DateText.h"

namespace vantrel {
namespace {

std::string DateText(Date date, const DocumentFormatSettings& display) {
    return FormatDate(date, display.shortDateFormat, display.dateSeparator);
}

// The three date-order kinds share one message naming the entry, the credit date and the last
// payment date, shown in the user's date format.
std::string RateChangeMessage(const RateChangeProblem& problem, Date creditDate, Date lastPayment,
                              const TrStrings& strings, const DocumentFormatSettings& display) {
    using Kind = RateChangeProblem::Kind;
    // Entries are numbered from one in messages, so index 0 reads as "1"; TooMany ignores the
    // number and states kMaxRateChanges instead.
    const std::string number = std::to_string(problem.index + 1);
    switch (problem.kind) {
        case Kind::TooMany:
            return FillPlaceholders(strings.TrStrRateChangeCountError,
                                    {std::to_string(kMaxRateChanges)});
        case Kind::SameDate:
            return FillPlaceholders(strings.TrStrRateChangeSameDateError, {number});
        case Kind::NegativeRate:
            return FillPlaceholders(strings.TrStrRateChangeRateError, {number});
        case Kind::PaymentBelowInterest:
            return FillPlaceholders(strings.TrStrRateChangeNoCoverError, {number});
        case Kind::TermTooLong:
            return FillPlaceholders(strings.TrStrRateChangeTermTooLongError,
                                    {number, std::to_string(kMaxLoanMonths)});
        case Kind::BeforeStart:
        case Kind::AfterLastPayment:
        case Kind::NotInDateOrder:
            break;
    }
    // Reached only by the date-order kinds, which break out of the switch.
    return FillPlaceholders(
        strings.TrStrRateChangeDateError,
        {number, DateText(creditDate, display), DateText(lastPayment, display)});
}

}  // namespace

RateChangeError RateChangeErrorOf(const RateChangeProblem& problem, Date creditDate,
                                  Date lastPayment, const TrStrings& strings,
                                  const DocumentFormatSettings& display) {
    // TooMany always points at the count, whatever its field; any other kind points at the rate or
    // the date according to the problem's field.
    const RateChangeField part =
        problem.kind == RateChangeProblem::Kind::TooMany
            ? RateChangeField::Count
            : (problem.field == RateChangeProblem::Field::Rate ? RateChangeField::Rate
                                                               : RateChangeField::Date);
    // The count has no entry of its own: the list gets the focus.
    const size_t entry = part == RateChangeField::Count ? 0 : problem.index;
    return RateChangeError(entry, part,
                           RateChangeMessage(problem, creditDate, lastPayment, strings, display));
}

RateChangeError UnreadableRateChange(size_t entry, RateChangeField part, Date creditDate,
                                     Date lastPayment, const TrStrings& strings,
                                     const DocumentFormatSettings& display) {
    // An unreadable rate is reported as NegativeRate and gets the rate message. Any other part,
    // Count included, becomes a BeforeStart date problem, so it gets the date message and focuses
    // the date at `entry`.
    const RateChangeProblem problem{entry,
                                    part == RateChangeField::Rate ? RateChangeProblem::Field::Rate
                                                                  : RateChangeProblem::Field::Date,
                                    part == RateChangeField::Rate
                                        ? RateChangeProblem::Kind::NegativeRate
                                        : RateChangeProblem::Kind::BeforeStart};
    return RateChangeErrorOf(problem, creditDate, lastPayment, strings, display);
}

RateChangeFormState NewRateChangeForm(Date date, const std::string& rateText,
                                      const DocumentFormatSettings& display) {
    // A new entry starts at `date` with the rate text as given and the KeepPayment aim.
    return RateChangeFormState{DateText(date, display), rateText, RateChangeAim::KeepPayment};
}

RateChangeFormState ShowRateChange(const RateChange& change,
                                   const DocumentFormatSettings& display) {
    // Percent with the hundredths the field keeps; the fraction's own noise is dropped.
    const double percent = RoundToDigits(change.rate * 100, 2) + 0.0;
    return RateChangeFormState{DateText(change.date, display),
                               FormatGeneral(percent, display.decimalSeparator), change.aim};
}

std::optional<double> ReadRatePercent(const std::string& text,
                                      const std::string& decimalSeparator) {
    const std::optional<double> typed = ParseDecimal(text, decimalSeparator);
    // The negated comparison also refuses NaN, while 0 is accepted.
    if (!typed || !(*typed >= 0)) return std::nullopt;  // 0 %: a rate-free period
    const double rounded = RoundMoney(*typed);
    // An infinite value passes the test above and is refused here.
    if (!std::isfinite(rounded)) return std::nullopt;
    // Percent to fraction after rounding: a typed 5.25 becomes 0.0525.
    return rounded / 100;
}

std::optional<Date> ReadRateChangeDate(const RateChangeFormState& form,
                                       const DocumentFormatSettings& display) {
    // Reads with the same format and separator that DateText writes, so a date the form shows
    // reads back as the same date.
    return ParseDateText(form.dateText, display.shortDateFormat, display.dateSeparator);
}

}  // namespace vantrel
