/*
 * Holds the loan window's inputs as typed text and turns them into the shared CalculationState.
 * ReadLoanInputs parses and checks the fields in a fixed order, writes them to state_.inputs, and
 * rewrites any text whose value it rounded. The down-payment and term mode switches read the
 * inputs first; every switch then refills the affected field from the state in the new unit. Spin
 * steps a field's text without a full read. The captions follow the current modes, and the
 * currency names are rebuilt lazily after the language changes.
 */
#include "session/LoanForm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/AsciiText.h"
#include "engine/AnnuitySolver.h"
#include "engine/CalculationError.h"
#include "engine/LoanAmounts.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "session/CalculationMessages.h"
#include "session/LoanSession.h"

namespace vantrel {

// openDate starts at `today`, and the currency list starts with the built-in names until
// NameCurrenciesIn asks for another language.
LoanForm::LoanForm(Date today, CalculationState& state, const TrStrings& strings,
                   const DocumentFormatSettings& display)
    : openDate(today),
      state_(state),
      strings_(strings),
      display_(display),
      currencies_(BuiltInCurrencyList()) {}

// Besides the fields, the currency list, its language and the pending flag move over, so a rename
// still pending in `other` happens on the next request here.
void LoanForm::TakeOverFrom(LoanForm&& other) {
    SetFields(other.fields());
    currencies_ = std::move(other.currencies_);
    currencyLanguage_ = std::move(other.currencyLanguage_);
    currencyNamesPending_ = other.currencyNamesPending_;
}

LoanForm::Fields LoanForm::fields() const {
    // This snapshot is what LoanFiles compares for its modified flag; the modes are added there,
    // and the currency list is not part of it.
    return Fields{baseValueText, relativeNumberText, maturityText, rateText,
                  currencyIndex, repaymentTypeIndex, openDate};
}

void LoanForm::SetFields(const Fields& f) {
    baseValueText = f.baseValueText;
    relativeNumberText = f.relativeNumberText;
    maturityText = f.maturityText;
    rateText = f.rateText;
    currencyIndex = f.currencyIndex;
    repaymentTypeIndex = f.repaymentTypeIndex;
    openDate = f.openDate;
}

std::string LoanForm::Formatted(double value) const {
    return FormatGeneral(value, display_.decimalSeparator);
}

// The text is rewritten only when rounding changed the value, so "16.0" stays as typed.
void LoanForm::RewriteIfRounded(std::string& text, double typed, double rounded) const {
    if (rounded != typed) text = Formatted(rounded);
}

void LoanForm::ReadLoanInputs() {
    LoanInputs& in = state_.inputs;
    const std::string& separator = display_.decimalSeparator;
    const bool percent = state_.modes.initial == InitialMode::PercentInput;

    // A number that rounds out of the double range is as unreadable as a misspelt one.
    const auto readMoney = [&](std::string& text, bool mustBePositive) -> std::optional<double> {
        const std::optional<double> typed = ParseDecimal(text, separator);
        // !(x > 0) also refuses NaN; the sign is tested on the value as typed, before rounding.
        if (!typed || (mustBePositive && !(*typed > 0))) return std::nullopt;
        const double rounded = RoundMoney(*typed);
        // A finite typed value can still round to infinity near the double limit, and that counts
        // as unreadable.
        if (!std::isfinite(rounded)) return std::nullopt;
        RewriteIfRounded(text, *typed, rounded);
        return rounded;
    };

    // 1. Down payment: no range check, negative values are accepted.
    const std::optional<double> downPayment = readMoney(relativeNumberText, false);
    if (!downPayment) {
        throw ValidationError(InputField::RelativeNumber,
                              percent ? strings_.TrStrInitialInstalmentRelValueError
                                      : strings_.TrStrInitialInstalmentAbsValueError);
    }
    // Only one of the two down-payment inputs is set, and a percentage is stored as a fraction: 20
    // typed gives 0.2.
    in.EnteredRelativeNumber = percent ? *downPayment / 100 : 0;
    in.EnteredInitialValue = percent ? 0 : *downPayment;

    // 2. Term, kept in months; a number of years whose months do not fit is unreadable.
    const std::optional<int32_t> term = ParseInteger(TrimBlanks(maturityText));
    // In years mode, 3 typed gives 36 months. The product is formed in 64 bits, so a huge year
    // count is caught by the check below instead of wrapping.
    const int64_t months =
        term ? int64_t{*term} * (state_.modes.time == TimeMode::YearsInput ? 12 : 1) : 0;
    // The limit applies to the months, not to the typed number: 200000000 years is 2.4 billion
    // months and is refused.
    if (!term || *term < 1 || months > std::numeric_limits<int32_t>::max()) {
        throw ValidationError(InputField::MaturityOfLoan, strings_.TrStrMaturityOfLoanValueError);
    }
    in.MaturityOfLoan = static_cast<int32_t>(months);

    // 3. Rate: above 0 as typed, then rounded (0.004 passes and becomes 0).
    const std::optional<double> rate = readMoney(rateText, true);
    if (!rate) {
        throw ValidationError(InputField::LoanInterestRate,
                              strings_.TrStrLoanInterestRateValueError);
    }
    // Percent to fraction: 5.5 typed gives 0.055.
    in.LoanInterestRate = *rate / 100;

    // 4. Start date, no later than the last day from which every payment has a date.
    openDate = std::min(openDate, LatestStartDate());
    in.CreditDate = openDate;

    // 5. Repayment type.
    if (repaymentTypeIndex < kAnnuity || repaymentTypeIndex > kInterestOnly) {
        throw ValidationError(InputField::LoanDisbursementMode,
                              strings_.TrStrLoanDisbursementModeValueError);
    }
    in.LoanDisbursementMode = static_cast<uint8_t>(repaymentTypeIndex);

    // 6. Price, or the wished payment from which the price is solved.
    if (in.LoanDisbursementMode == kAnnuity && state_.modes.value == ValueMode::AnnuityValueInput) {
        const std::optional<double> payment = readMoney(baseValueText, true);
        if (!payment) {
            throw ValidationError(InputField::BaseValue, strings_.TrStrAnnuityPaymentSizeError);
        }
        in.AnnuityPayment = *payment;
        try {
            // A solver fault becomes a ValidationError without a field, in the user's words. On
            // this path DeriveLoanAmounts is not called.
            SolveFromAnnuity(state_).ApplyTo(in);
        } catch (const CalculationError& fault) {
            throw ValidationError(std::nullopt, CalculationMessage(fault, state_.modes, strings_));
        }
        return;
    }
    const std::optional<double> price = readMoney(baseValueText, true);
    if (!price) throw ValidationError(InputField::BaseValue, strings_.TrStrBaseValueError);
    in.BaseValue = *price;
    // DeriveLoanAmounts works on the whole state, so it runs only after every input above is
    // stored.
    DeriveLoanAmounts(state_);
}

// --- Modes -----------------------------------------------------------------------------------

void LoanForm::ApplyRepaymentType(int index) {
    // Choosing a type always resets the value mode to price input, whatever the type.
    repaymentTypeIndex = index;
    SetValueMode(ValueMode::BaseValueInput);
}

void LoanForm::ChangeRepaymentType(int index) {
    // The field is refilled from the price as last read, so a payment typed in annuity mode is
    // replaced by the price it solved to.
    baseValueText = Formatted(state_.inputs.BaseValue);
    ApplyRepaymentType(index);
}

void LoanForm::ReturnToPriceInput() {
    // Only in payment mode does the field hold a payment; in price mode the typed price text is
    // kept.
    if (state_.modes.value == ValueMode::AnnuityValueInput) {
        baseValueText = Formatted(state_.inputs.BaseValue);
    }
    ApplyRepaymentType(repaymentTypeIndex);
}

std::string LoanForm::RepaymentTypeHint() const {
    switch (repaymentTypeIndex) {
        case kAnnuity:
            return strings_.TrStrAnnuityModeName;
        case kDifferentiated:
            return strings_.TrStrVariedModeName;
        case kLumpSum:
            return strings_.TrStrByTheFixedDateModeName;
        case kInterestOnly:
            return strings_.TrStrProcentOnlyModeName;
        default:
            return {};
    }
}

bool LoanForm::SwitchToAnnuityValueInput() {
    // Nothing changes and false is returned when the value buttons are hidden or payment mode is
    // already on.
    if (!ValueButtonsVisible() || state_.modes.value == ValueMode::AnnuityValueInput) return false;
    SetValueMode(ValueMode::AnnuityValueInput);
    // The payment shown is the one from the last read; this switch reads nothing itself.
    baseValueText = Formatted(state_.inputs.AnnuityPayment);
    return true;
}

bool LoanForm::SwitchToBaseValueInput() {
    if (state_.modes.value == ValueMode::BaseValueInput) return false;
    SetValueMode(ValueMode::BaseValueInput);
    baseValueText = Formatted(state_.inputs.BaseValue);
    return true;
}

bool LoanForm::SwitchToPercentInput() {
    if (state_.modes.initial == InitialMode::PercentInput) return false;
    // Reading first puts the current amount in the state; a field that does not read throws, and
    // the mode stays as it was.
    ReadLoanInputs();
    SetInitialMode(InitialMode::PercentInput);
    // Scaling by 100 is the inverse of the division on reading, so the field shows a percent.
    relativeNumberText = Formatted(state_.inputs.RelativeNumber * 100);
    return true;
}

bool LoanForm::SwitchToAmountInput() {
    if (state_.modes.initial == InitialMode::AmountInput) return false;
    ReadLoanInputs();
    SetInitialMode(InitialMode::AmountInput);
    relativeNumberText = Formatted(state_.inputs.InitialValue);
    return true;
}

bool LoanForm::SwitchToYearsInput() {
    if (state_.modes.time == TimeMode::YearsInput) return false;
    ReadLoanInputs();
    SetTimeMode(TimeMode::YearsInput);
    // Whole years, rounded up; 64-bit so that the largest month count cannot overflow.
    const int64_t years = (int64_t{state_.inputs.MaturityOfLoan} + 11) / 12;
    maturityText = std::to_string(years);
    return true;
}

bool LoanForm::SwitchToMonthsInput() {
    if (state_.modes.time == TimeMode::MonthsInput) return false;
    ReadLoanInputs();
    SetTimeMode(TimeMode::MonthsInput);
    maturityText = std::to_string(state_.inputs.MaturityOfLoan);
    return true;
}

// --- Spin buttons ----------------------------------------------------------------------------

double LoanForm::SpinStep(InputField field) const {
    switch (field) {
        case InputField::BaseValue:
            // The annuity test uses the repayment type as last read into the state, not the
            // selected index. A payment steps by 100 and a price by 1000.
            return state_.inputs.LoanDisbursementMode == kAnnuity &&
                           state_.modes.value == ValueMode::AnnuityValueInput
                       ? 100
                       : 1000;
        case InputField::RelativeNumber:
            // A percentage steps by 1 and an amount by 1000.
            return state_.modes.initial == InitialMode::PercentInput ? 1 : 1000;
        case InputField::MaturityOfLoan:
            return 1;
        case InputField::LoanInterestRate:
            return 0.1;
        case InputField::LoanDisbursementMode:
            return 0;
    }
    return 0;
}

bool LoanForm::Spin(InputField field, bool up) {
    const std::string& separator = display_.decimalSeparator;
    const double step = up ? SpinStep(field) : -SpinStep(field);
    // Reads a decimal field, steps it and keeps it at `floor` or above; a result not above
    // `floor` (a price or down payment) becomes the floor itself.
    const auto spinDecimal = [&](std::string& text, double floor, bool floorInclusive) {
        const std::optional<double> typed = ParseDecimal(text, separator);
        // An unreadable or infinite text counts as 0 before the step, so spinning up an empty
        // price gives 1000.
        double value = (typed && std::isfinite(*typed) ? *typed : 0) + step;
        // The rate floor is inclusive: 0.15 spun down gives about 0.05, which becomes 0.1. A down
        // payment spun below 0 becomes 0, even though typing a negative one is allowed.
        if (floorInclusive ? !(value > floor) : !(value >= floor)) value = floor;
        text = FormatGeneral(value, separator);
    };
    switch (field) {
        case InputField::BaseValue:
            spinDecimal(baseValueText, 0, true);
            break;
        case InputField::RelativeNumber:
            spinDecimal(relativeNumberText, 0, true);
            break;
        case InputField::LoanInterestRate:
            spinDecimal(rateText, 0.1, false);
            break;
        case InputField::MaturityOfLoan: {
            const std::optional<int32_t> typed = ParseInteger(TrimBlanks(maturityText));
            // 64-bit so that a step beyond the largest term cannot overflow.
            int64_t value = int64_t{typed.value_or(1)} + (up ? 1 : -1);
            value = std::clamp<int64_t>(value, 1, std::numeric_limits<int32_t>::max());
            maturityText = std::to_string(value);
            break;
        }
        case InputField::LoanDisbursementMode:
            // The repayment type is not spun, and false tells the caller that nothing changed.
            return false;
    }
    return true;
}

// --- Captions and currency ------------------------------------------------------------------

std::string LoanForm::BaseValueCaption() const {
    const std::string& label = state_.modes.value == ValueMode::AnnuityValueInput
                                   ? strings_.TrStrAnnuityPaymentSizeCaption
                                   : strings_.TrStrBaseValueCaption;
    return label + CurrencySuffix() + ":";
}

std::string LoanForm::RelativeNumberCaption() const {
    // Because + binds tighter than ?:, only the amount caption gets the currency suffix and the
    // colon; the percent caption is used as it stands.
    return state_.modes.initial == InitialMode::PercentInput
               ? strings_.TrStrInitialInstalmentRelCaption
               : strings_.TrStrInitialInstalmentAbsCaption + CurrencySuffix() + ":";
}

std::string LoanForm::MaturityCaption() const {
    return state_.modes.time == TimeMode::MonthsInput ? strings_.TrStrTimeInputX1Caption
                                                      : strings_.TrStrTimeInputX12Caption;
}

std::string LoanForm::CurrencyCode() const {
    // The code needs no translated names, so it reads currencies_ directly and leaves a pending
    // rename undone.
    if (currencyIndex < 0 || currencyIndex >= static_cast<int>(currencies_.size())) return {};
    return currencies_[currencyIndex].code;
}

const std::vector<Currency>& LoanForm::currencies() const {
    if (currencyNamesPending_) {
        // The names are rebuilt here, on the first request after NameCurrenciesIn. This const
        // method assigns the list and the flag, so both are mutable members.
        currencies_ = CurrencyList(currencyLanguage_);
        currencyNamesPending_ = false;
    }
    return currencies_;
}

std::string LoanForm::CurrencyName() const {
    // The index is checked against the list as it stands; currencies() may then rebuild the list
    // before the name is taken.
    if (currencyIndex < 0 || currencyIndex >= static_cast<int>(currencies_.size())) return {};
    return currencies()[currencyIndex].name;
}

std::string LoanForm::CurrencySuffix() const {
    return vantrel::CurrencySuffix(CurrencyCode());
}

bool LoanForm::SelectCurrency(const std::string& code) {
    for (size_t i = 0; i < currencies_.size(); ++i) {
        // Codes match regardless of ASCII case, so "eur" selects "EUR". An unknown code returns
        // false and leaves currencyIndex as it was.
        if (EqualsIgnoringAsciiCase(currencies_[i].code, code)) {
            currencyIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void LoanForm::NameCurrenciesIn(const std::string& languageCode) {
    // The selection is carried over by code: the code is taken before the switch, and its place is
    // then looked up again, giving -1 when no currency has that code.
    const std::string currency = CurrencyCode();
    currencyLanguage_ = languageCode;
    currencyNamesPending_ = true;
    currencyIndex = -1;
    for (size_t i = 0; i < currencies_.size(); ++i) {
        if (currencies_[i].code == currency) currencyIndex = static_cast<int>(i);
    }
}

}  // namespace vantrel
