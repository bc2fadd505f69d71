// The documents of the session's loan, each built whole in the one document buffer.
#include "session/CalculationMessages.h"
#include "session/LoanSession.h"

namespace vantrel {

const std::string& LoanSession::ResultDocument() {
    BuildResultDocument(buffer_, state_, ContextNamingTheCurrency(), display);
    return buffer_.Bytes();
}

const std::string& LoanSession::CommissionDocument() {
    BuildCommissionDocument(buffer_, state_, Context(), display);
    return buffer_.Bytes();
}

const std::string& LoanSession::ScheduleDocument() {
    BuildScheduleDocument(buffer_, state_, Context(), display, groupPeriod);
    return buffer_.Bytes();
}

const std::string& LoanSession::FeePaymentsDocument() {
    BuildFeePaymentsDocument(buffer_, state_, Context(), display);
    return buffer_.Bytes();
}

LoanVariants LoanSession::Variants() const {
    try {
        return ComputeVariantSet(state_, variantPeriod);
    } catch (const CalculationError& error) {
        ThrowShownCalculationError(error, state_.modes, strings_);
    }
}

const std::string& LoanSession::VariantsDocument() {
    BuildVariantsDocument(buffer_, state_, Context(), display, Variants());
    return buffer_.Bytes();
}

const std::string& LoanSession::PrintDocument(std::string_view stylesheetName) {
    // A list that no longer fits the loan leaves the comparison out of the print; its tab
    // tells why.
    std::optional<EarlyRepaymentResult> early;
    if (!ExtraRepaymentsProblem()) early = EarlyRepayment();
    BuildPrintDocument(buffer_, state_, ContextNamingTheCurrency(), display, stylesheetName,
                       groupPeriod, Variants(), early ? &*early : nullptr);
    return buffer_.Bytes();
}

const std::string& LoanSession::LoanConditionsDocument() {
    BuildLoanConditionsDocument(buffer_, state_, ContextNamingTheCurrency(), display);
    return buffer_.Bytes();
}

}  // namespace vantrel
