/*
 * Checks the CSV text that CsvText builds from a ReportTable, by comparing the whole output
 * string. It covers RFC 4180 quoting, CRLF line ends, ISO dates and point decimals, and an
 * apostrophe guard for texts a spreadsheet would evaluate. It also checks that malformed rows are
 * refused with std::invalid_argument. Tables are assembled from TableCell factories, so each case
 * pins one rule. The last test checks how SpreadsheetFormatOfPath picks a format from a path's
 * extension.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "presentation/CsvExport.h"
#include "presentation/SpreadsheetExport.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// The rows exercise each cell kind. Amount 1234.5 is written as 1234.50, Count(7.25, 2) as 7.25,
// and Amount(-0.0) as 0.00 with no sign. A Blank becomes an empty field, and a Label spanning 2
// cells followed by a Blank gives one field plus one empty field.
ReportTable SmallTable() {
    ReportTable table;
    table.title = "Schedule";
    table.headings = {"№", "Дата платежа", "Amount, total", "Rate"};
    table.rows.push_back({RowStyle::Plain,
                          {TableCell::Count(1), TableCell::Day(MakeDate(2009, 2, 5)),
                           TableCell::Amount(1234.5), TableCell::Count(7.25, 2)}});
    table.rows.push_back({RowStyle::Plain,
                          {TableCell::Blank(), TableCell::Day(MakeDate(2031, 12, 31)),
                           TableCell::Amount(-0.0), TableCell::Label("> 1000")}});
    // This label holds a comma, quotes and a CRLF, so it is quoted as a whole, its quotes are
    // doubled and the line break stays inside the quotes.
    table.rows.push_back({RowStyle::Total,
                          {TableCell::Label("Total \"all\", first\r\nline", 2), TableCell::Blank(),
                           TableCell::Amount(1234.5), TableCell::Blank()}});
    return table;
}

TEST(CsvExport, WritesRfc4180WithIsoDatesAndPointDecimals) {
    // The title is not written, only the headings. A heading with a comma is quoted, while UTF-8
    // headings pass unquoted. "> 1000" is not guarded because a leading > is not a trigger.
    EXPECT_EQ(CsvText(SmallTable()),
              "№,Дата платежа,\"Amount, total\",Rate\r\n"
              "1,2009-02-05,1234.50,7.25\r\n"
              ",2031-12-31,0.00,> 1000\r\n"
              "\"Total \"\"all\"\", first\r\nline\",,1234.50,\r\n");
}

TEST(CsvExport, ATableWithoutRowsIsItsHeadingLine) {
    ReportTable table;
    table.headings = {"a", "b"};
    // With no rows the output is just the heading line, still ending in CRLF.
    EXPECT_EQ(CsvText(table), "a,b\r\n");
}

// A text a spreadsheet would evaluate gets an apostrophe in front; numbers stay numbers and
// other texts stay as they are.
struct GuardedText {
    // Test name suffix, the label text put in, and the exact CSV field expected out.
    const char* name;
    const char* text;
    const char* field;
};

class CsvGuardsFormulaText : public ::testing::TestWithParam<GuardedText> {};

TEST_P(CsvGuardsFormulaText, InTextCellsOnly) {
    ReportTable table;
    table.headings = {"Fee", "Amount"};
    table.rows.push_back(
        {RowStyle::Plain, {TableCell::Label(GetParam().text), TableCell::Amount(-12.5)}});
    // The Amount -12.50 stays unguarded, which shows the apostrophe applies to text cells only.
    EXPECT_EQ(CsvText(table), std::string("Fee,Amount\r\n") + GetParam().field + ",-12.50\r\n");
}

// A leading =, +, -, @, tab or CR gets an apostrophe. When the text also needs quoting, the
// apostrophe goes inside the quotes and inner quotes are doubled. "Fee =1" is untouched because
// only the first character counts, and an empty text stays empty.
INSTANTIATE_TEST_SUITE_P(Texts, CsvGuardsFormulaText,
                         ::testing::Values(GuardedText{"Equals", "=1+1", "'=1+1"},
                                           GuardedText{"Plus", "+1", "'+1"},
                                           GuardedText{"Minus", "-2+3", "'-2+3"},
                                           GuardedText{"At", "@SUM(A1)", "'@SUM(A1)"},
                                           GuardedText{"Tab", "\t=1", "'\t=1"},
                                           GuardedText{"CarriageReturn", "\r=1", "\"'\r=1\""},
                                           GuardedText{"QuotedLink", "=HYPERLINK(\"x\",\"y\")",
                                                       "\"'=HYPERLINK(\"\"x\"\",\"\"y\"\")\""},
                                           GuardedText{"InsideIsHarmless", "Fee =1", "Fee =1"},
                                           GuardedText{"Empty", "", ""}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A row that must make CsvText throw. The table has two headings, so each row has to cover exactly
// two columns.
struct BrokenTable {
    const char* name;
    TableRow row;
};

class CsvRefusesBrokenTables : public ::testing::TestWithParam<BrokenTable> {};

TEST_P(CsvRefusesBrokenTables, WithAClearError) {
    ReportTable table;
    table.title = "T";
    table.headings = {"a", "b"};
    table.rows.push_back(GetParam().row);
    EXPECT_THROW(CsvText(table), std::invalid_argument);
}

// The cases are one cell for two columns, NaN and infinite numbers, and a span of 2 starting at
// the last column. The last case is a span of 2 whose covered position holds a value instead of a
// Blank.
INSTANTIATE_TEST_SUITE_P(
    Tables, CsvRefusesBrokenTables,
    ::testing::Values(
        BrokenTable{"TooFewCells", {RowStyle::Plain, {TableCell::Amount(1)}}},
        BrokenTable{"NotANumber",
                    {RowStyle::Plain, {TableCell::Amount(std::nan("")), TableCell::Blank()}}},
        BrokenTable{"Infinite",
                    {RowStyle::Plain, {TableCell::Count(INFINITY), TableCell::Blank()}}},
        BrokenTable{"SpanPastTheRow",
                    {RowStyle::Plain, {TableCell::Blank(), TableCell::Label("x", 2)}}},
        BrokenTable{"SpanOverAValue",
                    {RowStyle::Plain, {TableCell::Label("x", 2), TableCell::Amount(1)}}}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Only the final extension counts, in any letter case. A .csv directory, an .xls file or a bare
// name without a dot give nullopt.
TEST(SpreadsheetExport, TheExtensionChoosesTheFormatInAnyLetterCase) {
    EXPECT_EQ(SpreadsheetFormatOfPath("/tmp/a.xlsx"), SpreadsheetFormat::Xlsx);
    EXPECT_EQ(SpreadsheetFormatOfPath("/tmp/a.XlSx"), SpreadsheetFormat::Xlsx);
    EXPECT_EQ(SpreadsheetFormatOfPath("a.CSV"), SpreadsheetFormat::Csv);
    EXPECT_EQ(SpreadsheetFormatOfPath("/tmp/a.csv.htm"), std::nullopt);
    EXPECT_EQ(SpreadsheetFormatOfPath("/tmp/x.csv/report"), std::nullopt);
    EXPECT_EQ(SpreadsheetFormatOfPath("/tmp/a.xls"), std::nullopt);
    EXPECT_EQ(SpreadsheetFormatOfPath("xlsx"), std::nullopt);
}

}  // namespace
}  // namespace vantrel
