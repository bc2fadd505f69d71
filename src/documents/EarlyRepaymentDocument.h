#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "engine/EarlyRepayment.h"

namespace vantrel {

// `text` with %1, %2 ... replaced by the values in order; other text is copied as it stands.
std::string FillPlaceholders(std::string_view text, std::initializer_list<std::string_view> values);

// How often an entry is paid, in words: "once", "every 3 months until 15/01/2030",
// "every month until the loan ends" ...
std::string ExtraRepaymentRepeatText(const ExtraRepayment& extra, const TrStrings& strings,
                                     const DocumentFormatSettings& settings);

// What an entry is for; for repayment types without a choice, the lower balance.
std::string ExtraRepaymentAimText(const ExtraRepayment& extra, uint8_t loanDisbursementMode,
                                  const TrStrings& strings);

// The translated note of the comparison page.
std::string ExtraRepaymentNoteText(const ExtraRepaymentNote& note, const TrStrings& strings,
                                   const DocumentFormatSettings& settings);

// <early_repayment>: the list, the figures without (`state`) and with (`early`) the extra
// repayments, what they save, the notes and the schedule with its "extra" column.
void WriteEarlyRepayment(DocumentBuffer& buffer, const CalculationState& state,
                         const EarlyRepaymentResult& early, const DocumentContext& context,
                         const DocumentFormatSettings& display);

// The whole comparison document (EARLY_REPAYMENT_XSL).
std::string BuildEarlyRepaymentDocument(const CalculationState& state,
                                        const EarlyRepaymentResult& early,
                                        const DocumentContext& context,
                                        const DocumentFormatSettings& display);

// <extra_repayments> of the loan-conditions file, written only for a non-empty list, with the
// file's conventions: Kind, From, Until (when set), EveryMonths (recurring), Amount and Aim.
void WriteExtraRepaymentList(DocumentBuffer& buffer, const ExtraRepaymentList& extras,
                             const DocumentFormatSettings& file);

}  // namespace vantrel
