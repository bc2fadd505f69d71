/*
 * Two helpers for the table builders: the report title taken from an export file name, and an
 * amount rounded the way the documents print it.
 */
#include "documents/ReportTables.h"

#include <charconv>

namespace vantrel {

std::string ReportTitle(std::string_view exportFileName) {
    const size_t dash = exportFileName.find(" - ");
    if (dash == std::string_view::npos) return std::string(exportFileName);
    // Only the first " - " splits: "A - B - C" gives "B - C".
    return std::string(exportFileName.substr(dash + 3));
}

double DocumentAmount(double value) {
    static const DocumentFormatSettings kPoint;  // "." as decimal separator
    const std::string text = FormatMoney(value, kPoint);
    const size_t start = text.find_first_not_of(' ');
    double parsed = value;
    if (start != std::string::npos) {
        // If nothing parses, from_chars leaves parsed at the original value.
        std::from_chars(text.data() + start, text.data() + text.size(), parsed);
    }
    return parsed;
}

}  // namespace vantrel
