/*
 * Turns a report table into CSV text and writes it through the atomic file writer. The headings
 * come first, then each row, and every line ends with CR LF.
 */
#include "presentation/CsvExport.h"

#include "base/AtomicFile.h"
#include "presentation/CsvFields.h"

namespace vantrel {

std::string CsvText(const ReportTable& table) {
    // The check runs first, so an invalid table throws before any text is built.
    CheckReportTable(table);
    std::string out;
    for (size_t c = 0; c < table.headings.size(); ++c) {
        if (c > 0) out += ',';
        AppendCsvText(out, table.headings[c]);
    }
    out += "\r\n";
    for (const TableRow& row : table.rows) {
        for (size_t c = 0; c < row.cells.size(); ++c) {
            if (c > 0) out += ',';
            AppendCsvCell(out, row.cells[c]);
        }
        out += "\r\n";
    }
    return out;
}

void WriteCsvExport(const ReportTable& table, const std::string& path) {
    WriteFileAtomically(path, CsvText(table));
}

}  // namespace vantrel
