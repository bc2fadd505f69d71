/*
 * Turns a loan's rate changes into text and markup: the loan-terms sentence for one change, the
 * <new_rates> list of result and print documents and the <rate_changes> list of the
 * loan-conditions file. Two lookups tell a schedule row's rate and whether a change fell in its
 * period. The writers append to a DocumentBuffer in order, and each writes nothing for an empty
 * list. Dates go through the short date format and separator of the settings passed in.
 */
#include "documents/RateChangeDocument.h"

#include <string_view>

#include "documents/EarlyRepaymentDocument.h"
#include "engine/RateChangeRules.h"

namespace vantrel {
namespace {

std::string DateText(Date date, const DocumentFormatSettings& settings) {
    return FormatDate(date, settings.shortDateFormat, settings.dateSeparator);
}

// The rate in percent as the loan's own rate is shown: the money format, without the padding
// that right-aligns amounts in ten characters.
std::string PercentText(double rate, const DocumentFormatSettings& settings) {
    // The rate is a fraction, so 0.055 is formatted as 5.5. The leading spaces are then dropped,
    // and a text of spaces alone gives an empty string.
    std::string text = FormatMoney(rate * 100, settings);
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace

std::string RateChangeText(const RateChange& change, uint8_t loanDisbursementMode,
                           const TrStrings& strings, const DocumentFormatSettings& display) {
    std::string text =
        FillPlaceholders(strings.TrStrRateChangeFrom, {DateText(change.date, display)});
    // Only an annuity has a payment to keep; the other types follow the new rate as they are.
    if (loanDisbursementMode == kAnnuity) {
        // KeepTerm picks the keeps-term text, and every other aim falls to the keeps-payment one.
        text += " (" +
                (change.aim == RateChangeAim::KeepTerm ? strings.TrStrRateChangeKeepsTerm
                                                       : strings.TrStrRateChangeKeepsPayment) +
                ")";
    }
    return text;
}

void WriteNewRates(DocumentBuffer& buffer, const CalculationState& state,
                   const DocumentContext& context, const DocumentFormatSettings& display) {
    if (state.rateChanges.empty()) return;
    const bool annuity = state.inputs.LoanDisbursementMode == kAnnuity;
    buffer.AppendAscii("<new_rates>\r\n");
    for (const RateChange& change : state.rateChanges) {
        buffer.AppendAscii("<new_rate");
        buffer.AppendAttribute("date", DateText(change.date, display));
        buffer.AppendAttribute("rate", PercentText(change.rate, display));
        // The aim is left out for other repayment types, matching the text, which then has no
        // parenthesis.
        if (annuity) {
            buffer.AppendAttribute("aim",
                                   change.aim == RateChangeAim::KeepTerm ? "term" : "payment");
        }
        buffer.AppendAttribute("text", RateChangeText(change, state.inputs.LoanDisbursementMode,
                                                      context.strings, display));
        buffer.AppendAscii("/>\r\n");
    }
    buffer.AppendAscii("</new_rates>\r\n");
}

double ScheduleRowRate(const CalculationState& state, size_t row) {
    const Date end = state.schedule[row].date;
    // Asks for the rate in effect on the serial one day before the row's date, the last day of the
    // period this row ends.
    return RateInEffect(state.inputs.LoanInterestRate, state.rateChanges, Date{end.serial - 1});
}

bool RateChangedInRow(const CalculationState& state, size_t row) {
    // Row 0 has no earlier date to open a period, so it never reports a change. For later rows the
    // window runs from the previous row's date to this row's date.
    if (row == 0) return false;
    return RateChangesWithin(state.rateChanges, state.schedule[row - 1].date,
                             state.schedule[row].date);
}

void WriteRateChangeList(DocumentBuffer& buffer, const RateChangeList& changes,
                         const DocumentFormatSettings& file) {
    if (changes.empty()) return;
    buffer.AppendAscii("<rate_changes>\r\n");
    for (const RateChange& change : changes) {
        buffer.AppendAscii("<rate_change");
        buffer.AppendAttribute("Date", DateText(change.date, file));
        // Unlike PercentText, the money text is written without trimming, and Aim is written for
        // every repayment type.
        buffer.AppendAttribute("Rate", FormatMoney(change.rate * 100, file));
        buffer.AppendAttribute("Aim", change.aim == RateChangeAim::KeepTerm ? "1" : "0");
        buffer.AppendAscii("/>\r\n");
    }
    buffer.AppendAscii("</rate_changes>\r\n");
}

}  // namespace vantrel
