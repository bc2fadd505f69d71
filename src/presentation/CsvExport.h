#pragma once

#include <string>

#include "documents/ReportTable.h"

namespace vantrel {

// The table as CSV by RFC 4180, in the form every spreadsheet reads whatever its locale: UTF-8
// without a byte-order mark, CR LF line ends, the headings as the first line, a field quoted
// (quotes doubled) only when it holds a comma, a quote, CR or LF. Amounts have two decimals and
// a point, numbers their own decimals, dates are YYYY-MM-DD; a label that covers several
// columns fills the first of them. Throws std::invalid_argument like CheckReportTable.
std::string CsvText(const ReportTable& table);

// Writes CsvText to `path` as every file is written (WriteFileAtomically): the old file stays
// when it fails, and std::system_error says why.
void WriteCsvExport(const ReportTable& table, const std::string& path);

}  // namespace vantrel
