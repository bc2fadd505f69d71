// The loan with its extra repayments as the session shows it: the comparison and its page.
#include "base/MarkupText.h"
#include "documents/EarlyRepaymentDocument.h"
#include "engine/CalculationError.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// A plain message with its line breaks, as an HTML fragment for the error page.
std::string MessageFragment(std::string_view text) {
    std::string html;
    for (size_t start = 0;;) {
        const size_t lineEnd = text.find("\r\n", start);
        AppendMarkupEscaped(html, text.substr(start, lineEnd - start));
        if (lineEnd == std::string_view::npos) return html;
        html += "<br>";
        start = lineEnd + 2;
    }
}

}  // namespace

std::optional<ExtraRepaymentError> LoanSession::ExtraRepaymentsProblem() const {
    return extras_.Problem();
}

std::optional<EarlyRepaymentResult> LoanSession::EarlyRepayment() const {
    if (!CalculationSucceeded()) return std::nullopt;
    return extras_.LoanWithThem();
}

std::string LoanSession::EarlyRepaymentDocument() const {
    return Document(Report::EarlyRepayment);
}

std::optional<std::string> LoanSession::EarlyRepaymentPage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    if (state_.extras.empty()) return MessagePage(FeePaymentsNoticeBody(strings_.TrStrEarlyNone));
    try {
        return RenderReport(EarlyRepaymentDocument(), languageCode_,
                            RowOf(Report::EarlyRepayment).viewStylesheet);
    } catch (const ExtraRepaymentError& problem) {
        return MessagePage(ErrorPageBody(MessageFragment(problem.what())));
    } catch (const CalculationError& error) {
        return MessagePage(ErrorPageBody(error.what()));
    }
}

}  // namespace vantrel
