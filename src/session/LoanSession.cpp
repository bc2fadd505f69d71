#include "session/LoanSession.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "base/AsciiText.h"
#include "engine/AnnuitySolver.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/LoanAmounts.h"
#include "localization/Translation.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "session/CalculationMessages.h"

namespace vantrel {

Date LatestStartDate() {
    constexpr int kLastYear = 9999;
    constexpr int kLongestTermYears = kMaxLoanMonths / 12;  // the longest term and variant
    return MakeDate(kLastYear - kLongestTermYears, 12, 31);
}

LoanSession::LoanSession(Date today, DocumentFormatSettings displaySettings)
    : openDate(today), display(std::move(displaySettings)), currencies_(BuiltInCurrencyList()) {}

void LoanSession::RewriteIfRounded(std::string& text, double typed, double rounded) const {
    if (rounded != typed) text = FormatGeneral(rounded, display.decimalSeparator);
}

void LoanSession::ReadLoanInputs() {
    LoanInputs& in = state_.inputs;
    const std::string& separator = display.decimalSeparator;
    const bool percent = state_.modes.initial == InitialMode::PercentInput;

    // A number that rounds out of the double range is as unreadable as a misspelt one.
    const auto readMoney = [&](std::string& text, bool mustBePositive) -> std::optional<double> {
        const std::optional<double> typed = ParseDecimal(text, separator);
        if (!typed || (mustBePositive && !(*typed > 0))) return std::nullopt;
        const double rounded = RoundMoney(*typed);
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
    in.EnteredRelativeNumber = percent ? *downPayment / 100 : 0;
    in.EnteredInitialValue = percent ? 0 : *downPayment;

    // 2. Term, kept in months; a number of years whose months do not fit is unreadable.
    const std::optional<int32_t> term = ParseInteger(TrimBlanks(maturityText));
    const int64_t months =
        term ? int64_t{*term} * (state_.modes.time == TimeMode::YearsInput ? 12 : 1) : 0;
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
            SolveFromAnnuity(state_).ApplyTo(in);
        } catch (const CalculationError& fault) {
            throw ValidationError(std::nullopt, CalculationMessage(fault, state_.modes, strings_));
        }
        return;
    }
    const std::optional<double> price = readMoney(baseValueText, true);
    if (!price) throw ValidationError(InputField::BaseValue, strings_.TrStrBaseValueError);
    in.BaseValue = *price;
    DeriveLoanAmounts(state_);
}

void LoanSession::Recalculate() {
    ReadLoanInputs();
    errorText_.clear();
    try {
        CalculateInto(state_, state_);
    } catch (const CalculationError& failure) {
        errorText_ = CalculationMessage(failure, state_.modes, strings_);
        if (errorText_.empty()) errorText_ = "Calculation error.";
    }
}

void LoanSession::ApplyRepaymentType(int index) {
    repaymentTypeIndex = index;
    SetValueMode(ValueMode::BaseValueInput);
}

void LoanSession::ChangeRepaymentType(int index) {
    baseValueText = FormatGeneral(state_.inputs.BaseValue, display.decimalSeparator);
    ApplyRepaymentType(index);
    Recalculate();
}

std::string LoanSession::RepaymentTypeHint() const {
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

void LoanSession::SwitchToAnnuityValueInput() {
    if (!errorText_.empty() || !ValueButtonsVisible() ||
        state_.modes.value == ValueMode::AnnuityValueInput) {
        return;
    }
    SetValueMode(ValueMode::AnnuityValueInput);
    baseValueText = FormatGeneral(state_.inputs.AnnuityPayment, display.decimalSeparator);
    Recalculate();
}

void LoanSession::SwitchToBaseValueInput() {
    if (!errorText_.empty() || state_.modes.value == ValueMode::BaseValueInput) return;
    SetValueMode(ValueMode::BaseValueInput);
    baseValueText = FormatGeneral(state_.inputs.BaseValue, display.decimalSeparator);
    Recalculate();
}

void LoanSession::SwitchToPercentInput() {
    if (!errorText_.empty() || state_.modes.initial == InitialMode::PercentInput) return;
    ReadLoanInputs();
    SetInitialMode(InitialMode::PercentInput);
    relativeNumberText =
        FormatGeneral(state_.inputs.RelativeNumber * 100, display.decimalSeparator);
    Recalculate();
}

void LoanSession::SwitchToAmountInput() {
    if (!errorText_.empty() || state_.modes.initial == InitialMode::AmountInput) return;
    ReadLoanInputs();
    SetInitialMode(InitialMode::AmountInput);
    relativeNumberText = FormatGeneral(state_.inputs.InitialValue, display.decimalSeparator);
    Recalculate();
}

void LoanSession::SwitchToYearsInput() {
    if (state_.modes.time == TimeMode::YearsInput) return;
    ReadLoanInputs();
    SetTimeMode(TimeMode::YearsInput);
    // Whole years, rounded up; 64-bit so that the largest month count cannot overflow.
    const int64_t years = (int64_t{state_.inputs.MaturityOfLoan} + 11) / 12;
    maturityText = std::to_string(years);
    Recalculate();
}

void LoanSession::SwitchToMonthsInput() {
    if (state_.modes.time == TimeMode::MonthsInput) return;
    ReadLoanInputs();
    SetTimeMode(TimeMode::MonthsInput);
    maturityText = std::to_string(state_.inputs.MaturityOfLoan);
    Recalculate();
}

std::string LoanSession::BaseValueCaption() const {
    const std::string& label = state_.modes.value == ValueMode::AnnuityValueInput
                                   ? strings_.TrStrAnnuityPaymentSizeCaption
                                   : strings_.TrStrBaseValueCaption;
    return label + CurrencySuffix() + ":";
}

std::string LoanSession::RelativeNumberCaption() const {
    return state_.modes.initial == InitialMode::PercentInput
               ? strings_.TrStrInitialInstalmentRelCaption
               : strings_.TrStrInitialInstalmentAbsCaption + CurrencySuffix() + ":";
}

std::string LoanSession::MaturityCaption() const {
    return state_.modes.time == TimeMode::MonthsInput ? strings_.TrStrTimeInputX1Caption
                                                      : strings_.TrStrTimeInputX12Caption;
}

std::string LoanSession::CurrencyCode() const {
    if (currencyIndex < 0 || currencyIndex >= static_cast<int>(currencies_.size())) return {};
    return currencies_[currencyIndex].code;
}

const std::vector<Currency>& LoanSession::currencies() const {
    if (currencyNamesPending_) {
        currencies_ = CurrencyList(languageCode_);
        currencyNamesPending_ = false;
    }
    return currencies_;
}

std::string LoanSession::CurrencyName() const {
    if (currencyIndex < 0 || currencyIndex >= static_cast<int>(currencies_.size())) return {};
    return currencies()[currencyIndex].name;
}

std::string LoanSession::CurrencySuffix() const {
    return vantrel::CurrencySuffix(CurrencyCode());
}

bool LoanSession::SelectCurrency(const std::string& code) {
    for (size_t i = 0; i < currencies_.size(); ++i) {
        if (EqualsIgnoringAsciiCase(currencies_[i].code, code)) {
            currencyIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

void LoanSession::ApplyLanguage(const std::string& code) {
    const int repaymentType = repaymentTypeIndex;
    const std::string currency = CurrencyCode();
    // The switch returns to price input; show the solved price rather than reading the typed
    // payment as a price, as the repayment-type change does.
    if (state_.modes.value == ValueMode::AnnuityValueInput) {
        baseValueText = FormatGeneral(state_.inputs.BaseValue, display.decimalSeparator);
    }
    languageCode_ = ApplyLanguageStrings(code, strings_);
    currencyNamesPending_ = true;
    ApplyRepaymentType(repaymentType);
    currencyIndex = -1;
    for (size_t i = 0; i < currencies_.size(); ++i) {
        if (currencies_[i].code == currency) currencyIndex = static_cast<int>(i);
    }
    Recalculate();
}

DocumentContext LoanSession::Context() const {
    return DocumentContext{strings_, languageCode_, CurrencyCode(), {}};
}

DocumentContext LoanSession::ContextNamingTheCurrency() const {
    DocumentContext context = Context();
    context.currencyName = CurrencyName();
    return context;
}

}  // namespace vantrel
