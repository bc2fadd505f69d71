// The documents of the session's loan, each built whole by its report's builder.
#include <stdexcept>

#include "session/LoanSession.h"
#include "session/PreparedReport.h"

namespace vantrel {

// Compare is built from the comparison of files rather than a registry row; every other report
// runs its row's document builder on sources prepared for that row's needs, and a row without a
// builder is a logic error.
std::string LoanSession::Document(Report report) const {
    if (report == Report::Compare) return ComparisonDocument();
    const ReportRow& row = RowOf(report);
    if (row.buildDocument == nullptr) throw std::logic_error("the report has no document");
    const PreparedReport prepared(*this, row.needs);
    return row.buildDocument(prepared.Sources());
}

// Prepared with PrintNeeds rather than the report's own needs, so one preparation serves the print
// of any report.
std::string LoanSession::PrintDocument(Report report) const {
    const PreparedReport prepared(*this, PrintNeeds());
    return BuildPrintDocumentOf(report, prepared.Sources());
}

std::string LoanSession::LoanConditionsDocument() const {
    return Document(Report::LoanConditions);
}

}  // namespace vantrel
