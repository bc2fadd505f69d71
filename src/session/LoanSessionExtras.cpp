// The extra repayments of the session's loan: the list, its checks, the comparison and its page.
#include "documents/EarlyRepaymentDocument.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "session/CalculationMessages.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

std::optional<ExtraRepaymentError> ProblemOf(const ExtraRepaymentList& list, const LoanInputs& loan,
                                             const TrStrings& strings,
                                             const DocumentFormatSettings& display) {
    const std::optional<ExtraRepaymentProblem> problem =
        FindExtraRepaymentProblem(list, loan.CreditDate, loan.MaturityOfLoan);
    if (!problem) return std::nullopt;
    return ExtraRepaymentError(
        problem->entry, problem->field,
        ExtraRepaymentMessage(*problem, loan.CreditDate, loan.MaturityOfLoan, strings, display));
}

// A plain message with its line breaks, as an HTML fragment for the error page.
std::string MessageFragment(std::string_view text) {
    std::string html;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '&') {
            html += "&amp;";
        } else if (text[i] == '<') {
            html += "&lt;";
        } else if (text[i] == '>') {
            html += "&gt;";
        } else if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            html += "<br>";
            ++i;
        } else {
            html += text[i];
        }
    }
    return html;
}

}  // namespace

void LoanSession::SetExtras(ExtraRepaymentList list) {
    if (auto problem = ProblemOf(list, state_.inputs, strings_, display)) throw *problem;
    state_.extras = std::move(list);
}

void LoanSession::RemoveExtra(size_t index) {
    if (index < state_.extras.size()) {
        state_.extras.erase(state_.extras.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

std::optional<ExtraRepaymentError> LoanSession::ExtraRepaymentsProblem() const {
    return ProblemOf(state_.extras, state_.inputs, strings_, display);
}

std::optional<EarlyRepaymentResult> LoanSession::EarlyRepayment() const {
    if (state_.extras.empty() || !CalculationSucceeded()) return std::nullopt;
    if (auto problem = ExtraRepaymentsProblem()) throw *problem;
    try {
        return CalculateEarlyRepayment(state_);
    } catch (const CalculationError& error) {
        ThrowShownCalculationError(error, state_.modes, strings_);
    }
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
