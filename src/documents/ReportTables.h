#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "documents/ReportTable.h"
#include "engine/Variants.h"
#include "model/LoanState.h"

namespace vantrel {

// The reports that are tables and can be written as spreadsheets. A new table report gets an
// entry here, a builder below and a case in the session's Table().
enum class TableReport { Schedule, FeePayments, Variants };

// The table report a report's print stylesheet shows (PRINT_PAY_SHEDULE_XSL, PRINT_PAY_
// COMMISSION_XSL, VARIANT_SET_XSL), or nullopt for the reports that are not tables.
std::optional<TableReport> TableReportOfStylesheet(std::string_view stylesheetName);

// The report's name out of an export file name ("Vantrel - Loan repayment schedule" gives
// "Loan repayment schedule"); a name without " - " stays whole.
std::string ReportTitle(std::string_view exportFileName);

// The tables hold the values the report documents show, rounded to cents by the same rule, with
// the column headings of the interface language. They need a calculated schedule, as the
// documents do (std::logic_error otherwise).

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

// An amount as the documents write it: the money text's value, so that a table and a document
// never differ in the last cent.
double DocumentAmount(double value);

}  // namespace vantrel
