#pragma once

#include <functional>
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
#include "session/ComparedFiles.h"
#include "session/ExtraRepaymentForm.h"
#include "session/ExtraRepayments.h"
#include "session/LoanFiles.h"
#include "session/LoanForm.h"
#include "session/RateChanges.h"
#include "session/ValidationError.h"

namespace vantrel {

// Everything the main window holds, without the window: the field texts as typed, the input
// modes, the fee list, the results, the error text, the language and the view settings.
// The window binds its widgets to this model; the report tool drives it directly.
// Everything the main window holds, without the window. The session owns the calculation
// state, the language and its parts: the loan form (field texts, selections, input modes,
// captions, currency), the loan files and the extra repayments; it runs the calculation after
// what changes the loan, and builds the documents, tables and pages of the loan.
// The window binds its widgets to this model; the report tool drives it directly.
class LoanSession {
  public:
    // `today` is the start date; `display` the user's regional number and date format.
    LoanSession(Date today, DocumentFormatSettings display);
    // The parts refer to the session's state: a session moved into another leaves them behind
    // and hands over what they hold. It is not copied.
    LoanSession(LoanSession&& other);
    LoanSession& operator=(LoanSession&& other);

    // --- The parts --------------------------------------------------------------------------
    LoanForm& form() { return form_; }
    const LoanForm& form() const { return form_; }
    LoanFiles& files() { return files_; }
    const LoanFiles& files() const { return files_; }
    ExtraRepayments& extraRepayments() { return extras_; }
    const ExtraRepayments& extraRepayments() const { return extras_; }
    RateChanges& rateChanges() { return rates_; }
    const RateChanges& rateChanges() const { return rates_; }
    ComparedFiles& comparedFiles() { return compared_; }
    const ComparedFiles& comparedFiles() const { return compared_; }

    // --- Calculating ------------------------------------------------------------------------
    // Reads the form into the loan inputs, then calculates; a refused or failed calculation
    // sets errorText and empties the schedule. Only a ValidationError leaves it, with nothing
    // else changed.
    void Recalculate();
    bool CalculationSucceeded() const { return errorText_.empty(); }
    const std::string& errorText() const { return errorText_; }
    const CalculationState& state() const { return state_; }
    const InputModes& modes() const { return state_.modes; }
    // Runs `change`; when it throws, every field, mode, selection, list and result is put back
    // as it was and the exception passes on.
    void AllOrNothing(const std::function<void()>& change);

    // --- Changes of the form that end with Recalculate --------------------------------------
    // They throw ValidationError like Recalculate. The value and down-payment switches do
    // nothing while the last calculation failed.
    void SwitchToBaseValueInput();
    void SwitchToAnnuityValueInput();
    void SwitchToPercentInput();
    void SwitchToAmountInput();
    void SwitchToMonthsInput();
    void SwitchToYearsInput();
    // One click of the spin beside a text field (LoanForm::Spin), then Recalculate.
    void Spin(InputField field, bool up);
    // The repayment-type change of the window: writes the last price into the field first.
    void ChangeRepaymentType(int index);

    // The selected currency's code, as the documents name it.
    std::string CurrencyCode() const { return form_.CurrencyCode(); }

    // --- Fees -------------------------------------------------------------------------------
    const CommissionList& commissions() const { return state_.commissions; }
    void SetCommissions(CommissionList list) { state_.commissions = std::move(list); }

    // --- Language ---------------------------------------------------------------------------
    // Applies the strings of a language ("en", "FR", ...; one without tables falls back to
    // English), keeping the input modes, the field texts as typed, the selected currency and
    // repayment type, and recalculates.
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

    // --- Extra repayments -------------------------------------------------------------------
    const ExtraRepaymentList& extras() const { return extras_.list(); }
    // The first problem of the list for the loan as last read (ExtraRepayments::Problem).
    std::optional<ExtraRepaymentError> ExtraRepaymentsProblem() const;
    // The loan with its extra repayments; nullopt while the list is empty or the calculation
    // failed. Throws as ExtraRepayments::LoanWithThem.
    std::optional<EarlyRepaymentResult> EarlyRepayment() const;
    // The comparison document; only with a non-empty list that fits a calculated loan.
    std::string EarlyRepaymentDocument() const;
    // The error page, a notice for an empty list, the list's problem, or EARLY_REPAYMENT_XSL.
    std::optional<std::string> EarlyRepaymentPage();

    // --- Rate changes -----------------------------------------------------------------------
    // Takes `list` as the loan's rate changes and recalculates. A list that does not fit the
    // loan as last read, or that the calculation refuses (a payment kept that no longer covers
    // the interest), throws RateChangeError naming the entry and its part, and nothing changes.
    void SetRateChanges(RateChangeList list);

    // --- The comparison of offers -----------------------------------------------------------
    // Report::Compare of the session: the current loan (named by its file, or "Current loan"
    // before it has one; a loan that does not calculate keeps its column with the reason)
    // followed by the compared files, each read anew (a file that does not open keeps its
    // column with the reason). Page, PrintPage, Document and Table of Report::Compare give these.
    std::string ComparisonDocument() const;
    ReportTable ComparisonTable() const;
    std::optional<std::string> ComparisonPage() const;

  private:
    // The charts as a piece of the whole report's print; nullopt when an amount cannot be drawn.
    std::optional<std::string> ChartsFragment() const;

    CalculationState state_;
    TrStrings strings_;
    std::string languageCode_ = "EN";
    std::string errorText_;
    // The parts, after what they refer to.
    LoanForm form_;
    LoanFiles files_;
    ExtraRepayments extras_;
    RateChanges rates_;
    ComparedFiles compared_;
    // The calculation's refusal of the rate changes, in the user's words, from the last
    // Recalculate; SetRateChanges refuses the list with it.
    std::optional<RateChangeError> rateChangesRefusal_;
};

// The latest start date of a loan, 31 December 9969: the longest term (360 months) and every
// variant from it end by 31 December 9999, the last day the dates can be written with four
// year digits. The window's date picker offers no later day; a later openDate is read as this
// one (ReadLoanInputs writes it back).
Date LatestStartDate();

}  // namespace vantrel
