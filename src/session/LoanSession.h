#pragma once

#include <optional>
#include <string>
#include <vector>

#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "documents/ReportRegistry.h"
#include "documents/ReportTables.h"
#include "engine/EarlyRepayment.h"
#include "localization/Currencies.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"
#include "presentation/SpreadsheetExport.h"
#include "session/ExtraRepaymentForm.h"
#include "session/ValidationError.h"

namespace vantrel {

// Everything the main window holds, without the window: the field texts as typed, the input
// modes, the fee list, the results, the error text, the language and the view settings.
// The window binds its widgets to this model; the report tool drives it directly.
class LoanSession {
  public:
    // `today` is the start date; `display` the user's regional number and date format.
    LoanSession(Date today, DocumentFormatSettings display);

    // --- Field texts and selections, as the window shows them -------------------------------
    std::string baseValueText = "8000";    // price, or the wished payment in annuity-value input
    std::string relativeNumberText = "0";  // down payment: percent or amount
    std::string maturityText = "12";       // term: months or years
    std::string rateText = "16";           // annual rate in percent
    int currencyIndex = 0;                 // index into currencies(); -1 = none selected
    int repaymentTypeIndex = kAnnuity;     // -1 = none selected
    Date openDate;

    // --- Reading and calculating ------------------------------------------------------------
    // Parses, rounds and validates the fields in their fixed order into the loan inputs,
    // rewriting a field whose value rounding changed. Throws ValidationError naming the field.
    void ReadLoanInputs();
    // ReadLoanInputs, then Calculate; a refused or failed calculation sets errorText and
    // empties the schedule. Only a ValidationError leaves it, with nothing else changed.
    void Recalculate();
    bool CalculationSucceeded() const { return errorText_.empty(); }
    const std::string& errorText() const { return errorText_; }
    const CalculationState& state() const { return state_; }
    const InputModes& modes() const { return state_.modes; }

    // --- Modes ------------------------------------------------------------------------------
    void SetValueMode(ValueMode mode) { state_.modes.value = mode; }
    void SetInitialMode(InitialMode mode) { state_.modes.initial = mode; }
    void SetTimeMode(TimeMode mode) { state_.modes.time = mode; }
    // Selects a repayment type and returns to price input (annuity-value input exists only
    // for annuities).
    void ApplyRepaymentType(int index);
    // The repayment-type change of the window: writes the last price into the field first.
    void ChangeRepaymentType(int index);
    bool ValueButtonsVisible() const { return repaymentTypeIndex == kAnnuity; }
    std::string RepaymentTypeHint() const;

    // The six mode switches; each ends with Recalculate. The value and down-payment switches do
    // nothing while the last calculation failed. They throw ValidationError like Recalculate.
    void SwitchToBaseValueInput();
    void SwitchToAnnuityValueInput();
    void SwitchToPercentInput();
    void SwitchToAmountInput();
    void SwitchToMonthsInput();
    void SwitchToYearsInput();

    // --- Spin buttons -----------------------------------------------------------------------
    // One click of the spin beside a text field: reads the field (an unreadable text starts
    // from 0, or 1 for the term), steps it up or down, bounds it, writes it back and
    // recalculates. The repayment type is not spun. Throws ValidationError like Recalculate.
    void Spin(InputField field, bool up);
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

    // --- Fees -------------------------------------------------------------------------------
    const CommissionList& commissions() const { return state_.commissions; }
    void SetCommissions(CommissionList list) { state_.commissions = std::move(list); }

    // --- Language ---------------------------------------------------------------------------
    // Applies the strings of a language ("en", "FR", ...; one without tables falls back to
    // English), keeping the selected currency and repayment type, and recalculates.
    void ApplyLanguage(const std::string& code);
    const std::string& languageCode() const { return languageCode_; }
    const TrStrings& strings() const { return strings_; }

    // --- View settings ----------------------------------------------------------------------
    DocumentFormatSettings display;
    int groupPeriod = 0;    // 0, 3, 6, 12, 36
    int variantPeriod = 1;  // 1, 2, 3, 6

    // --- Documents --------------------------------------------------------------------------
    // The context of the documents; only the ones that show the currency's name ask for it, so
    // that the others need not read it from the language's tables.
    DocumentContext Context() const;
    DocumentContext ContextNamingTheCurrency() const;
    // The document of a report's view (not for the charts and About, which have none), and the
    // print document of a report with a print stylesheet, built whole. The ones that need a
    // schedule must only be called while CalculationSucceeded(); they throw as PreparedReport
    // (the variant set abandoned, extra repayments that do not calculate).
    std::string Document(Report report) const;
    std::string PrintDocument(Report report) const;
    std::string LoanConditionsDocument() const;

    // --- Tables -----------------------------------------------------------------------------
    // A table report of the loan with the current grouping and variant step, as the
    // spreadsheet exports write it (std::logic_error for a report that is not a table). Only
    // while CalculationSucceeded(); the variants may throw CalculationError (the set is
    // abandoned), with the text the user sees.
    ReportTable Table(Report report) const;
    // Writes Table(report) to `path` in `format`; the old file stays when it fails (throws as
    // WriteSpreadsheetExport).
    void ExportTable(Report report, const std::string& path, SpreadsheetFormat format) const;

    // --- Pages ------------------------------------------------------------------------------
    // The HTML page (UTF-8) each view shows. nullopt when the report cannot be rendered: the
    // view then keeps the page it has. The message pages link their style sheet through
    // programPath, which the program sets to its own file.
    std::string programPath;
    // The page of a report's view: the error page while a report of the loan cannot be
    // calculated, a notice where there is nothing to show (no fees, no fee payments, no extra
    // repayments), or the report rendered through its view stylesheet. Page(Report::Variants)
    // may throw CalculationError, as its document.
    std::optional<std::string> Page(Report report);
    std::optional<std::string> ResultPage() { return Page(Report::Result); }
    std::optional<std::string> CommissionSummaryPage() { return Page(Report::FeeSummary); }
    std::optional<std::string> SchedulePage() { return Page(Report::Schedule); }
    std::optional<std::string> FeePaymentsPage() { return Page(Report::FeePayments); }
    std::optional<std::string> VariantsPage() { return Page(Report::Variants); }
    // The page of wbPrint: the report's print document through its print stylesheet (the
    // whole report with the charts after the schedule), or the page its view shows for a
    // report without one (the charts). May throw like the variant set.
    std::optional<std::string> PrintPage(Report report);
    std::string AboutPage() const;
    // The error page of the last calculation, with its text or with an empty cell.
    std::string ErrorPage(bool withText) const;
    // A complete page around a body fragment, styled by ABOUT_CSS.
    std::string MessagePage(std::string_view bodyFragment) const;
    // The charts of the loan (balance, payments, cost so far) drawn from its schedule, or the
    // error page; nullopt when an amount cannot be drawn.
    std::optional<std::string> ChartsPage();

    // --- Files ------------------------------------------------------------------------------
    // Writes the loan conditions after a recalculation; throws SaveRefused when the calculation
    // fails, ValidationError when an input does not read, std::system_error when the file
    // cannot be written (the old file then stays as it was).
    void SaveLoanFile(const std::string& path);
    // Opens a loan-conditions file. On any failure every input, mode, selection and the fee
    // list are as before, and LoanFileError is thrown (the window shows TrStrLoadFileError).
    void LoadLoanFile(const std::string& path);
    // The fee list of another loan-conditions file; throws LoanFileError.
    CommissionList ReadFeesFromFile(const std::string& path) const;
    const std::string& currentFileName() const { return currentFileName_; }

    // --- Extra repayments -------------------------------------------------------------------
    const ExtraRepaymentList& extras() const { return state_.extras; }
    // Replaces the list after checking it against the loan as last read; a list that does not
    // fit throws ExtraRepaymentError naming the entry and its part, and nothing changes.
    void SetExtras(ExtraRepaymentList list);
    // Removes one entry without checking the rest: a list that no longer fits the loan must
    // still be able to shrink. An index outside the list changes nothing.
    void RemoveExtra(size_t index);
    // The first problem of the list for the loan as last read, as the error SetExtras throws.
    std::optional<ExtraRepaymentError> ExtraRepaymentsProblem() const;
    // The loan with its extra repayments; nullopt while the list is empty or the calculation
    // failed. Throws ExtraRepaymentError when the list no longer fits the loan (a shorter
    // term, a later start) and CalculationError with the text the user sees on a fault.
    std::optional<EarlyRepaymentResult> EarlyRepayment() const;
    // The comparison document; only with a non-empty list that fits a calculated loan.
    std::string EarlyRepaymentDocument() const;
    // The error page, a notice for an empty list, the list's problem, or EARLY_REPAYMENT_XSL.
    std::optional<std::string> EarlyRepaymentPage();

  private:
    struct Snapshot;
    Snapshot TakeSnapshot() const;
    void Restore(const Snapshot& snapshot);
    void RewriteIfRounded(std::string& text, double typed, double rounded) const;
    // The charts as a piece of the whole report's print; nullopt when an amount cannot be drawn.
    std::optional<std::string> ChartsFragment() const;

    CalculationState state_;
    TrStrings strings_;
    std::string languageCode_ = "EN";
    // The names are read from the language's window table when first asked for; the codes and
    // their order are the same in every language, so the codes here are always right.
    mutable std::vector<Currency> currencies_;
    mutable bool currencyNamesPending_ = false;
    std::string errorText_;
    std::string currentFileName_;
};

// The latest start date of a loan, 31 December 9969: the longest term (360 months) and every
// variant from it end by 31 December 9999, the last day the dates can be written with four
// year digits. The window's date picker offers no later day; a later openDate is read as this
// one (ReadLoanInputs writes it back).
Date LatestStartDate();

// The interface language for a locale name such as "de_DE" or "fr": "de", "en", "fr" or "ru"
// by the language part, "en" for any other language.
std::string LanguageForLocale(std::string_view localeName);

// Saving was refused because the loan cannot be calculated (message: TrStrSaveFileError).
class SaveRefused : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace vantrel
