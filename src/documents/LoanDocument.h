#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"
#include "engine/Variants.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"

namespace vantrel {

struct EarlyRepaymentResult;  // engine/EarlyRepayment.h

// What the writers read besides the calculation state.
struct DocumentContext {
    const TrStrings& strings;
    std::string languageCode = "EN";  // "EN", "FR", "DE" or "RU"
    std::string currencyCode;         // empty while no currency is selected
    std::string currencyName;         // "USD - US Dollar"; given only to documents that show it
};

// " (USD)", or empty without a currency.
std::string CurrencySuffix(std::string_view currencyCode);

// The term text: " 7 months", "1 year 0 months", "21 years 0 months", "2 года 0 мес." ...
// `languageCode` ("EN", "FR", "DE", "RU") picks the plural rule of the year word.
std::string MaturityText(int months, const TrStrings& strings, std::string_view languageCode);

// Room enough for a document that writes the schedule `schedules` times, so that its buffer
// is allocated once rather than grown and copied while the rows are written.
size_t ExpectedDocumentSize(const CalculationState& state, int schedules = 1);

// Resets the buffer to TrStrXmlEncoding and writes the declaration and stylesheet lines.
void WriteDocumentHeader(DocumentBuffer& buffer, const DocumentContext& context,
                         std::string_view stylesheetName);
// A document of `state` sized for `schedules` schedules, its header written and its "credit"
// element opened; CloseCredit closes the element and hands the bytes over.
DocumentBuffer OpenCredit(const CalculationState& state, const DocumentContext& context,
                          std::string_view stylesheetName, int schedules);
std::string CloseCredit(DocumentBuffer& buffer);
void WriteOutParams(DocumentBuffer& buffer, const CalculationState& state,
                    const DocumentContext& context, const DocumentFormatSettings& settings);
void WriteCommissions(DocumentBuffer& buffer, const CalculationState& state,
                      const DocumentContext& context, const DocumentFormatSettings& settings);
void WriteCommission(DocumentBuffer& buffer, const TCommission& fee, int index,
                     const DocumentContext& context, const DocumentFormatSettings& settings);

// `groupPeriod` 0 writes no group totals.
void WritePaySchedule(DocumentBuffer& buffer, const CalculationState& state,
                      const DocumentContext& context, const DocumentFormatSettings& display,
                      int groupPeriod);

// Writes variant_set: opening line by the user's repayment type and input modes (`state`), one
// variant element per computed variant (ComputeVariantSet), closing line.
void WriteVariantSet(DocumentBuffer& buffer, const CalculationState& state,
                     const LoanVariants& variants, const DocumentFormatSettings& display);

// Whole documents (header, credit element, pieces), each its own bytes in the character set
// of TrStrXmlEncoding. The caller checks that the last calculation succeeded where the
// document needs a schedule.
std::string BuildResultDocument(const CalculationState& state, const DocumentContext& context,
                                const DocumentFormatSettings& display);
std::string BuildCommissionDocument(const CalculationState& state, const DocumentContext& context,
                                    const DocumentFormatSettings& display);
std::string BuildScheduleDocument(const CalculationState& state, const DocumentContext& context,
                                  const DocumentFormatSettings& display, int groupPeriod);
std::string BuildFeePaymentsDocument(const CalculationState& state, const DocumentContext& context,
                                     const DocumentFormatSettings& display);
std::string BuildVariantsDocument(const CalculationState& state, const DocumentContext& context,
                                  const DocumentFormatSettings& display,
                                  const LoanVariants& variants);
// `stylesheetName`: a print stylesheet of the report registry. Carries all four pieces, the
// early repayment comparison when `early` is given (a loan with extras), and last the
// `charts` fragment (UTF-8 HTML, converted to the document's character set) when given.
std::string BuildPrintDocument(const CalculationState& state, const DocumentContext& context,
                               const DocumentFormatSettings& display,
                               std::string_view stylesheetName, int groupPeriod,
                               const LoanVariants& variants,
                               const EarlyRepaymentResult* early = nullptr,
                               std::optional<std::string_view> charts = std::nullopt);
// The loan-conditions file: out_params, commissions and, when there are any, the extra
// repayments, with the file settings.
std::string BuildLoanConditionsDocument(const CalculationState& state,
                                        const DocumentContext& context,
                                        const DocumentFormatSettings& display);

// True when the fee-payments tab has something to show: some charge above 0 or a financed sum
// above 0. Otherwise the tab shows the no-fees notice.
bool HasFeePayments(const CalculationState& state);

}  // namespace vantrel
