#pragma once

#include <string>
#include <string_view>

#include "documents/ReportTable.h"

namespace vantrel {

// The fields of a CSV file by RFC 4180, as the CSV exports write them.

// A text field, quoted (quotes doubled) only when it holds a comma, a quote, CR or LF; a text a
// spreadsheet would read as a formula gets an apostrophe in front.
void AppendCsvText(std::string& out, std::string_view text);

// A field exactly as given (quoted when it must be), for texts read from another CSV file that
// are passed on unchanged.
void AppendCsvFieldAsGiven(std::string& out, std::string_view text);

// A cell of a report table: amounts with two decimals and a point, numbers with their own
// decimals, dates as YYYY-MM-DD, texts as AppendCsvText, nothing for an empty cell.
void AppendCsvCell(std::string& out, const TableCell& cell);

}  // namespace vantrel
