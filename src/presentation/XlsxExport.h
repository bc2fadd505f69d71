#pragma once

#include <stdexcept>
#include <string>

#include "documents/DocumentFormat.h"
#include "documents/ReportTable.h"

namespace vantrel {

// Writes `table` as an Excel workbook (.xlsx) with one worksheet named after the table's title:
// the headings in a frozen, bold first row; amounts as numbers shown with two decimals, numbers
// with their own decimals, dates as real dates shown in `display`'s short date pattern (dates
// before 1900, which a workbook cannot hold, as that text); labels that cover several columns
// merged over them; totals bold and group totals and highlighted rows shaded as on the page;
// every column as wide as its widest heading or value.
//
// The workbook is made in a private folder under `temporaryRoot` (empty: TMPDIR, or /tmp) and
// then stored as every file is (WriteFileAtomically): the old file stays when anything fails.
// Throws std::invalid_argument for a table CheckReportTable refuses, SpreadsheetError when the
// workbook cannot be made and std::system_error when it cannot be stored at `path`.
void WriteXlsxExport(const ReportTable& table, const std::string& path,
                     const DocumentFormatSettings& display, const std::string& temporaryRoot = {});

// The workbook library refused the table or could not write its file.
class SpreadsheetError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The name of a worksheet for `title`: the characters a worksheet name cannot hold ([]:*?/\)
// replaced by blanks, cut to 31 characters (not inside a UTF-8 sequence), "Sheet1" when
// nothing is left.
std::string WorksheetName(const std::string& title);

// The workbook number format of a short date pattern (d, dd, m, mm, yyyy; "/" stands for
// `dateSeparator`): the letters as they are, every other character quoted, so that the
// spreadsheet shows the separator the user has rather than its own.
std::string WorkbookDateFormat(const DocumentFormatSettings& display);

}  // namespace vantrel
