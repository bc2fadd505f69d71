#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "documents/ReportTable.h"
#include "engine/EarlyRepayment.h"
#include "engine/Variants.h"
#include "model/LoanState.h"

namespace vantrel {

// The report's name out of an export file name ("Vantrel - Loan repayment schedule" gives
// "Loan repayment schedule"); a name without " - " stays whole.
std::string ReportTitle(std::string_view exportFileName);

// The table builders of the report registry (ReportRegistry.h). The tables hold the values the
// report documents show, rounded to cents by the same rule, with the column headings of the
// interface language. They need a calculated schedule, as the documents do (std::logic_error
// otherwise).

// The repayment schedule: one row per schedule row (row 0 leaves exact zeros empty, as the page
// does), the group totals of `groupPeriod`, and the totals row last.
ReportTable BuildScheduleTable(const CalculationState& state, const DocumentContext& context,
                               const DocumentFormatSettings& display, int groupPeriod);

// The fee payments: the fees deducted from the loan amount, then every schedule date with a
// charge, one row per charge and a totals row where a date has several. The date is repeated
// on each row of a date. No rows when nothing is charged.
ReportTable BuildFeePaymentsTable(const CalculationState& state, const DocumentContext& context);

// The repayment variants of `state`'s loan, with the columns its repayment type and input modes
// choose; the user's own term is highlighted.
ReportTable BuildVariantsTable(const CalculationState& state, const DocumentContext& context,
                               const LoanVariants& variants);

// The schedule with extra repayments as the comparison page shows it: one row per schedule row
// with the extra repayment paid on it (row 0 leaves exact zeros empty, an extra column without
// a payment stays empty), and the totals row last. The side-by-side summary stays on the page:
// a spreadsheet reads best as one table under one heading row.
ReportTable BuildEarlyRepaymentTable(const EarlyRepaymentResult& early,
                                     const DocumentContext& context);

// The figures the charts draw, one row per schedule row from the opening: the date, the
// balance, the principal, interest and fees paid then, and the interest and fees paid so far.
// With `early`, the balance and the two running costs with the extra repayments follow as
// further columns, empty after that loan has ended; the headings then name the loan of each
// column, as the charts' legends do.
ReportTable BuildChartDataTable(const CalculationState& state, const EarlyRepaymentResult* early,
                                const DocumentContext& context);

// The effective rate (a fraction) as the pages show it: a number of percent with two decimals,
// or the fixed text beyond 1000 %.
TableCell RateCell(double effectiveRate);

// An amount as the documents write it: the money text's value, so that a table and a document
// never differ in the last cent.
double DocumentAmount(double value);

}  // namespace vantrel
