#pragma once

#include <optional>
#include <string>

#include "documents/DocumentBuffer.h"
#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "documents/ReportTable.h"
#include "engine/FeeRateContributions.h"

namespace vantrel {

// <fee_rates>: the column texts, the effective rate with all fees and with none, and one <fee>
// per fee of `loan` with its total, the rate without it and the points it adds. A rate that
// could not be computed is written as the "cannot be computed" text.
void WriteFeeRates(DocumentBuffer& buffer, const CalculationState& loan,
                   const FeeRateContributions& contributions, const DocumentContext& context,
                   const DocumentFormatSettings& display);

// A rate of the contributions as a table cell: in percent, or the "cannot be computed" text.
TableCell FeeRateCell(const std::optional<double>& rate, const TrStrings& strings);

// The whole page document (FEE_RATES_XSL) of one loan's contributions.
std::string BuildFeeRatesDocument(const CalculationState& loan,
                                  const FeeRateContributions& contributions,
                                  const DocumentContext& context,
                                  const DocumentFormatSettings& display);

// The same as a table: one row per fee, then the rate with all fees and the rate without any.
ReportTable BuildFeeRatesTable(const CalculationState& loan,
                               const FeeRateContributions& contributions,
                               const DocumentContext& context);

}  // namespace vantrel
