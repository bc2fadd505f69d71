// The table reports of the session's loan, for the spreadsheet exports.
#include "session/LoanSession.h"

namespace vantrel {

ReportTable LoanSession::Table(TableReport report) const {
    switch (report) {
        case TableReport::Schedule:
            return BuildScheduleTable(state_, Context(), display, groupPeriod);
        case TableReport::FeePayments:
            return BuildFeePaymentsTable(state_, Context());
        case TableReport::Variants:
            return BuildVariantsTable(state_, Context(), Variants());
    }
    throw std::logic_error("unknown table report");
}

void LoanSession::ExportTable(TableReport report, const std::string& path,
                              SpreadsheetFormat format) const {
    WriteSpreadsheetExport(Table(report), path, format, display);
}

}  // namespace vantrel
