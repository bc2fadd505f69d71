// The charts of the session's loan: a page of their own, and a part of the whole report.
#include "documents/DocumentBuffer.h"
#include "presentation/ChartsPage.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// The loan as calculated, in the user's formats and the interface language.
ChartsInput ChartsOf(const LoanSession& session) {
    const CalculationState& state = session.state();
    ChartsInput input;
    input.sets.push_back({session.strings().TrStrChartAsScheduled, state.schedule, state.charges});
    for (const TCommission& fee : state.commissions) input.feeNames.push_back(fee.Name);
    input.currency = session.CurrencyCode();
    input.format = session.display;
    input.texts = ChartTextsFrom(session.strings());
    return input;
}

}  // namespace

std::optional<std::string> LoanSession::ChartsPage() {
    if (!CalculationSucceeded()) return ErrorPage(true);
    return BuildChartsPage(ChartsOf(*this), strings_.TrStrXmlEncoding);
}

std::optional<std::string> LoanSession::PrintDocumentWithCharts() {
    const std::optional<std::string> charts = BuildChartsFragment(ChartsOf(*this));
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
