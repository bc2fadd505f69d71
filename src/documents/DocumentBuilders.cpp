/*
 * Builds each report's XML. Every builder opens a buffer with OpenCredit (space reserved, header,
 * opening <credit>), writes its pieces in a fixed order and ends with CloseCredit, which appends
 * </credit> and hands the bytes over. The `schedules` argument only sizes the reservation through
 * ExpectedDocumentSize and changes no output. HasFeePayments answers whether the loan has any
 * positive fee charge or financed commission.
 */
#include "documents/EarlyRepaymentDocument.h"
#include "documents/LoanDocument.h"
#include "documents/RateChangeDocument.h"
#include "documents/ReportRegistry.h"
#include "engine/FeeCharges.h"

namespace vantrel {
namespace {

// A schedule row takes some 200 bytes in a document (a little more with fees), the rest
// (parameters, fees, the variants of a 30-year loan) under 16 KiB.
constexpr size_t kBytesPerScheduleRow = 256;
// Example: a 360-row schedule written once reserves 16384 + 360 × 256 = 108544 bytes; written
// three times, it reserves 16384 + 276480 = 292864 bytes.
constexpr size_t kBytesBesideTheSchedule = 16 * 1024;

// Screen documents name the view stylesheet of their registry row, while print documents get
// theirs from the caller and the loan conditions file names the print one.
std::string_view ViewOf(Report report) {
    return RowOf(report).viewStylesheet;
}

}  // namespace

DocumentBuffer OpenCredit(const CalculationState& state, const DocumentContext& context,
                          std::string_view stylesheetName, int schedules) {
    DocumentBuffer buffer;
    // Reserving before the header is written lets the whole document grow in place whenever the
    // estimate holds.
    buffer.Reserve(ExpectedDocumentSize(state, schedules));
    WriteDocumentHeader(buffer, context, stylesheetName);
    buffer.AppendAscii("<credit>\r\n");
    return buffer;
}

std::string CloseCredit(DocumentBuffer& buffer) {
    buffer.AppendAscii("</credit>\r\n");
    // The buffer is empty afterwards, so anything appended to it later starts from nothing rather
    // than from the finished document.
    return buffer.TakeBytes();
}

size_t ExpectedDocumentSize(const CalculationState& state, int schedules) {
    // Zero schedules gives the flat 16 KiB, for documents that carry no schedule rows.
    return kBytesBesideTheSchedule +
           state.schedule.size() * kBytesPerScheduleRow * static_cast<size_t>(schedules);
}

std::string BuildResultDocument(const CalculationState& state, const DocumentContext& context,
                                const DocumentFormatSettings& display) {
    // 0 schedules, since the result document holds parameters and rates but no schedule rows.
    DocumentBuffer buffer = OpenCredit(state, context, ViewOf(Report::Result), 0);
    WriteOutParams(buffer, state, context, display);
    WriteNewRates(buffer, state, context, display);
    return CloseCredit(buffer);
}

std::string BuildCommissionDocument(const CalculationState& state, const DocumentContext& context,
                                    const DocumentFormatSettings& display) {
    DocumentBuffer buffer = OpenCredit(state, context, ViewOf(Report::FeeSummary), 0);
    WriteCommissions(buffer, state, context, display);
    return CloseCredit(buffer);
}

std::string BuildScheduleDocument(const CalculationState& state, const DocumentContext& context,
                                  const DocumentFormatSettings& display, int groupPeriod) {
    DocumentBuffer buffer = OpenCredit(state, context, ViewOf(Report::Schedule), 1);
    WritePaySchedule(buffer, state, context, display, groupPeriod);
    return CloseCredit(buffer);
}

std::string BuildFeePaymentsDocument(const CalculationState& state, const DocumentContext& context,
                                     const DocumentFormatSettings& display) {
    DocumentBuffer buffer = OpenCredit(state, context, ViewOf(Report::FeePayments), 1);
    WriteCommissions(buffer, state, context, display);
    WritePaySchedule(buffer, state, context, display, 0);  // never grouped
    return CloseCredit(buffer);
}

std::string BuildVariantsDocument(const CalculationState& state, const DocumentContext& context,
                                  const DocumentFormatSettings& display,
                                  const LoanVariants& variants) {
    DocumentBuffer buffer = OpenCredit(state, context, ViewOf(Report::Variants), 0);
    WriteVariantSet(buffer, state, variants, display);
    return CloseCredit(buffer);
}

std::string BuildPrintDocument(const CalculationState& state, const DocumentContext& context,
                               const DocumentFormatSettings& display,
                               std::string_view stylesheetName, int groupPeriod,
                               const LoanVariants& variants, const EarlyRepaymentResult* early,
                               std::optional<std::string_view> charts) {
    // Every print document carries all four pieces whatever its stylesheet shows.
    DocumentBuffer buffer = OpenCredit(state, context, stylesheetName, early != nullptr ? 3 : 1);
    WriteOutParams(buffer, state, context, display);
    WriteNewRates(buffer, state, context, display);
    WriteCommissions(buffer, state, context, display);
    WritePaySchedule(buffer, state, context, display, groupPeriod);
    WriteVariantSet(buffer, state, variants, display);
    // This piece is why the reservation above counts three schedules instead of one.
    if (early != nullptr) WriteEarlyRepayment(buffer, state, *early, context, display);
    if (charts) {
        buffer.AppendAscii("<charts>");
        // The chart text goes through AppendText, so it is converted to the declared character set
        // like the rest of the document, between fixed ASCII tags.
        buffer.AppendText(*charts);
        buffer.AppendAscii("</charts>\r\n");
    }
    return CloseCredit(buffer);
}

std::string BuildLoanConditionsDocument(const CalculationState& state,
                                        const DocumentContext& context,
                                        const DocumentFormatSettings& display) {
    // Fixed conventions, so that a file saved under one regional setting opens under any other.
    const DocumentFormatSettings file = FileFormatSettings(display);
    // The file names the result's print stylesheet.
    DocumentBuffer buffer = OpenCredit(state, context, RowOf(Report::Result).printStylesheet, 0);
    // All four pieces must take `file`; handing `display` to any one of them would make that piece
    // follow the regional setting again.
    WriteOutParams(buffer, state, context, file);
    WriteCommissions(buffer, state, context, file);
    WriteExtraRepaymentList(buffer, state.extras, file);   // nothing for an empty list
    WriteRateChangeList(buffer, state.rateChanges, file);  // nor for one rate
    return CloseCredit(buffer);
}

bool HasFeePayments(const CalculationState& state) {
    // Returns at the first positive charge of any fee. Zero or negative charges, and an empty
    // list, leave the answer to the financed commission sum.
    for (const std::vector<double>& fee : state.charges) {
        for (double charge : fee) {
            if (charge > 0) return true;
        }
    }
    return FinancedCommissionSum(state) > 0;
}

}  // namespace vantrel
