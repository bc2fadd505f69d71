// The charts of the session's loan: a page of their own, and a part of the whole report.
#include "engine/EarlyRepayment.h"
#include "presentation/ChartsPage.h"
#include "session/LoanSession.h"
#include "session/PreparedReport.h"

namespace vantrel {
namespace {

// The loan with its extra repayments, when it has some that can be calculated; a list the
// early repayment tab refuses leaves the charts with the loan as scheduled.
std::optional<EarlyRepaymentResult> WithExtras(const LoanSession& session) {
    return EarlyRepaymentFor(session, RowOf(Report::Charts).needs.extras);
}

// The loan as calculated (and with its extra repayments, if any), in the user's formats and
// the interface language. The sets point into `state` and `early`, which outlive the input.
ChartsInput ChartsOf(const LoanSession& session, const std::optional<EarlyRepaymentResult>& early) {
    const CalculationState& state = session.state();
    ChartsInput input;
    input.sets.push_back({session.strings().TrStrChartAsScheduled, state.schedule, state.charges});
    if (early) {
        input.sets.push_back({session.strings().TrStrChartWithExtras, early->state.schedule,
                              early->state.charges, early->extra});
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
    ChartsInput input = ChartsOf(*this, early);
    // Entries that no longer fit the changed loan are left out of the charts; the page says
    // why in the words of the early repayment tab, so that the charts do not seem to ignore
    // them. A list that fits is not checked again here.
    if (!early && !state_.extras.empty()) {
        if (const std::optional<ExtraRepaymentError> problem = ExtraRepaymentsProblem()) {
            input.notice = problem->what();
        }
    }
    return BuildChartsPage(input, strings_.TrStrXmlEncoding);
}

std::optional<std::string> LoanSession::ChartsFragment() const {
    const std::optional<EarlyRepaymentResult> early = WithExtras(*this);
    return BuildChartsFragment(ChartsOf(*this, early));
}

}  // namespace vantrel
