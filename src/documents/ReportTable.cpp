/*
 * Builds typed table cells through one factory per kind, and checks a finished table before a
 * spreadsheet writer gets it. Each factory sets the kind and only the field that kind reads,
 * leaving the rest at their defaults.
 */
#include "documents/ReportTable.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace vantrel {

TableCell TableCell::Label(std::string text, int span) {
    TableCell cell;
    cell.kind = CellKind::Text;
    cell.text = std::move(text);
    cell.span = span;
    return cell;
}

TableCell TableCell::Amount(double value) {
    TableCell cell;
    cell.kind = CellKind::Money;
    cell.number = value;
    return cell;
}

TableCell TableCell::Count(double value, int decimals) {
    TableCell cell;
    cell.kind = CellKind::Number;
    cell.number = value;
    cell.decimals = decimals;
    return cell;
}

TableCell TableCell::Day(Date value) {
    TableCell cell;
    cell.kind = CellKind::Date;
    cell.date = value;
    return cell;
}

void CheckReportTable(const ReportTable& table) {
    const size_t columns = table.headings.size();
    for (size_t r = 0; r < table.rows.size(); ++r) {
        // Rows and columns are counted from 1 in the messages, as a spreadsheet user counts them.
        const std::string where = "table \"" + table.title + "\", row " + std::to_string(r + 1);
        const std::vector<TableCell>& cells = table.rows[r].cells;
        if (cells.size() != columns) {
            throw std::invalid_argument(where + ": " + std::to_string(cells.size()) +
                                        " cells for " + std::to_string(columns) + " columns");
        }
        for (size_t c = 0; c < columns; ++c) {
            const TableCell& cell = cells[c];
            const std::string at = where + ", column " + std::to_string(c + 1);
            // A cell at index c may span at most the columns from itself to the row's end. In four
            // columns, the third cell (c = 2) may span 1 or 2.
            if (cell.span < 1 || cell.span > static_cast<int>(columns - c)) {
                throw std::invalid_argument(at + ": the cell spans past the row");
            }
            // The outer loop still visits covered cells, so each covered cell also goes through
            // every check itself.
            for (size_t covered = c + 1; covered < c + static_cast<size_t>(cell.span); ++covered) {
                if (cells[covered].kind != CellKind::Empty) {
                    throw std::invalid_argument(at + ": the cell spans over a filled cell");
                }
            }
            const bool numeric = cell.kind == CellKind::Money || cell.kind == CellKind::Number;
            if (numeric && !std::isfinite(cell.number)) {
                throw std::invalid_argument(at + ": the amount is not a finite number");
            }
            // A table with no rows passes. Date and Text cells have no value checks.
            if (cell.kind == CellKind::Number && (cell.decimals < 0 || cell.decimals > 15)) {
                throw std::invalid_argument(at + ": unsupported number of decimals");
            }
        }
    }
}

}  // namespace vantrel
