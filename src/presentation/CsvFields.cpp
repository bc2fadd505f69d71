#include "presentation/CsvFields.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace vantrel {
namespace {

// A spreadsheet reads a text that starts with one of these as a formula (a minus or plus sign
// too: "-2+3" gives 1, "=HYPERLINK(...)" a live link). Such a text gets an apostrophe in front,
// which spreadsheets take for "this is text" and do not show.
bool ReadsAsFormula(std::string_view text) {
    return !text.empty() &&
           std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos;
}

void AppendQuoted(std::string& out, std::string_view guard, std::string_view text) {
    out += '"';
    out += guard;
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace

void AppendCsvText(std::string& out, std::string_view text) {
    const std::string_view guard = ReadsAsFormula(text) ? "'" : "";
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += guard;
        out += text;
        return;
    }
    AppendQuoted(out, guard, text);
}

void AppendCsvFieldAsGiven(std::string& out, std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) {
        out += text;
        return;
    }
    AppendQuoted(out, "", text);
}

namespace {

void AppendNumber(std::string& out, double value, int decimals) {
    // No "-0.00" for an amount that rounds to nothing.
    if (value == 0) value = 0;
    std::array<char, 400> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    out.append(text.data(), result.ptr);
}

void AppendIsoDate(std::string& out, Date date) {
    const CalendarDay day = ToCalendarDay(date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    out += text;
}

}  // namespace

void AppendCsvCell(std::string& out, const TableCell& cell) {
    switch (cell.kind) {
        case CellKind::Empty:
            break;
        case CellKind::Text:
            AppendCsvText(out, cell.text);
            break;
        case CellKind::Money:
            AppendNumber(out, cell.number, 2);
            break;
        case CellKind::Number:
            AppendNumber(out, cell.number, cell.decimals);
            break;
        case CellKind::Date:
            AppendIsoDate(out, cell.date);
            break;
    }
}

}  // namespace vantrel
