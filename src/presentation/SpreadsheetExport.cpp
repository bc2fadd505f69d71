/*
 * Chooses and runs a spreadsheet export by format. SpreadsheetFormatOfPath picks the format from a
 * target path's extension, and WriteSpreadsheetExport hands the table to the matching writer.
 */
#include "presentation/SpreadsheetExport.h"

#include "base/AsciiText.h"
#include "presentation/CsvExport.h"
#include "presentation/XlsxExport.h"

namespace vantrel {

// Only the part after the last '/' is searched for a dot, so a dotted folder does not count:
// "/a.b/report" gives nullopt, while "/home/report.XLSX" gives Xlsx.
std::optional<SpreadsheetFormat> SpreadsheetFormatOfPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return std::nullopt;
    const std::string_view extension = name.substr(dot);
    if (EqualsIgnoringAsciiCase(extension, ".xlsx")) return SpreadsheetFormat::Xlsx;
    if (EqualsIgnoringAsciiCase(extension, ".csv")) return SpreadsheetFormat::Csv;
    return std::nullopt;
}

void WriteSpreadsheetExport(const ReportTable& table, const std::string& path,
                            SpreadsheetFormat format, const DocumentFormatSettings& display) {
    // There is no default case, so a value outside the enum writes nothing and does not throw.
    switch (format) {
        case SpreadsheetFormat::Xlsx:
            WriteXlsxExport(table, path, display);
            return;
        case SpreadsheetFormat::Csv:
            WriteCsvExport(table, path);
            return;
    }
}

}  // namespace vantrel
