#pragma once

#include <vector>

#include "documents/ReportTable.h"
#include "model/LoanState.h"

namespace vantrel {

// The figures of a calculated loan as the result page shows them, as table cells in this
// order: the loan amount, the regular payment (the annuity payment, the principal part of a
// differentiated loan; empty for the types without one), the last payment date, the total
// interest, the total fees, the total paid and the effective rate. Amounts are the documents'
// values (DocumentAmount), the rate as the tables show it. Needs a calculated schedule
// (std::logic_error otherwise).
std::vector<TableCell> LoanFiguresCells(const CalculationState& state);

// The effective rate (a fraction) as the tables show it: the percent with two decimals, or the
// fixed text beyond 1000 %.
TableCell EffectiveRateCell(double effectiveRate);

}  // namespace vantrel
