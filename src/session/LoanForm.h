#pragma once

#include <string>
#include <vector>

#include "documents/DocumentFormat.h"
#include "localization/Currencies.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"
#include "session/ValidationError.h"

namespace vantrel {

// The loan form: the fields as typed, the selections and the input modes, what is shown beside
// them (captions, the repayment type's hint, the currencies, the spin steps), and reading them
// into the loan inputs. It calculates nothing: a change that needs a new calculation says so and
// the session runs it.
class LoanForm {
  public:
    // The form reads into `state` (its inputs and modes) with the messages of `strings` and the
    // decimal separator of `display`; all three belong to the session and outlive the form.
    LoanForm(Date today, CalculationState& state, const TrStrings& strings,
             const DocumentFormatSettings& display);
    LoanForm(const LoanForm&) = delete;
    LoanForm& operator=(const LoanForm&) = delete;
    // Takes the fields and currencies of the form of a session moved into this one.
    void TakeOverFrom(LoanForm&& other);

    // --- Field texts and selections, as the window shows them -------------------------------
    std::string baseValueText = "8000";    // price, or the wished payment in annuity-value input
    std::string relativeNumberText = "0";  // down payment: percent or amount
    std::string maturityText = "12";       // term: months or years
    std::string rateText = "16";           // annual rate in percent
    int currencyIndex = 0;                 // index into currencies(); -1 = none selected
    int repaymentTypeIndex = kAnnuity;     // -1 = none selected
    Date openDate;

    // The texts and selections above, as a value: what a change that fails puts back.
    struct Fields {
        std::string baseValueText, relativeNumberText, maturityText, rateText;
        int currencyIndex = 0;
        int repaymentTypeIndex = 0;
        Date openDate;

        bool operator==(const Fields&) const = default;
    };
    Fields fields() const;
    void SetFields(const Fields& fields);

    // Parses, rounds and validates the fields in their fixed order into the loan inputs,
    // rewriting a field whose value rounding changed. Throws ValidationError naming the field.
    void ReadLoanInputs();

    // --- Modes ------------------------------------------------------------------------------
    const InputModes& modes() const { return state_.modes; }
    void SetValueMode(ValueMode mode) { state_.modes.value = mode; }
    void SetInitialMode(InitialMode mode) { state_.modes.initial = mode; }
    void SetTimeMode(TimeMode mode) { state_.modes.time = mode; }
    // Selects a repayment type and returns to price input (annuity-value input exists only
    // for annuities).
    void ApplyRepaymentType(int index);
    // Shows the last price read in its field, then selects the repayment type.
    void ChangeRepaymentType(int index);
    // Returns to price input showing the solved price, rather than reading the typed payment
    // as a price; the selected repayment type stays.
    void ReturnToPriceInput();
    bool ValueButtonsVisible() const { return repaymentTypeIndex == kAnnuity; }
    std::string RepaymentTypeHint() const;

    // The mode switches: each rewrites its field in the new mode from the loan as last read
    // (reading the fields first where the text depends on them, which throws ValidationError).
    // False, with nothing changed, when the mode is already chosen (or, for the value switch,
    // not offered); true when the loan must be calculated again.
    bool SwitchToBaseValueInput();
    bool SwitchToAnnuityValueInput();
    bool SwitchToPercentInput();
    bool SwitchToAmountInput();
    bool SwitchToMonthsInput();
    bool SwitchToYearsInput();

    // --- Spin buttons -----------------------------------------------------------------------
    // One click of the spin beside a text field: reads the field (an unreadable text starts
    // from 0, or 1 for the term), steps it up or down, bounds it and writes it back. The
    // repayment type is not spun: false then, and nothing changed.
    bool Spin(InputField field, bool up);
    // The step of a spin in the current modes; the price steps by 100 only while an annuity
    // payment is typed for an annuity loan.
    double SpinStep(InputField field) const;

    // --- Captions ---------------------------------------------------------------------------
    std::string BaseValueCaption() const;
    std::string RelativeNumberCaption() const;
    std::string MaturityCaption() const;

    // --- Currency ---------------------------------------------------------------------------
    // The currencies with their names in the current language.
    const std::vector<Currency>& currencies() const;
    std::string CurrencyCode() const;
    std::string CurrencyName() const;
    std::string CurrencySuffix() const;
    // Selects the first currency whose code equals `code` ignoring case; false if none does.
    bool SelectCurrency(const std::string& code);
    // The names of the currencies are now those of `languageCode`; the selection stays.
    void NameCurrenciesIn(const std::string& languageCode);

  private:
    void RewriteIfRounded(std::string& text, double typed, double rounded) const;
    std::string Formatted(double value) const;

    CalculationState& state_;
    const TrStrings& strings_;
    const DocumentFormatSettings& display_;
    // The names are read from the language's window table when first asked for; the codes and
    // their order are the same in every language, so the codes here are always right.
    mutable std::vector<Currency> currencies_;
    std::string currencyLanguage_;
    mutable bool currencyNamesPending_ = false;
};

}  // namespace vantrel
