// The pages of the session's views: a report rendered through its stylesheet, or a message page.
#include <stdexcept>

#include "presentation/AboutPage.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "session/LoanSession.h"
#include "session/PreparedReport.h"

namespace vantrel {

// Every message page shares the application title, the program path and the "ABOUT_CSS" stylesheet
// name; only the body fragment differs.
std::string LoanSession::MessagePage(std::string_view bodyFragment) const {
    return BuildMessagePage(ApplicationTitle(strings_), programPath, "ABOUT_CSS", bodyFragment);
}

// With withText false the error body gets an empty string instead of the session's error text.
std::string LoanSession::ErrorPage(bool withText) const {
    return MessagePage(ErrorPageBody(withText ? errorText_ : std::string()));
}

std::string LoanSession::AboutPage() const {
    return MessagePage(AboutPageBody(strings_, ApplicationVersion()));
}

// Reports with a page of their own return from the switch; the rest fall through to the common
// path, which checks the calculation, shows a notice where there are no fees, and renders the
// report's document with its view stylesheet.
std::optional<std::string> LoanSession::Page(Report report) {
    switch (report) {
        case Report::About:
            return AboutPage();
        case Report::FeeSummary:
            // The fee summary lists the fees even while the loan itself cannot be calculated.
            if (commissions().empty()) {
                return MessagePage(FeeSummaryNoticeBody(strings_.TrStrNoCommission));
            }
            break;
        case Report::EarlyRepayment:
            return EarlyRepaymentPage();
        case Report::Charts:
            return ChartsPage();
        case Report::WholeReport:
            return PrintPage(report);
        case Report::Compare:
            return ComparisonPage();
        case Report::LoanConditions:
            // The loan-conditions report is only ever a file document, so asking for its page is a
            // logic error.
            throw std::logic_error("the loan-conditions file is not shown in a view");
        default:
            break;
    }
    const ReportRow& row = RowOf(report);
    // A report whose needs do not ask for a calculated loan is rendered even after a failed
    // calculation.
    if (row.needs.calculatedLoan && !CalculationSucceeded()) return ErrorPage(true);
    // FeePayments asks whether the state has fee payments, FeeRates only whether any fee exists;
    // both show the fee-payments notice.
    if (report == Report::FeePayments && !HasFeePayments(state_)) {
        return MessagePage(FeePaymentsNoticeBody(strings_.TrStrNoCommission));
    }
    if (report == Report::FeeRates && commissions().empty()) {
        return MessagePage(FeePaymentsNoticeBody(strings_.TrStrNoCommission));
    }
    return RenderReport(Document(report), languageCode_, row.viewStylesheet);
}

std::optional<std::string> LoanSession::PrintPage(Report report) {
    // A failed calculation gives the error page before anything is prepared for printing.
    if (!CalculationSucceeded()) return ErrorPage(true);
    const ReportRow& row = RowOf(report);
    // A report without a print of its own prints the page its view shows.
    if (row.printStylesheet.empty()) return Page(report);
    std::optional<std::string> charts;
    if (row.printCarriesCharts) {
        charts = ChartsFragment();
        // A print that carries charts is not made without them: no fragment, no page.
        if (!charts) return std::nullopt;
    }
    // Prepared with PrintNeeds as PrintDocument is, with the charts fragment passed in when there
    // is one.
    const PreparedReport prepared(*this, PrintNeeds());
    return RenderReport(BuildPrintDocumentOf(report, prepared.Sources(), charts), languageCode_,
                        row.printStylesheet);
}

}  // namespace vantrel
