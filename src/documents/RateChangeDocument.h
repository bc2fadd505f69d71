#pragma once

#include <string>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "model/LoanState.h"
#include "model/RateChange.h"

namespace vantrel {

// What the loan terms say of one change: "Rate from 01/03/2027", and for an annuity what the
// change keeps: "Rate from 01/03/2027 (keeps the payment)".
std::string RateChangeText(const RateChange& change, uint8_t loanDisbursementMode,
                           const TrStrings& strings, const DocumentFormatSettings& display);

// <new_rates> of the result and print documents, one <new_rate> per change with its date, rate
// (percent in the money format), aim (for annuities) and text; nothing for an empty list, so
// that the documents of a loan with one rate stay as they were.
void WriteNewRates(DocumentBuffer& buffer, const CalculationState& state,
                   const DocumentContext& context, const DocumentFormatSettings& display);

// The annual rate (a fraction) of schedule row `row` (1 and on): the rate of its period's last
// day, the one a change inside the period brought.
double ScheduleRowRate(const CalculationState& state, size_t row);

// True when a change took effect within the period that schedule row `row` (1 and on) ends.
bool RateChangedInRow(const CalculationState& state, size_t row);

// <rate_changes> of the loan-conditions file, written only for a non-empty list, with the file's
// conventions: Date, Rate (percent, as the loan's rate) and Aim (0 keeps the payment, 1 the term).
void WriteRateChangeList(DocumentBuffer& buffer, const RateChangeList& changes,
                         const DocumentFormatSettings& file);

}  // namespace vantrel
