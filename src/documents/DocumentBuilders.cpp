#include "documents/EarlyRepaymentDocument.h"
#include "documents/LoanDocument.h"
#include "engine/FeeCharges.h"

namespace vantrel {
namespace {

void OpenCredit(DocumentBuffer& buffer, const DocumentContext& context,
                std::string_view stylesheetName) {
    WriteDocumentHeader(buffer, context, stylesheetName);
    buffer.AppendAscii("<credit>\r\n");
}

void CloseCredit(DocumentBuffer& buffer) {
    buffer.AppendAscii("</credit>\r\n");
}

}  // namespace

void BuildResultDocument(DocumentBuffer& buffer, const CalculationState& state,
                         const DocumentContext& context, const DocumentFormatSettings& display) {
    OpenCredit(buffer, context, "RESULT_XSL");
    WriteOutParams(buffer, state, context, display);
    CloseCredit(buffer);
}

void BuildCommissionDocument(DocumentBuffer& buffer, const CalculationState& state,
                             const DocumentContext& context,
                             const DocumentFormatSettings& display) {
    OpenCredit(buffer, context, "COMMISSION_XSL");
    WriteCommissions(buffer, state, context, display);
    CloseCredit(buffer);
}

void BuildScheduleDocument(DocumentBuffer& buffer, const CalculationState& state,
                           const DocumentContext& context, const DocumentFormatSettings& display,
                           int groupPeriod) {
    OpenCredit(buffer, context, "PAY_SHEDULE_XSL");
    WritePaySchedule(buffer, state, context, display, groupPeriod);
    CloseCredit(buffer);
}

void BuildFeePaymentsDocument(DocumentBuffer& buffer, const CalculationState& state,
                              const DocumentContext& context,
                              const DocumentFormatSettings& display) {
    OpenCredit(buffer, context, "PAY_COMMISSION_XSL");
    WriteCommissions(buffer, state, context, display);
    WritePaySchedule(buffer, state, context, display, 0);  // never grouped
    CloseCredit(buffer);
}

void BuildVariantsDocument(DocumentBuffer& buffer, const CalculationState& state,
                           const DocumentContext& context, const DocumentFormatSettings& display,
                           const LoanVariants& variants) {
    OpenCredit(buffer, context, "VARIANT_SET_XSL");
    WriteVariantSet(buffer, state, variants, display);
    CloseCredit(buffer);
}

void BuildPrintDocument(DocumentBuffer& buffer, const CalculationState& state,
                        const DocumentContext& context, const DocumentFormatSettings& display,
                        std::string_view stylesheetName, int groupPeriod,
                        const LoanVariants& variants, const EarlyRepaymentResult* early) {
    // Every print document carries all four pieces whatever its stylesheet shows.
    OpenCredit(buffer, context, stylesheetName);
    WriteOutParams(buffer, state, context, display);
    WriteCommissions(buffer, state, context, display);
    WritePaySchedule(buffer, state, context, display, groupPeriod);
    WriteVariantSet(buffer, state, variants, display);
    if (early != nullptr) WriteEarlyRepayment(buffer, state, *early, context, display);
    CloseCredit(buffer);
}

void BuildLoanConditionsDocument(DocumentBuffer& buffer, const CalculationState& state,
                                 const DocumentContext& context,
                                 const DocumentFormatSettings& display) {
    // Fixed conventions, so that a file saved under one regional setting opens under any other.
    const DocumentFormatSettings file = FileFormatSettings(display);
    OpenCredit(buffer, context, "PRINT_RESULT_XSL");
    WriteOutParams(buffer, state, context, file);
    WriteCommissions(buffer, state, context, file);
    WriteExtraRepaymentList(buffer, state.extras, file);  // nothing for an empty list
    CloseCredit(buffer);
}

bool HasFeePayments(const CalculationState& state) {
    for (const std::vector<double>& fee : state.charges) {
        for (double charge : fee) {
            if (charge > 0) return true;
        }
    }
    return FinancedCommissionSum(state) > 0;
}

}  // namespace vantrel
