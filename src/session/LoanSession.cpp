/*
 * Reads the form into the calculation state, runs the calculation and turns its failures into the
 * error text the window shows. The constructor binds every part to this session's state, strings
 * and display settings, so a move copies the values and lets each part take over its contents
 * instead of rebinding. Mode switches and spins go through the form, which reports whether a new
 * calculation is needed. AllOrNothing snapshots the form fields, the state and the error text, so
 * a change that throws leaves those three as they were.
 */
#include "session/LoanSession.h"

#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "engine/RateChangeRules.h"
#include "localization/Translation.h"
#include "session/CalculationMessages.h"

namespace vantrel {

// The longest term in whole years is taken from the last four-digit year, so a loan starting on
// the returned day ends by 31 December 9999.
Date LatestStartDate() {
    constexpr int kLastYear = 9999;
    constexpr int kLongestTermYears = kMaxLoanMonths / 12;  // the longest term and variant
    return MakeDate(kLastYear - kLongestTermYears, 12, 31);
}

LoanSession::LoanSession(Date today, DocumentFormatSettings displaySettings)
    : display(std::move(displaySettings)),
      form_(today, state_, strings_, display),
      files_(*this),
      extras_(state_, strings_, display),
      rates_(state_, strings_, display),
      compared_(strings_, today) {
    files_.MarkUnmodified();  // a new loan has nothing to lose
}

// Delegating to the main constructor binds the parts to this object's own members first; the move
// assignment then copies the contents over.
LoanSession::LoanSession(LoanSession&& other) : LoanSession(other.form_.openDate, other.display) {
    *this = std::move(other);
}

// The session's own values come first, then each part takes over only what it holds, keeping its
// references to this session.
LoanSession& LoanSession::operator=(LoanSession&& other) {
    display = std::move(other.display);
    groupPeriod = other.groupPeriod;
    variantPeriod = other.variantPeriod;
    programPath = std::move(other.programPath);
    state_ = std::move(other.state_);
    strings_ = std::move(other.strings_);
    languageCode_ = std::move(other.languageCode_);
    errorText_ = std::move(other.errorText_);
    rateChangesRefusal_ = std::move(other.rateChangesRefusal_);
    // The parts keep pointing at this session's state; they take over what is theirs.
    form_.TakeOverFrom(std::move(other.form_));
    files_.TakeOverFrom(std::move(other.files_));
    extras_.TakeOverFrom(other.extras_);
    compared_.TakeOverFrom(other.compared_);
    return *this;
}

// The form is read before the old error is cleared, so a ValidationError leaves the previous error
// text and refusal in place.
void LoanSession::Recalculate() {
    form_.ReadLoanInputs();
    errorText_.clear();
    rateChangesRefusal_.reset();
    try {
        CalculateInto(state_, state_);
    } catch (const RateChangesRefused& refused) {
        // The refusal is kept as well as its text, so SetRateChanges can throw it.
        rateChangesRefusal_ = rates_.ErrorOf(refused.problem());
        errorText_ = rateChangesRefusal_->what();
    } catch (const CalculationError& failure) {
        errorText_ = CalculationMessage(failure, state_.modes, strings_);
        if (errorText_.empty()) errorText_ = "Calculation error.";
    }
}

// Only the form fields, the state and the error text are snapshotted and put back; the rethrow
// passes the original exception on.
void LoanSession::AllOrNothing(const std::function<void()>& change) {
    const LoanForm::Fields fields = form_.fields();
    const CalculationState state = state_;
    const std::string errorText = errorText_;
    try {
        change();
    } catch (...) {
        form_.SetFields(fields);
        state_ = state;
        errorText_ = errorText;
        throw;
    }
}

// The value and down-payment switches do nothing after a failed calculation; the term switches
// below have no such check.
void LoanSession::SwitchToBaseValueInput() {
    if (CalculationSucceeded() && form_.SwitchToBaseValueInput()) Recalculate();
}

void LoanSession::SwitchToAnnuityValueInput() {
    if (CalculationSucceeded() && form_.SwitchToAnnuityValueInput()) Recalculate();
}

void LoanSession::SwitchToPercentInput() {
    if (CalculationSucceeded() && form_.SwitchToPercentInput()) Recalculate();
}

void LoanSession::SwitchToAmountInput() {
    if (CalculationSucceeded() && form_.SwitchToAmountInput()) Recalculate();
}

void LoanSession::SwitchToYearsInput() {
    if (form_.SwitchToYearsInput()) Recalculate();
}

void LoanSession::SwitchToMonthsInput() {
    if (form_.SwitchToMonthsInput()) Recalculate();
}

void LoanSession::Spin(InputField field, bool up) {
    if (form_.Spin(field, up)) Recalculate();
}

// Unlike the switches, a repayment-type change always recalculates.
void LoanSession::ChangeRepaymentType(int index) {
    form_.ChangeRepaymentType(index);
    Recalculate();
}

void LoanSession::ApplyLanguage(const std::string& code) {
    // Only the words change: the input modes and the texts as typed stay, so a payment being
    // typed in annuity-value input is still that payment in the new language.
    languageCode_ = ApplyLanguageStrings(code, strings_);
    form_.NameCurrenciesIn(languageCode_);
    Recalculate();
}

void LoanSession::SetRateChanges(RateChangeList list) {
    // Recalculate records a refusal without throwing; throwing it here makes AllOrNothing restore
    // the fields, state and error text.
    AllOrNothing([&] {
        rates_.Set(std::move(list));
        Recalculate();
        if (rateChangesRefusal_) throw RateChangeError(*rateChangesRefusal_);
    });
}

DocumentContext LoanSession::Context() const {
    return DocumentContext{strings_, languageCode_, CurrencyCode(), {}};
}

// Only this context fills currencyName, so the other documents never ask the form for the
// currency's name.
DocumentContext LoanSession::ContextNamingTheCurrency() const {
    DocumentContext context = Context();
    context.currencyName = form_.CurrencyName();
    return context;
}

}  // namespace vantrel
