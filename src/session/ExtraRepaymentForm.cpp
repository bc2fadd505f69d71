/*
 * Moves one extra repayment between the editor's form state and the model. NewExtraRepaymentForm
 * and ShowExtraRepayment fill a form, and ReadExtraRepaymentForm turns it back into an entry,
 * refusing only a bad amount. Dates are left to the list check, and ExtraRepaymentMessage words
 * that check's problems in the window's short date format. ExtraRepaymentsByDate gives the order
 * in which the window lists the entries, without reordering the list itself.
 */
#include "session/ExtraRepaymentForm.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <optional>
#include <string>

#include "base/AsciiText.h"
#include "documents/EarlyRepaymentDocument.h"
#include "model/NumberText.h"
#include "model/Rounding.h"

namespace vantrel {
namespace {

std::string DateText(Date date, const DocumentFormatSettings& display) {
    return FormatDate(date, display.shortDateFormat, display.dateSeparator);
}

}  // namespace

std::string ExtraRepaymentMessage(const ExtraRepaymentProblem& problem, Date creditDate, int months,
                                  const TrStrings& strings, const DocumentFormatSettings& display) {
    const std::string number = std::to_string(problem.entry + 1);
    // The latest date the messages name is the credit date moved on by `months` months.
    const std::string last = DateText(AddMonths(creditDate, months), display);
    switch (problem.field) {
        case ExtraRepaymentField::Count:
            return FillPlaceholders(strings.TrStrEarlyCountError,
                                    {std::to_string(kMaxExtraRepayments)});
        case ExtraRepaymentField::Amount:
            return FillPlaceholders(strings.TrStrEarlyAmountError, {number});
        case ExtraRepaymentField::From:
            return FillPlaceholders(strings.TrStrEarlyDateError,
                                    {number, DateText(creditDate, display), last});
        case ExtraRepaymentField::Until:
            return FillPlaceholders(strings.TrStrEarlyUntilError, {number, last});
        case ExtraRepaymentField::EveryMonths:
            return FillPlaceholders(strings.TrStrEarlyPeriodError, {number});
    }
    // Reached only for a field value outside the listed enumerators; it falls back to the amount
    // message.
    return FillPlaceholders(strings.TrStrEarlyAmountError, {number});
}

ExtraRepaymentFormState NewExtraRepaymentForm(Date date) {
    ExtraRepaymentFormState form;
    form.from = date;
    form.until = date;
    return form;
}

ExtraRepaymentFormState ShowExtraRepayment(const ExtraRepayment& extra,
                                           std::string_view decimalSeparator) {
    ExtraRepaymentFormState form;
    form.recurring = extra.kind == ExtraRepaymentKind::Recurring;
    form.from = extra.from;
    // An end date is shown only for a recurring entry. `until` still defaults to `from`, so the
    // date control has a value should the user tick it.
    form.untilSet = form.recurring && extra.until.has_value();
    form.until = extra.until.value_or(extra.from);
    // There is no break, so if a period were listed twice the last match would win. A period
    // missing from the table leaves the default index 0.
    for (size_t i = 0; i < std::size(kExtraRepaymentPeriods); ++i) {
        if (kExtraRepaymentPeriods[i] == extra.everyMonths)
            form.everyMonthsIndex = static_cast<int>(i);
    }
    form.amountText = FormatGeneral(extra.amount, decimalSeparator);
    form.lowerPayment = extra.aim == ExtraRepaymentAim::LowerPayment;
    return form;
}

ExtraRepayment ReadExtraRepaymentForm(const ExtraRepaymentFormState& form, size_t entry,
                                      const TrStrings& strings, std::string_view decimalSeparator) {
    const std::optional<double> typed = ParseDecimal(TrimBlanks(form.amountText), decimalSeparator);
    // Read as every money field is (no digit grouping) and rounded by the same rule a file's
    // amount is; what rounds to nothing or overflows is no amount.
    const double amount = typed ? RoundMoney(*typed) : 0;
    // !(amount > 0) also refuses NaN, and a typed 0.004 that rounds to 0 is refused as well.
    if (!typed || !std::isfinite(amount) || !(amount > 0)) {
        throw ExtraRepaymentError(
            entry, ExtraRepaymentField::Amount,
            FillPlaceholders(strings.TrStrEarlyAmountError, {std::to_string(entry + 1)}));
    }
    ExtraRepayment extra;
    extra.kind = form.recurring ? ExtraRepaymentKind::Recurring : ExtraRepaymentKind::OneOff;
    extra.from = form.from;
    // A one-off entry keeps the ExtraRepayment defaults for everyMonths and until, whatever the
    // form still holds in those controls.
    if (form.recurring) {
        const int index = form.everyMonthsIndex;
        extra.everyMonths =
            index >= 0 && static_cast<size_t>(index) < std::size(kExtraRepaymentPeriods)
                ? kExtraRepaymentPeriods[index]
                : 0;  // refused by the list check
        if (form.untilSet) extra.until = form.until;
    }
    extra.amount = amount;
    extra.aim =
        form.lowerPayment ? ExtraRepaymentAim::LowerPayment : ExtraRepaymentAim::ShorterTerm;
    return extra;
}

std::vector<size_t> ExtraRepaymentsByDate(const ExtraRepaymentList& list) {
    std::vector<size_t> order(list.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // The stable sort keeps entries of the same date in entry order; for example, dates {March,
    // January, March} give the order {1, 0, 2}.
    std::stable_sort(order.begin(), order.end(),
                     [&list](size_t a, size_t b) { return list[a].from < list[b].from; });
    return order;
}

}  // namespace vantrel
