#pragma once

#include <string>
#include <string_view>

#include "model/TimeUtils.h"

namespace vantrel {

// The number and date conventions of a document writer.
struct DocumentFormatSettings {
    std::string decimalSeparator = ".";          // one character (UTF-8)
    std::string dateSeparator = "/";             // one character (UTF-8)
    std::string shortDateFormat = "dd/mm/yyyy";  // letters d, dd, m, mm, yyyy; "/" = separator
};

// The display settings with "," as decimal separator, "." as date separator and "d/m/yyyy":
// the fixed conventions of the loan-conditions file.
DocumentFormatSettings FileFormatSettings(const DocumentFormatSettings& display);

// "%10.2f" with halves away from zero on the 18-significant-digit expansion, the settings'
// decimal separator, right-aligned in 10 characters (longer numbers written in full).
std::string FormatMoney(double value, const DocumentFormatSettings& settings);

// The date by `pattern` (d, dd, m, mm, yyyy; "/" stands for `dateSeparator`).
std::string FormatDate(Date date, std::string_view pattern, std::string_view dateSeparator);

}  // namespace vantrel
