// The table reports of the session's loan, for the spreadsheet exports.
#include <stdexcept>

#include "session/LoanSession.h"
#include "session/PreparedReport.h"

namespace vantrel {

// As in Document, Compare comes from the comparison; other reports use their row's table builder
// on sources prepared for the row's needs, and a row without one is a logic error.
ReportTable LoanSession::Table(Report report) const {
    if (report == Report::Compare) return ComparisonTable();
    const ReportRow& row = RowOf(report);
    if (row.buildTable == nullptr) throw std::logic_error("the report is not a table");
    const PreparedReport prepared(*this, row.needs);
    return row.buildTable(prepared.Sources());
}

void LoanSession::ExportTable(Report report, const std::string& path,
                              SpreadsheetFormat format) const {
    // The table is built in full before the export is called, so a report that throws reaches no
    // export.
    WriteSpreadsheetExport(Table(report), path, format, display);
}

}  // namespace vantrel
