// The documents of the session's loan, each built whole in the one document buffer.
#include "session/LoanSession.h"

namespace vantrel {

const std::string& LoanSession::ResultDocument() {
    BuildResultDocument(buffer_, state_, Context(), display);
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

const std::string& LoanSession::VariantsDocument() {
    // The set recomputes the loan per term; reading the fields again restores the user's own.
    const auto reload = [this] { ReadLoanInputs(); };
    try {
        BuildVariantsDocument(buffer_, state_, Context(), display, variantPeriod, reload);
    } catch (...) {
        errorText_.clear();
        throw;
    }
    errorText_.clear();
    return buffer_.Bytes();
}

const std::string& LoanSession::PrintDocument(std::string_view stylesheetName) {
    const auto reload = [this] { ReadLoanInputs(); };
    BuildPrintDocument(buffer_, state_, Context(), display, stylesheetName, groupPeriod,
                       variantPeriod, reload);
    errorText_.clear();
    return buffer_.Bytes();
}

const std::string& LoanSession::LoanConditionsDocument() {
    BuildLoanConditionsDocument(buffer_, state_, Context(), display);
    return buffer_.Bytes();
}

}  // namespace vantrel
