/*
 * Models the fee-editing dialog apart from any widgets. CommFrameState holds the frame's controls
 * as typed texts and list positions. ShowCommissionInFrame fills it from a TCommission,
 * ApplyCommFrameRules enforces the dependencies between controls and reports which ones are
 * enabled, and ReadCommFrame validates the state back into a TCommission or reports the first bad
 * field. StepCommField applies up/down steps to the four number edits. CommissionEditList keeps
 * the dialog's working copies of the fees with one selected row, from which Buttons derives which
 * dialog buttons work.
 */
#include "session/CommissionForm.h"

#include <cmath>
#include <utility>

#include "model/NumberText.h"
#include "model/Rounding.h"

namespace vantrel {

namespace {

// Position of the purchase price in the percentage-base list, forced by ApplyCommFrameRules for a
// financed percentage fee.
constexpr int kPurchasePriceBase = 3;

// Keeps a valid position in a list of `count` entries and maps anything else to -1, the frame's
// "nothing chosen"; e.g. code 5 with count 5 gives -1.
int ListIndex(int code, int count) {
    return code >= 0 && code < count ? code : -1;
}

// A number as typed, finite; nothing for any other text.
std::optional<double> NumberIn(const std::string& text, std::string_view decimalSeparator) {
    const auto value = ParseDecimal(text, decimalSeparator);
    if (!value || !std::isfinite(*value)) return std::nullopt;
    return *value + 0.0;  // a typed "-0" is stored and shown as 0
}

// A money amount or a percentage: a number not below 0, rounded to hundredths. A value too
// large to round is no amount either.
std::optional<double> AmountIn(const std::string& text, std::string_view decimalSeparator) {
    const auto value = NumberIn(text, decimalSeparator);
    // Negatives are refused before rounding, so -0.001 fails even though it would round to 0.
    if (!value || *value < 0) return std::nullopt;
    const double rounded = RoundToDigits(*value, 2) + 0.0;
    if (!std::isfinite(rounded)) return std::nullopt;
    return rounded;
}

// The text of a limit: the number, or empty for 0 (no limit).
std::string LimitText(double value, std::string_view decimalSeparator) {
    // A stored 0 means no limit, so it shows as an empty edit; ReadCommFrame maps an empty edit
    // back to 0.
    return value == 0 ? std::string() : FormatGeneral(value, decimalSeparator);
}

CommFrameError Failure(std::optional<CommField> focus, const std::string& message) {
    return CommFrameError{focus, message};
}

}  // namespace

const std::vector<std::string>& BuiltInCommissionNames() {
    // Built on the first call; every call returns a reference to the same vector.
    static const std::vector<std::string> names = {
        "Комиссия за рассмотрение кредитной заявки",
        "Комиссия за оформление кредитного договора",
        "Комиссия за выдачу и сопровождение кредита",
        "Комиссия за открытие ссудного счета",
        "Комиссия за ведение (обслуживание) ссудного счета",
        "Комиссии за выпуск банковской карты",
        "Комиссии за годовое обслуживание банковской карты",
        "Комиссия за перевод средств в счет погашения кредита",
        "Комиссия за расчетное и операционное обслуживание",
        "Страхование жизни",
        "Страхование недвижимости (имущества)",
        "Автострахование (КАСКО)",
    };
    return names;
}

// Sets every field explicitly, including those whose member defaults differ: paymentPeriodIndex
// becomes 0 here although the struct default is 1.
CommFrameState ResetCommFrame(std::string_view firstOfferedName) {
    CommFrameState state;
    state.nameText = std::string(firstOfferedName);
    state.paymentPeriodIndex = 0;
    state.paymentBindIndex = 0;
    state.shortLastPeriod = false;
    state.addToCreditSize = false;
    state.absValueChecked = true;
    state.relValueChecked = false;
    state.absValueText = "0";
    state.relBaseValueIndex = 0;
    state.relValueText = "0";
    state.relMinValueText.clear();
    state.relMaxValueText.clear();
    return state;
}

CommFrameEnabling ApplyCommFrameRules(CommFrameState& state) {
    CommFrameEnabling enabling;
    // A short last period exists only for periods of several months.
    enabling.shortLastPeriod = state.paymentPeriodIndex >= 2 && state.paymentPeriodIndex <= 4;
    // Clearing the tick, not just disabling the box, keeps a hidden true from being read back by
    // ReadCommFrame.
    if (!enabling.shortLastPeriod) state.shortLastPeriod = false;
    // Only a charge due when the loan starts can be financed.
    enabling.addToCreditSize = state.paymentBindIndex == 0;
    // Any binding other than position 0 likewise drops an earlier tick.
    if (!enabling.addToCreditSize) state.addToCreditSize = false;
    enabling.absValue = state.absValueChecked;
    // Enabling follows absValueChecked alone; relValueChecked is consulted only by ReadCommFrame.
    enabling.relValue = !state.absValueChecked;
    enabling.relBaseValue = enabling.relValue;
    // The loan amount is fixed before the schedule exists, so a financed percentage fee can
    // only be a share of the purchase price.
    if (!state.absValueChecked && state.addToCreditSize) {
        // Overwrites the user's base and disables the list; unticking add-to-loan later re-enables
        // the list but leaves the price selected.
        state.relBaseValueIndex = kPurchasePriceBase;
        enabling.relBaseValue = false;
    }
    return enabling;
}

CommFrameEnabling ShowCommissionInFrame(CommFrameState& state, const TCommission& fee,
                                        std::string_view decimalSeparator) {
    // Common fields are copied whatever the kind; a code outside its list becomes -1, which
    // ReadCommFrame later refuses.
    state.nameText = fee.Name;
    state.paymentPeriodIndex = ListIndex(fee.PaymentPeriod, kFeePeriodCount);
    state.paymentBindIndex = ListIndex(fee.PaymentBind, kFeeBindingCount);
    state.shortLastPeriod = fee.ShortLastPeriod;
    state.addToCreditSize = fee.AddToCreditSize;
    // Only the chosen kind's edits are rewritten; the other kind's texts stay as they were before
    // this call.
    if (IsPercentage(fee)) {
        state.absValueChecked = false;
        state.relValueChecked = true;
        state.relBaseValueIndex = ListIndex(fee.RelBaseValue, kFeeBaseCount);
        state.relValueText = FormatGeneral(fee.RelValue, decimalSeparator);
        state.relMinValueText = LimitText(fee.RelMinValue, decimalSeparator);
        state.relMaxValueText = LimitText(fee.RelMaxValue, decimalSeparator);
    } else {
        state.absValueChecked = true;
        state.relValueChecked = false;
        state.absValueText = FormatGeneral(fee.AbsValue, decimalSeparator);
    }
    // Running the rules last means, e.g., a stored financed percentage fee with another base is
    // shown with the base forced to the purchase price.
    return ApplyCommFrameRules(state);
}

std::optional<CommFrameError> ReadCommFrame(const CommFrameState& state, const TrStrings& strings,
                                            std::string_view decimalSeparator, TCommission& fee) {
    // Works on a copy so that a failure part-way leaves `fee` untouched; the copy also supplies
    // every field the frame does not read.
    TCommission read = fee;
    // Only an empty name fails; the name is not trimmed, so a name of blanks passes.
    if (state.nameText.empty()) return Failure(CommField::Name, strings.TrStrCommissionError1);
    read.Name = state.nameText;
    if (ListIndex(state.paymentPeriodIndex, kFeePeriodCount) < 0)
        return Failure(CommField::PaymentPeriod, strings.TrStrCommissionError2);
    read.PaymentPeriod = state.paymentPeriodIndex;
    if (ListIndex(state.paymentBindIndex, kFeeBindingCount) < 0)
        return Failure(CommField::PaymentBind, strings.TrStrCommissionError3);
    read.PaymentBind = state.paymentBindIndex;
    read.ShortLastPeriod = state.shortLastPeriod;
    read.AddToCreditSize = state.addToCreditSize;
    // Both radios checked or both clear is inconsistent; no single control is focused for it.
    if (state.absValueChecked == state.relValueChecked)
        return Failure(std::nullopt, strings.TrStrCommissionError4);

    if (state.absValueChecked) {
        read.ValueType = kFeeFixedAmount;
        const auto amount = AmountIn(state.absValueText, decimalSeparator);
        if (!amount) return Failure(CommField::AbsValue, strings.TrStrCommissionError5);
        read.AbsValue = *amount;
    } else {
        read.ValueType = kFeePercentage;
        if (ListIndex(state.relBaseValueIndex, kFeeBaseCount) < 0)
            return Failure(std::nullopt, strings.TrStrCommissionError6);
        read.RelBaseValue = state.relBaseValueIndex;
        // Rounded to hundredths like the amounts, so that the fee charged is the one the
        // reports show and the file keeps.
        const auto percent = AmountIn(state.relValueText, decimalSeparator);
        if (!percent) return Failure(CommField::RelValue, strings.TrStrCommissionError7);
        read.RelValue = *percent;
        // Limits reset to 0 first, so a blank edit means no limit rather than keeping the fee's
        // old limit.
        read.RelMinValue = 0;
        // Blank-only text counts as empty; any other text must be a valid non-negative amount.
        if (!TrimBlanks(state.relMinValueText).empty()) {
            const auto minimum = AmountIn(state.relMinValueText, decimalSeparator);
            if (!minimum) return Failure(CommField::RelMinValue, strings.TrStrCommissionError8);
            read.RelMinValue = *minimum;
        }
        read.RelMaxValue = 0;
        if (!TrimBlanks(state.relMaxValueText).empty()) {
            const auto maximum = AmountIn(state.relMaxValueText, decimalSeparator);
            if (!maximum) return Failure(CommField::RelMaxValue, strings.TrStrCommissionError9);
            read.RelMaxValue = *maximum;
        }
        // Order is checked only when both limits are set; e.g. minimum 50 with maximum 20 fails,
        // while minimum 50 with an empty maximum passes.
        if (read.RelMinValue > 0 && read.RelMaxValue > 0 && read.RelMaxValue < read.RelMinValue)
            return Failure(CommField::RelMinValue, strings.TrStrCommissionError10);
    }
    // Committed only after every check has passed.
    fee = std::move(read);
    return std::nullopt;
}

void StepCommField(CommFrameState& state, CommField field, bool up,
                   std::string_view decimalSeparator) {
    // Steps start from the parsed number without rounding; empty or unparseable text counts as 0.
    const auto number = [&](const std::string& text) { return NumberIn(text, decimalSeparator); };
    const double sign = up ? 1 : -1;
    switch (field) {
        case CommField::AbsValue: {
            double result = number(state.absValueText).value_or(0) + sign * 1;
            // Anything below 0.1 clamps to 0, so 0.5 stepped down gives 0 rather than -0.5, while
            // 0.05 stepped up gives 1.05.
            if (result < 0.1) result = 0;
            state.absValueText = FormatGeneral(result, decimalSeparator);
            break;
        }
        case CommField::RelValue: {
            double result = number(state.relValueText).value_or(0) + sign * 0.1;
            // Percent steps are 0.1; a result below 0.001 becomes 0, so 0.05 stepped down gives 0.
            if (result < 0.001) result = 0;
            state.relValueText = FormatGeneral(result, decimalSeparator);
            break;
        }
        case CommField::RelMinValue: {
            double result = number(state.relMinValueText).value_or(0) + sign * 1;
            if (result < 0) result = 0;
            // A minimum stepped down to 0 shows as an empty edit, meaning no minimum.
            state.relMinValueText = LimitText(result, decimalSeparator);
            // Raising the minimum above the maximum raises the maximum with it.
            const auto maximum = number(state.relMaxValueText);
            // Only a parseable maximum is pulled up, and an empty one stays empty; e.g. minimum
            // 10, maximum 10, step the minimum up: both become 11.
            if (maximum && *maximum < result) state.relMaxValueText = state.relMinValueText;
            break;
        }
        case CommField::RelMaxValue: {
            // An empty maximum starts from the minimum, so the first step up gives a sound pair.
            double start = 0;
            if (const auto own = number(state.relMaxValueText))
                start = *own;
            else if (const auto minimum = number(state.relMinValueText))
                start = *minimum;
            // E.g. an empty maximum with minimum 5 stepped down gives maximum 4, and the check
            // below lowers the minimum to 4 as well.
            double result = start + sign * 1;
            if (result < 0) result = 0;
            state.relMaxValueText = LimitText(result, decimalSeparator);
            const auto minimum = number(state.relMinValueText);
            if (minimum && *minimum > result) state.relMinValueText = state.relMaxValueText;
            break;
        }
        // The name, the lists and the base have no steps.
        default:
            break;
    }
}

std::string CommissionMoneyLabel(std::string_view caption, std::string_view currencySuffix) {
    caption = TrimBlanks(caption);
    // Only one trailing colon is removed; e.g. "Amount:" with suffix " (USD)" gives "Amount
    // (USD):".
    if (!caption.empty() && caption.back() == ':') caption.remove_suffix(1);
    return std::string(caption) + std::string(currencySuffix) + ":";
}

TCommission NewCommission(const TrStrings& strings, int rowsBefore) {
    TCommission fee;
    // With rowsBefore 2 the name ends in 3; the number is not checked against existing names, so
    // it can repeat.
    fee.Name = strings.TrStrCommission + " " + std::to_string(rowsBefore + 1);
    // The remaining fields keep TCommission's defaults.
    fee.PaymentPeriod = kFeeMonthly;
    return fee;
}

void CommissionEditList::Clear() {
    fees_.clear();
    selected_ = -1;
}

int CommissionEditList::Append(const TCommission& fee) {
    fees_.push_back(fee);
    // The selection is left as it was, so the new row is not selected.
    return Count() - 1;
}

void CommissionEditList::Store(int row, const TCommission& fee) {
    // at() throws std::out_of_range for a bad row instead of writing outside the list.
    fees_.at(row) = fee;
}

void CommissionEditList::Select(int row) {
    // Any position outside the list, not only -1, clears the selection.
    selected_ = row >= 0 && row < Count() ? row : -1;
}

bool CommissionEditList::DeleteSelected() {
    if (selected_ < 0) return false;
    fees_.erase(fees_.begin() + selected_);
    // E.g. three rows with row 2 selected: after the erase Count is 2, so row 1 is selected;
    // deleting the only row leaves -1.
    if (selected_ >= Count()) selected_ = Count() - 1;
    return true;
}

bool CommissionEditList::MoveSelectedUp() {
    // Fails for row 0 and for no selection (-1).
    if (selected_ <= 0) return false;
    std::swap(fees_[selected_], fees_[selected_ - 1]);
    --selected_;
    return true;
}

bool CommissionEditList::MoveSelectedDown() {
    // The last row cannot move down.
    if (selected_ < 0 || selected_ + 1 >= Count()) return false;
    std::swap(fees_[selected_], fees_[selected_ + 1]);
    ++selected_;
    return true;
}

CommEditButtons CommissionEditList::Buttons() const {
    CommEditButtons buttons;
    // Add stays on until the list holds exactly kMaxFees rows.
    buttons.add = fees_.size() < kMaxFees;
    buttons.list = Count() > 0;
    // Without a selection the frame, delete and move buttons stay off even when rows exist.
    if (selected_ >= 0) {
        buttons.frame = true;
        buttons.del = true;
        buttons.up = selected_ > 0;
        buttons.down = selected_ + 1 < Count();
    }
    return buttons;
}

}  // namespace vantrel
