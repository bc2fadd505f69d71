#pragma once

#include <optional>

#include "documents/ReportRegistry.h"
#include "engine/EarlyRepayment.h"
#include "session/LoanSession.h"

namespace vantrel {

// The loan with its extra repayments as a report that uses them `use`s them; nullopt for a
// report that does without (and where ExtrasUse lets it). Throws as PreparedReport does.
std::optional<EarlyRepaymentResult> EarlyRepaymentFor(const LoanSession& session, ExtrasUse use);

// What a report of the session's loan is built from: the document context and, where the
// report's needs ask for them, the variant set and the loan with its extra repayments, worked
// out once and kept while the report is built. Throws what working them out throws: the
// CalculationError of an abandoned variant set or of the extra repayments (with the text the
// user sees), the list's ExtraRepaymentError, and for a report that compares the loan with its
// extra repayments std::runtime_error(TrStrEarlyNone) while there are none.
class PreparedReport {
  public:
    PreparedReport(const LoanSession& session, const ReportNeeds& needs);
    PreparedReport(const PreparedReport&) = delete;
    PreparedReport& operator=(const PreparedReport&) = delete;

    ReportSources Sources() const;

  private:
    const LoanSession& session_;
    DocumentContext context_;
    std::optional<LoanVariants> variants_;
    std::optional<EarlyRepaymentResult> early_;
};

}  // namespace vantrel
