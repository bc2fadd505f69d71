/*
 * Writes the early repayment comparison: the list of extra repayments, the loan's figures without
 * them (`state`) and with them (`early.state`), the savings, the notes and a schedule carrying an
 * extra column, plus the phrase helpers and the loan-conditions list. BuildEarlyRepaymentDocument
 * opens the credit document, WriteEarlyRepayment checks both schedules and then calls the section
 * writers in a fixed order, and CloseCredit finishes it. The schedule writer reads `early.extra`
 * side by side with `early.state.schedule`, one amount per row. Money and dates use the display
 * settings, except in the loan-conditions list, which takes the file settings.
 */
#include "documents/EarlyRepaymentDocument.h"

#include <string>

#include "documents/DocumentLine.h"
#include "documents/DocumentPieces.h"
#include "documents/ReportRegistry.h"
#include "engine/Calculation.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

// Money is right-aligned in ten characters for the tables; running text wants it bare.
std::string Trimmed(std::string text) {
    // Only leading spaces are removed: "    123.45" becomes "123.45", and text made only of spaces
    // becomes empty.
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string MoneyText(double value, const DocumentFormatSettings& settings) {
    return Trimmed(FormatMoney(value, settings));
}

std::string DateText(Date date, const DocumentFormatSettings& settings) {
    return FormatDate(date, settings.shortDateFormat, settings.dateSeparator);
}

std::string PaymentText(const RegularPayments& payments, const DocumentFormatSettings& settings) {
    std::string text = MoneyText(payments.first, settings);
    // The first and last regular payments are compared exactly; when they differ, both are shown
    // as a range.
    if (payments.last != payments.first)
        text += " \xE2\x80\x93 " + MoneyText(payments.last, settings);
    return text;
}

void WriteCompare(DocumentBuffer& buffer, std::string_view name, std::string_view without,
                  std::string_view with) {
    buffer.AppendAscii("<compare");
    buffer.AppendAttribute("name", name);
    buffer.AppendAttribute("without", without);
    buffer.AppendAttribute("with", with);
    buffer.AppendAscii("/>\r\n");
}

void WriteSaved(DocumentBuffer& buffer, std::string_view name, std::string_view value) {
    buffer.AppendAscii("<saved");
    buffer.AppendAttribute("name", name);
    buffer.AppendAttribute("value", value);
    buffer.AppendAscii("/>\r\n");
}

void WriteExtrasOfLoan(DocumentBuffer& buffer, const CalculationState& state,
                       const TrStrings& strings, const DocumentFormatSettings& display) {
    buffer.AppendAscii("<extra_repayments>\r\n");
    // Entries are numbered from 1 in list order.
    for (size_t i = 0; i < state.extras.size(); ++i) {
        const ExtraRepayment& extra = state.extras[i];
        buffer.AppendAscii("<extra");
        buffer.AppendAttribute("order", std::to_string(i + 1));
        buffer.AppendAttribute("date", DateText(extra.from, display));
        buffer.AppendAttribute("amount", FormatMoney(extra.amount, display));
        buffer.AppendAttribute("repeat", ExtraRepaymentRepeatText(extra, strings, display));
        // The aim text depends on the disbursement mode, since some repayment types offer no
        // choice of aim.
        buffer.AppendAttribute(
            "aim", ExtraRepaymentAimText(extra, state.inputs.LoanDisbursementMode, strings));
        buffer.AppendAscii("/>\r\n");
    }
    buffer.AppendAscii("</extra_repayments>\r\n");
}

void WriteComparison(DocumentBuffer& buffer, const CalculationState& state,
                     const EarlyRepaymentResult& early, const DocumentContext& context,
                     const DocumentFormatSettings& display) {
    const TrStrings& s = context.strings;
    const CalculationState& with = early.state;
    // The totals of both schedules give the interest, fee and paid sums for either side.
    const PaymentRow before = ComputeTotals(state.schedule);
    const PaymentRow after = ComputeTotals(with.schedule);
    double extraTotal = 0;
    // Rounded to cents after each addition, the same way WriteEarlySchedule sums its totals row,
    // so the two figures agree.
    for (double paid : early.extra) extraTotal = RoundMoney(extraTotal + paid);
    // The currency suffix goes on the money rows only; the date, term and rate rows are written
    // without it.
    const std::string suffix = CurrencySuffix(context.currencyCode);
    const auto money = [&](double value) { return FormatMoney(value, display); };
    const int monthsBefore = state.inputs.MaturityOfLoan;
    const int monthsAfter = with.inputs.MaturityOfLoan;

    buffer.AppendAscii("<comparison>\r\n");
    WriteCompare(buffer, s.TrStrEarlyCloseDate, DateText(state.schedule.back().date, display),
                 DateText(with.schedule.back().date, display));
    WriteCompare(buffer, s.TrStrEarlyTerm, MaturityValueText(monthsBefore, s, context.languageCode),
                 MaturityValueText(monthsAfter, s, context.languageCode));
    WriteCompare(buffer, s.TrStrEarlyPayment + suffix,
                 PaymentText(RegularPaymentsOf(state), display),
                 PaymentText(early.payments, display));
    // Without extra repayments, the extra total is zero by definition.
    WriteCompare(buffer, s.TrStrEarlyExtraTotal + suffix, money(0), money(extraTotal));
    WriteCompare(buffer, s.TrStrEarlyInterest + suffix, money(before.interest),
                 money(after.interest));
    WriteCompare(buffer, s.TrStrEarlyFees + suffix, money(before.commission),
                 money(after.commission));
    WriteCompare(buffer, s.TrStrEarlyPaid + suffix, money(before.outpayments),
                 money(after.outpayments));
    WriteCompare(buffer, s.TrStrEarlyEffectiveRate,
                 EffectiveRateText(state.EffectiveRate, kParamRateOverLimit, display),
                 EffectiveRateText(with.EffectiveRate, kParamRateOverLimit, display));
    buffer.AppendAscii("</comparison>\r\n<savings>\r\n");
    // Savings are before minus after, rounded to cents; they come out negative if the loan with
    // extras costs more.
    WriteSaved(buffer, s.TrStrEarlySavedInterest + suffix,
               money(RoundMoney(before.interest - after.interest)));
    WriteSaved(buffer, s.TrStrEarlySavedFees + suffix,
               money(RoundMoney(before.commission - after.commission)));
    // Months saved is the difference of the two terms, taken from the inputs rather than from
    // counted rows.
    WriteSaved(buffer, s.TrStrEarlySavedMonths, std::to_string(monthsBefore - monthsAfter));
    buffer.AppendAscii("</savings>\r\n");
}

void WriteNotes(DocumentBuffer& buffer, const CalculationState& state,
                const EarlyRepaymentResult& early, const TrStrings& strings,
                const DocumentFormatSettings& display) {
    buffer.AppendAscii("<notes>\r\n");
    const auto note = [&](std::string_view text) {
        buffer.AppendAscii("<note");
        buffer.AppendAttribute("text", text);
        buffer.AppendAscii("/>\r\n");
    };
    // The general no-aim note, when it applies, comes before the notes on single entries, which
    // keep the order of early.notes.
    if (!ExtraRepaymentAimApplies(state.inputs.LoanDisbursementMode)) {
        note(strings.TrStrEarlyNoAimNote);
    }
    for (const ExtraRepaymentNote& item : early.notes) {
        note(ExtraRepaymentNoteText(item, strings, display));
    }
    buffer.AppendAscii("</notes>\r\n");
}

void WriteEarlyPayment(DocumentBuffer& buffer, const PaymentRow& row, double extra, int index,
                       const DocumentFormatSettings& display) {
    // The line flushes into the buffer when it goes out of scope at the end of this call.
    DocumentLine line(buffer, display);
    // Row 0 shows only what is due at the start; its zero amounts stay empty, and so does an
    // extra repayment column without one.
    const auto amount = [&](std::string_view name, double value, bool emptyZero) {
        line.Fixed(name);
        // Only an exact zero is left empty; a tiny nonzero amount is still written.
        if (!emptyZero || value != 0) line.Money(value);
    };
    line.Fixed("<payment order=\"");
    // An order of 0 or below leaves the attribute empty.
    if (row.order > 0) line.Integer(row.order);
    line.Fixed("\" date=\"");
    // Index -1 marks a totals row, which gets no date.
    if (index >= 0) line.Value(DateText(row.date, display));
    amount("\" repayment=\"", row.repayment, index == 0);
    amount("\" interest=\"", row.interest, index == 0);
    amount("\" loan_repayment=\"", row.loan_repayment, index == 0);
    // Only schedule rows hide a zero extra; the totals row at index -1 shows even a zero sum.
    amount("\" extra=\"", extra, index >= 0);
    amount("\" commission=\"", row.commission, index == 0);
    amount("\" outpayments=\"", row.outpayments, index == 0);
    line.Fixed("\" loan_balance=\"");
    // The balance is written on every row, zero included.
    line.Money(row.loan_balance);
    line.Fixed("\"/>\r\n");
}

void WriteEarlySchedule(DocumentBuffer& buffer, const EarlyRepaymentResult& early,
                        const DocumentFormatSettings& display) {
    const PaymentSchedule& rows = early.state.schedule;
    buffer.AppendAscii("<pay_schedule>\r\n");
    double extraTotal = 0;
    // early.extra is read at each row index, so it must hold an entry for every schedule row.
    for (size_t i = 0; i < rows.size(); ++i) {
        WriteEarlyPayment(buffer, rows[i], early.extra[i], static_cast<int>(i), display);
        extraTotal = RoundMoney(extraTotal + early.extra[i]);
    }
    // The totals row goes last, using the extra sum kept while the rows were written.
    WriteEarlyPayment(buffer, ComputeTotals(rows), extraTotal, -1, display);
    buffer.AppendAscii("</pay_schedule>\r\n");
}

}  // namespace

// Only one digit follows %, so %1 to %9 are the placeholders: with values {"a","b"}, "%2/%1" gives
// "b/a", "%3" stays as it is and "%10" gives "a0". A % not followed by a usable digit is copied
// unchanged.
std::string FillPlaceholders(std::string_view text,
                             std::initializer_list<std::string_view> values) {
    std::string out;
    out.reserve(text.size() + 32);
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const size_t index = static_cast<size_t>(text[i + 1] - '1');
            if (index < values.size()) {
                out += *(values.begin() + index);
                // Skips the digit, so it is not copied after the value.
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

std::string ExtraRepaymentRepeatText(const ExtraRepayment& extra, const TrStrings& strings,
                                     const DocumentFormatSettings& settings) {
    // A one-off entry has no interval or end, only the once text.
    if (extra.kind == ExtraRepaymentKind::OneOff) return strings.TrStrEarlyOnce;
    // A monthly entry has its own phrase; other intervals fill %1 of the template with the count,
    // for example 3.
    std::string text =
        extra.everyMonths == 1
            ? strings.TrStrEarlyEveryMonth
            : FillPlaceholders(strings.TrStrEarlyEvery, {std::to_string(extra.everyMonths)});
    text += " ";
    // The end is the until date filled into its template when one is set, otherwise the phrase for
    // running to the loan's end.
    text += extra.until
                ? FillPlaceholders(strings.TrStrEarlyUntil, {DateText(*extra.until, settings)})
                : strings.TrStrEarlyUntilEnd;
    return text;
}

std::string ExtraRepaymentAimText(const ExtraRepayment& extra, uint8_t loanDisbursementMode,
                                  const TrStrings& strings) {
    // Where the disbursement mode allows no choice, every entry is described as lowering the
    // balance.
    if (!ExtraRepaymentAimApplies(loanDisbursementMode)) return strings.TrStrEarlyLowerBalance;
    return extra.aim == ExtraRepaymentAim::LowerPayment ? strings.TrStrEarlyLowerPayment
                                                        : strings.TrStrEarlyShorterTerm;
}

std::string ExtraRepaymentNoteText(const ExtraRepaymentNote& note, const TrStrings& strings,
                                   const DocumentFormatSettings& settings) {
    switch (note.kind) {
        // Entry numbers are shown from 1; the moved and not-paid notes take the same four values
        // in the same order.
        case ExtraRepaymentNote::Kind::MovedToPaymentDate:
            return FillPlaceholders(
                strings.TrStrEarlyMovedNote,
                {std::to_string(note.entry + 1), MoneyText(note.requestedAmount, settings),
                 DateText(note.requested, settings), DateText(note.paymentDate, settings)});
        case ExtraRepaymentNote::Kind::NotPaid:
            return FillPlaceholders(
                strings.TrStrEarlyNotPaidNote,
                {std::to_string(note.entry + 1), MoneyText(note.requestedAmount, settings),
                 DateText(note.requested, settings), DateText(note.paymentDate, settings)});
        case ExtraRepaymentNote::Kind::EqualsBalance:
            return FillPlaceholders(
                strings.TrStrEarlyEqualsNote,
                {DateText(note.paymentDate, settings), MoneyText(note.requestedAmount, settings)});
        case ExtraRepaymentNote::Kind::RepaysBalance:
            // RepaysBalance, and any value outside the listed kinds, gets the loan-ends note with
            // both the requested and the paid amount.
            break;
    }
    return FillPlaceholders(strings.TrStrEarlyEndsNote, {DateText(note.paymentDate, settings),
                                                         MoneyText(note.requestedAmount, settings),
                                                         MoneyText(note.paidAmount, settings)});
}

void WriteEarlyRepayment(DocumentBuffer& buffer, const CalculationState& state,
                         const EarlyRepaymentResult& early, const DocumentContext& context,
                         const DocumentFormatSettings& display) {
    // Both schedules are checked before anything is appended, so a throw leaves the buffer without
    // a partial element.
    RequireCalculatedSchedule(state);
    RequireCalculatedSchedule(early.state);
    buffer.AppendAscii("<early_repayment>\r\n");
    WriteExtrasOfLoan(buffer, state, context.strings, display);
    // The section order is fixed: list, comparison with savings, notes, schedule.
    WriteComparison(buffer, state, early, context, display);
    WriteNotes(buffer, state, early, context.strings, display);
    WriteEarlySchedule(buffer, early, display);
    buffer.AppendAscii("</early_repayment>\r\n");
}

std::string BuildEarlyRepaymentDocument(const CalculationState& state,
                                        const EarlyRepaymentResult& early,
                                        const DocumentContext& context,
                                        const DocumentFormatSettings& display) {
    // Two schedules side by side.
    DocumentBuffer buffer =
        OpenCredit(state, context, RowOf(Report::EarlyRepayment).viewStylesheet, 2);
    WriteEarlyRepayment(buffer, state, early, context, display);
    return CloseCredit(buffer);
}

void WriteExtraRepaymentList(DocumentBuffer& buffer, const ExtraRepaymentList& extras,
                             const DocumentFormatSettings& file) {
    // An empty list writes nothing, not even the wrapper element.
    if (extras.empty()) return;
    buffer.AppendAscii("<extra_repayments>\r\n");
    for (const ExtraRepayment& extra : extras) {
        const bool recurring = extra.kind == ExtraRepaymentKind::Recurring;
        // Kind is 1 for recurring entries and 0 for one-off ones; Until and EveryMonths are
        // written only for recurring ones.
        buffer.AppendAscii(recurring ? "<extra_repayment Kind=\"1\""
                                     : "<extra_repayment Kind=\"0\"");
        // With settings from FileFormatSettings, dates come out as day.month.year without leading
        // zeros and money with a decimal comma, whatever the display settings are.
        buffer.AppendAttribute("From", DateText(extra.from, file));
        if (recurring) {
            if (extra.until) buffer.AppendAttribute("Until", DateText(*extra.until, file));
            buffer.AppendAttribute("EveryMonths", std::to_string(extra.everyMonths));
        }
        buffer.AppendAttribute("Amount", FormatMoney(extra.amount, file));
        // Any aim other than LowerPayment is written as 0.
        buffer.AppendAttribute("Aim", extra.aim == ExtraRepaymentAim::LowerPayment ? "1" : "0");
        buffer.AppendAscii("/>\r\n");
    }
    buffer.AppendAscii("</extra_repayments>\r\n");
}

}  // namespace vantrel
