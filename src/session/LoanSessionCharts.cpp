// The charts of the session's loan: a page of their own, and a part of the whole report.
#include "documents/DocumentBuffer.h"
#include "engine/EarlyRepayment.h"
#include "presentation/ChartsPage.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// The loan with its extra repayments, when it has some that can be calculated; a list the
// early repayment tab refuses leaves the charts with the loan as scheduled.
std::optional<EarlyRepaymentResult> WithExtras(const LoanSession& session) {
    try {
        return session.EarlyRepayment();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// The loan as calculated (and with its extra repayments, if any), in the user's formats and
// the interface language. The sets point into `state` and `early`, which outlive the input.
ChartsInput ChartsOf(const LoanSession& session, const std::optional<EarlyRepaymentResult>& early) {
    const CalculationState& state = session.state();
    ChartsInput input;
    input.sets.push_back({session.strings().TrStrChartAsScheduled, state.schedule, state.charges});
    if (early) {
        input.sets.push_back(
            {session.strings().TrStrChartWithExtras, early->state.schedule, early->state.charges});
    }
    for (const TCommission& fee : state.commissions) input.feeNames.push_back(fee.Name);
    input.currency = session.CurrencyCode();
    input.format = session.display;
    input.texts = ChartTextsFrom(session.strings());
    return input;
}

}  // namespace

std::optional<std::string> LoanSession::ChartsPage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    const std::optional<EarlyRepaymentResult> early = WithExtras(*this);
    return BuildChartsPage(ChartsOf(*this, early), strings_.TrStrXmlEncoding);
}

std::optional<std::string> LoanSession::PrintDocumentWithCharts() {
    const std::optional<EarlyRepaymentResult> early = WithExtras(*this);
    const std::optional<std::string> charts = BuildChartsFragment(ChartsOf(*this, early));
    if (!charts) return std::nullopt;
    std::string document = PrintDocument("PRINT_XSL");
    // The charts go in as the last part of `credit`, in the document's character set.
    constexpr std::string_view kEnd = "</credit>\r\n";
    if (!document.ends_with(kEnd)) return std::nullopt;
    document.resize(document.size() - kEnd.size());
    DocumentBuffer part;
    part.Reset(buffer_.EncodingName());
    part.AppendAscii("<charts>");
    part.AppendText(*charts);
    part.AppendAscii("</charts>\r\n");
    document += part.Bytes();
    document += kEnd;
    return document;
}

}  // namespace vantrel
