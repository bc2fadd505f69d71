#pragma once

#include <string>
#include <vector>

#include "model/TimeUtils.h"

namespace vantrel {

// A report laid out as a table of typed cells, for the spreadsheet writers. It holds values,
// not texts: the writers decide how a number or a date is shown in their format.
enum class CellKind {
    Empty,
    Text,    // UTF-8
    Money,   // an amount in the loan currency, shown with two decimals
    Number,  // a plain number with `decimals` digits after the point
    Date,
};

struct TableCell {
    CellKind kind = CellKind::Empty;
    double number = 0;  // Money and Number
    int decimals = 0;   // Number only; Money always has two
    Date date;          // Date only
    std::string text;   // Text only
    // The columns this cell covers, itself included; the cells it covers are Empty. A label
    // that the page spreads over two columns ("Total") covers them here too.
    int span = 1;

    static TableCell Blank() { return {}; }
    static TableCell Label(std::string text, int span = 1);
    static TableCell Amount(double value);
    static TableCell Count(double value, int decimals = 0);
    static TableCell Day(Date value);
};

// How a row stands out on the page: group totals and the highlighted variant are shaded,
// totals rows are bold.
enum class RowStyle { Plain, GroupTotal, Total, Highlighted };

struct TableRow {
    RowStyle style = RowStyle::Plain;
    std::vector<TableCell> cells;  // one per heading
};

struct ReportTable {
    std::string title;                  // the name of the report, e.g. a worksheet's name
    std::vector<std::string> headings;  // one per column, in the interface language
    std::vector<TableRow> rows;         // in page order, totals where the page shows them
};

// Throws std::invalid_argument when the table cannot be written faithfully: a row whose cells
// do not match the headings, a span that reaches past its row or over a cell that is not
// Empty, a Number with other than 0 to 15 decimals, or a number that is not finite.
void CheckReportTable(const ReportTable& table);

}  // namespace vantrel
