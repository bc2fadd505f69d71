// The pages of the session's views: a report rendered through its stylesheet, or a message page.
#include "presentation/AboutPage.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "session/LoanSession.h"

namespace vantrel {

std::string LoanSession::MessagePage(std::string_view bodyFragment) const {
    return BuildMessagePage(ApplicationTitle(strings_), programPath, "ABOUT_CSS", bodyFragment);
}

std::string LoanSession::ErrorPage(bool withText) const {
    return MessagePage(ErrorPageBody(withText ? errorText_ : std::string()));
}

std::string LoanSession::AboutPage() const {
    return MessagePage(AboutPageBody(strings_, ApplicationVersion()));
}

std::optional<std::string> LoanSession::ResultPage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    return RenderReport(ResultDocument(), languageCode_, "RESULT_XSL");
}

// The fee summary lists the fees even while the loan itself cannot be calculated.
std::optional<std::string> LoanSession::CommissionSummaryPage() {
    if (commissions().empty()) return MessagePage(FeeSummaryNoticeBody(strings_.TrStrNoCommission));
    return RenderReport(CommissionDocument(), languageCode_, "COMMISSION_XSL");
}

std::optional<std::string> LoanSession::SchedulePage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    return RenderReport(ScheduleDocument(), languageCode_, "PAY_SHEDULE_XSL");
}

std::optional<std::string> LoanSession::FeePaymentsPage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    if (!HasFeePayments(state_)) {
        return MessagePage(FeePaymentsNoticeBody(strings_.TrStrNoCommission));
    }
    return RenderReport(FeePaymentsDocument(), languageCode_, "PAY_COMMISSION_XSL");
}

std::optional<std::string> LoanSession::VariantsPage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    return RenderReport(VariantsDocument(), languageCode_, "VARIANT_SET_XSL");
}

std::optional<std::string> LoanSession::PrintPage(std::string_view stylesheetName) {
    if (!CalculationSucceeded()) return ErrorPage(true);
    if (stylesheetName == kChartsPageName) return ChartsPage();
    if (stylesheetName == "PRINT_XSL") {
        const std::optional<std::string> document = PrintDocumentWithCharts();
        if (!document) return std::nullopt;
        return RenderReport(*document, languageCode_, stylesheetName);
    }
    return RenderReport(PrintDocument(stylesheetName), languageCode_, stylesheetName);
}

}  // namespace vantrel
