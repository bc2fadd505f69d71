#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"
#include "documents/ReportTable.h"

namespace vantrel {

enum class SpreadsheetFormat { Xlsx, Csv };

// The spreadsheet an export to `path` makes: the file name's extension (from its last dot on)
// ".xlsx" or ".csv" in any letter case; nullopt for every other name.
std::optional<SpreadsheetFormat> SpreadsheetFormatOfPath(std::string_view path);

// Writes the table in `format` to `path` (WriteXlsxExport or WriteCsvExport); the old file stays
// when it fails. Throws as those do.
void WriteSpreadsheetExport(const ReportTable& table, const std::string& path,
                            SpreadsheetFormat format, const DocumentFormatSettings& display);

}  // namespace vantrel
