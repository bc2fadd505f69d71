#include "session/PreparedReport.h"

#include <stdexcept>

#include "session/CalculationMessages.h"

namespace vantrel {
namespace {

// The variant set of the user's loan, which stays as it is; a CalculationError that ends the
// set is passed on with the text the user sees.
LoanVariants VariantsOf(const LoanSession& session) {
    try {
        return ComputeVariantSet(session.state(), session.variantPeriod);
    } catch (const CalculationError& error) {
        ThrowShownCalculationError(error, session.modes(), session.strings());
    }
}

}  // namespace

std::optional<EarlyRepaymentResult> EarlyRepaymentFor(const LoanSession& session, ExtrasUse use) {
    switch (use) {
        case ExtrasUse::None:
            return std::nullopt;
        case ExtrasUse::Required: {
            std::optional<EarlyRepaymentResult> early = session.EarlyRepayment();
            // Refused in the user's words: the list is empty (a loan that was not calculated
            // has no reports of its own at all).
            if (!early) throw std::runtime_error(session.strings().TrStrEarlyNone);
            return early;
        }
        case ExtrasUse::IfTheyFit:
            if (session.ExtraRepaymentsProblem()) return std::nullopt;
            return session.EarlyRepayment();
        case ExtrasUse::IfCalculable:
            try {
                return session.EarlyRepayment();
            } catch (const std::exception&) {
                return std::nullopt;
            }
    }
    return std::nullopt;
}

PreparedReport::PreparedReport(const LoanSession& session, const ReportNeeds& needs)
    : session_(session),
      context_(needs.currencyName ? session.ContextNamingTheCurrency() : session.Context()),
      early_(EarlyRepaymentFor(session, needs.extras)) {
    if (needs.variants) variants_ = VariantsOf(session);
}

ReportSources PreparedReport::Sources() const {
    return ReportSources{
        .state = session_.state(),
        .context = context_,
        .display = session_.display,
        .groupPeriod = session_.groupPeriod,
        .variants = variants_ ? &*variants_ : nullptr,
        .early = early_ ? &*early_ : nullptr,
    };
}

}  // namespace vantrel
