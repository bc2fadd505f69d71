#pragma once

#include <string>
#include <string_view>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "model/LoanState.h"

namespace vantrel {

// The single elements the document pieces are made of. Each appends to the buffer and only
// reads the state.

// Money in the document format; the decimal separator may need converting like any text.
void AppendMoney(DocumentBuffer& buffer, double value, const DocumentFormatSettings& settings);
void AppendInteger(DocumentBuffer& buffer, long long value);

// One <param .../> line of out_params; every attribute is written, empty ones included.
void WriteParam(DocumentBuffer& buffer, std::string_view id, std::string_view name,
                std::string_view value, std::string_view progvalue);

// The term text followed by " (N months)" from 12 months on: the value of the term parameter.
std::string MaturityValueText(int months, const TrStrings& strings, std::string_view languageCode);

// `overLimitText` when the effective rate is above 1000 % in magnitude, else the percentage
// rounded to cents in the money format. The loan parameters and the variants use different
// texts for the same case.
std::string EffectiveRateText(double effectiveRate, std::string_view overLimitText,
                              const DocumentFormatSettings& settings);
inline constexpr std::string_view kParamRateOverLimit = "более 1000";
inline constexpr std::string_view kVariantRateOverLimit = "> 1000";

// <incredit_commisions>: the fees financed into the loan amount with their first charges.
void WriteIncreditCommissions(DocumentBuffer& buffer, const CalculationState& state,
                              const DocumentFormatSettings& display);

// One <payment>. `index` is the row's position in the schedule, or -1 for a group total or the
// totals row; only schedule rows get a date and fee children, and only row 0 leaves exact
// zeros empty. `label` non-empty adds int_total.
void WritePayment(DocumentBuffer& buffer, const CalculationState& state, const PaymentRow& row,
                  int index, std::string_view label, const DocumentFormatSettings& display);

// One <variant> for the loan as currently computed; `marker` non-empty adds base="...".
void WriteVariant(DocumentBuffer& buffer, const CalculationState& state, std::string_view marker,
                  const DocumentFormatSettings& display);
// The same for one variant of a computed set.
void WriteVariant(DocumentBuffer& buffer, const LoanVariant& variant, std::string_view marker,
                  const DocumentFormatSettings& display);

// The opening line of variant_set for the repayment type and input modes.
std::string_view VariantSetOpening(const CalculationState& state);

// Throws std::logic_error unless the schedule has row 0 and at least one payment row: the
// writers read rows 0, 1 and the last one, and the builders must not be reached after a failed
// calculation.
void RequireCalculatedSchedule(const CalculationState& state);

}  // namespace vantrel
