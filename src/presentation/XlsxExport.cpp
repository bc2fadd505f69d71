/*
 * Writes a report table as an .xlsx workbook through the xlsxwriter function table that
 * XlsxWriter() returns. WriteXlsxExport checks the table, opens the library, and lets a Workbook
 * write one worksheet into export.xlsx inside a private folder. Write puts the headings in row 0
 * and the table rows below them, records each cell's shown text in ColumnWidths, and sets the
 * column widths only afterwards. Close makes the library write the file, which is read back and
 * stored at the target with WriteFileAtomically. Cell formats are shared through a cache keyed by
 * number format, row style and spanning.
 */
#include "presentation/XlsxExport.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string_view>
#include <tuple>
#include <vector>

#include "base/AtomicFile.h"
#include "base/PrivateFolder.h"
#include "presentation/XlsxWriterLibrary.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// Column widths in characters: the room beside the widest text, and the widest a column gets.
constexpr double kColumnPadding = 2;
// The cap Width applies after padding, so a 200-character text still gives a column 80 wide.
constexpr double kWidestColumn = 80;
constexpr lxw_color_t kHeadingColour = 0xCCCCCC;  // the pages' heading cells
constexpr lxw_color_t kShadeColour = 0xE6E6E6;    // group totals and the user's variant

// The workbook's private folder, or the export's failure to make one.
PrivateFolder MakeWorkbookFolder(const std::string& temporaryRoot) {
    try {
        return PrivateFolder(TemporaryRoot(temporaryRoot), "vantrel-xlsx");
    } catch (const PrivateFolderError& error) {
        // Rethrown as SpreadsheetError so a failed export raises a single exception type.
        throw SpreadsheetError(error.what());
    }
}

// The workbook library, or the export's failure to open it.
const XlsxWriterFunctions& OpenWorkbookLibrary() {
    try {
        // A failure to load the library is turned into SpreadsheetError. The returned table is
        // then used for the whole export.
        return XlsxWriter();
    } catch (const SharedLibraryError& error) {
        throw SpreadsheetError(error.what());
    }
}

size_t CharacterCount(std::string_view text) {
    // Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "é", stored as two
    // bytes, counts as one character.
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

std::string FixedText(double value, int decimals) {
    std::array<char, 400> text{};
    // The text a number cell shows, for width only: 1234.5 with 2 decimals gives "1234.50".
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, decimals);
    return std::string(text.data(), result.ptr);
}

// The widths the columns need, in characters: each as wide as its widest text with a little
// room, not wider than a screen. A text over several columns ("Total from 01/2009 to 03/2009")
// fits in them together; what they lack goes to the last of them.
class ColumnWidths {
  public:
    explicit ColumnWidths(size_t columns) : widths_(columns, 0) {}

    // Single-column texts widen their column at once. Spanning texts are held back until every
    // single-column width is known, so Fit calls must all come before the first Width.
    void Fit(size_t first, size_t span, std::string_view shown) {
        const auto characters = static_cast<double>(CharacterCount(shown));
        if (span == 1) {
            widths_[first] = std::max(widths_[first], characters);
        } else {
            spans_.push_back({first, span, characters});
        }
    }

    // The first call applies the held spans, once; a Fit made after that is not taken into
    // account. A widest text of 10 characters gives 12.
    double Width(size_t column) {
        if (!spansApplied_) ApplySpans();
        return std::min(widths_[column] + kColumnPadding, kWidestColumn);
    }

  private:
    struct Span {
        size_t first;
        size_t count;
        double characters;
    };

    // For example, a 30-character text over two columns 10 and 5 wide gives together = 12 + 7 = 19
    // and lacking = 32 − 19 = 13. The last column becomes 18, so the two shown widths 12 + 20 add
    // up to the 32 needed. Spans are applied in the order they were fitted, and each sees the
    // widening done by earlier ones.
    void ApplySpans() {
        spansApplied_ = true;
        for (const Span& span : spans_) {
            double together = 0;
            for (size_t c = span.first; c < span.first + span.count; ++c) {
                together += widths_[c] + kColumnPadding;
            }
            const double lacking = span.characters + kColumnPadding - together;
            if (lacking > 0) widths_[span.first + span.count - 1] += lacking;
        }
    }

    std::vector<double> widths_;
    std::vector<Span> spans_;
    bool spansApplied_ = false;
};

// One workbook being written: the formats are made once per kind of cell and row style.
class Workbook {
  public:
    // The library's temporary files go into the workbook's own private folder. tmpdir_ holds the
    // string that options.tmpdir points at.
    Workbook(const XlsxWriterFunctions& library, const fs::path& file,
             const DocumentFormatSettings& display)
        : lib_(library), display_(display), dateFormat_(WorkbookDateFormat(display)) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_FALSE;
        tmpdir_ = file.parent_path().string();
        options.tmpdir = tmpdir_.data();
        workbook_ = lib_.workbook_new_opt(file.c_str(), &options);
        if (workbook_ == nullptr) throw SpreadsheetError("cannot start the workbook");
    }
    ~Workbook() {
        // Only reached unclosed when writing failed; closing frees the library's memory.
        if (workbook_ != nullptr) lib_.workbook_close(workbook_);
    }
    Workbook(const Workbook&) = delete;
    Workbook& operator=(const Workbook&) = delete;

    // Row 0 holds the headings and table row r goes to sheet row r + 1. A spanning cell is merged
    // first with an empty string, and then WriteCell writes its content into the first cell of the
    // range.
    void Write(const ReportTable& table) {
        const std::string name = WorksheetName(table.title);
        lxw_worksheet* sheet = lib_.workbook_add_worksheet(workbook_, name.c_str());
        if (sheet == nullptr) throw SpreadsheetError("cannot add the worksheet " + name);
        ColumnWidths widths(table.headings.size());

        lxw_format* heading = Heading();
        for (size_t c = 0; c < table.headings.size(); ++c) {
            Check(lib_.worksheet_write_string(sheet, 0, Column(c), table.headings[c].c_str(),
                                              heading),
                  "write a heading");
            widths.Fit(c, 1, table.headings[c]);
        }
        for (size_t r = 0; r < table.rows.size(); ++r) {
            const TableRow& row = table.rows[r];
            const auto line = static_cast<lxw_row_t>(r + 1);
            for (size_t c = 0; c < row.cells.size(); ++c) {
                const TableCell& cell = row.cells[c];
                const auto span = static_cast<size_t>(cell.span);
                lxw_format* format = CellFormat(cell, row.style);
                if (span > 1) {
                    Check(lib_.worksheet_merge_range(sheet, line, Column(c), line,
                                                     Column(c + span - 1), "", format),
                          "merge cells");
                }
                widths.Fit(c, span, WriteCell(sheet, line, Column(c), cell, format));
            }
        }
        for (size_t c = 0; c < table.headings.size(); ++c) {
            Check(lib_.worksheet_set_column(sheet, Column(c), Column(c), widths.Width(c), nullptr),
                  "set a column width");
        }
        // Freezing one row keeps the headings in view while scrolling.
        lib_.worksheet_freeze_panes(sheet, 1, 0);
    }

    // workbook_ is cleared before closing, so the destructor never closes it a second time, even
    // when close reports an error.
    void Close() {
        lxw_workbook* workbook = workbook_;
        workbook_ = nullptr;
        Check(lib_.workbook_close(workbook), "write the workbook");
    }

  private:
    static lxw_col_t Column(size_t c) { return static_cast<lxw_col_t>(c); }

    // Builds messages such as "cannot write a heading: " followed by the library's text for the
    // error.
    void Check(lxw_error error, const char* what) const {
        if (error != LXW_NO_ERROR) {
            throw SpreadsheetError(std::string("cannot ") + what + ": " + lib_.lxw_strerror(error));
        }
    }

    lxw_format* NewFormat() {
        lxw_format* format = lib_.workbook_add_format(workbook_);
        if (format == nullptr) throw SpreadsheetError("cannot add a cell format");
        return format;
    }

    // A new format is made on each call; Write calls it once per worksheet.
    lxw_format* Heading() {
        lxw_format* format = NewFormat();
        lib_.format_set_bold(format);
        lib_.format_set_bg_color(format, kHeadingColour);
        lib_.format_set_align(format, LXW_ALIGN_CENTER);
        lib_.format_set_border(format, LXW_BORDER_THIN);
        return format;
    }

    // The number format of a cell: two decimals for amounts, the cell's own for numbers, the
    // user's date pattern for dates, none for texts.
    std::string NumberFormat(const TableCell& cell) const {
        switch (cell.kind) {
            case CellKind::Money:
                return "0.00";
            case CellKind::Number:
                return cell.decimals == 0 ? "0" : "0." + std::string(cell.decimals, '0');
            case CellKind::Date:
                return dateFormat_;
            default:
                return {};
        }
    }

    // Cells that share number format, row style and spanning share one format. The library is
    // asked for a new format only on the first use of a key.
    lxw_format* CellFormat(const TableCell& cell, RowStyle style) {
        const std::string number = NumberFormat(cell);
        const auto key = std::make_tuple(number, style, cell.span > 1);
        if (const auto found = formats_.find(key); found != formats_.end()) return found->second;
        lxw_format* format = NewFormat();
        if (!number.empty()) lib_.format_set_num_format(format, number.c_str());
        if (style == RowStyle::Total) lib_.format_set_bold(format);
        if (style == RowStyle::GroupTotal || style == RowStyle::Highlighted) {
            lib_.format_set_bg_color(format, kShadeColour);
        }
        // A label over several columns stands in the middle of them, as on the page.
        if (cell.span > 1) lib_.format_set_align(format, LXW_ALIGN_CENTER);
        formats_.emplace(key, format);
        return format;
    }

    // Writes one cell and answers the text it shows, for the column width.
    std::string WriteCell(lxw_worksheet* sheet, lxw_row_t row, lxw_col_t col, const TableCell& cell,
                          lxw_format* format) {
        switch (cell.kind) {
            case CellKind::Empty:
                if (cell.span == 1) {
                    Check(lib_.worksheet_write_blank(sheet, row, col, format), "write a cell");
                }
                return {};
            case CellKind::Text:
                Check(lib_.worksheet_write_string(sheet, row, col, cell.text.c_str(), format),
                      "write a text");
                return cell.text;
            case CellKind::Money:
            case CellKind::Number: {
                const int decimals = cell.kind == CellKind::Money ? 2 : cell.decimals;
                Check(lib_.worksheet_write_number(sheet, row, col, cell.number, format),
                      "write a number");
                return FixedText(cell.number, decimals);
            }
            case CellKind::Date: {
                const std::string shown =
                    FormatDate(cell.date, display_.shortDateFormat, display_.dateSeparator);
                const CalendarDay day = ToCalendarDay(cell.date);
                if (day.year < 1900) {
                    Check(lib_.worksheet_write_string(sheet, row, col, shown.c_str(), format),
                          "write a date");
                } else {
                    lxw_datetime datetime{day.year, day.month, day.day, 0, 0, 0};
                    Check(lib_.worksheet_write_datetime(sheet, row, col, &datetime, format),
                          "write a date");
                }
                return shown;
            }
        }
        // Reached only for a kind outside the enum; nothing is written and no width is added.
        return {};
    }

    const XlsxWriterFunctions& lib_;
    const DocumentFormatSettings& display_;
    std::string dateFormat_;
    std::string tmpdir_;
    lxw_workbook* workbook_ = nullptr;
    // The cache CellFormat fills; the pointers stay owned by the library's workbook.
    std::map<std::tuple<std::string, RowStyle, bool>, lxw_format*> formats_;
};

std::string ReadWholeFile(const fs::path& path) {
    // A file that cannot be opened, or a read that fails before end of file, throws instead of
    // returning a partial workbook.
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in.eof() && in.fail()) throw SpreadsheetError("cannot read " + path.string());
    return bytes;
}

}  // namespace

std::string WorksheetName(const std::string& title) {
    std::string name;
    size_t characters = 0;
    for (size_t i = 0; i < title.size();) {
        const auto lead = static_cast<unsigned char>(title[i]);
        const size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        if (characters == 31) break;
        std::string character = title.substr(i, length);
        if (character.size() == 1 && std::strchr("[]:*?/\\", character[0]) != nullptr) {
            character = " ";
        }
        name += character;
        ++characters;
        i += length;
    }
    // A name may not begin or end with an apostrophe, nor be only blanks.
    while (!name.empty() && (name.back() == ' ' || name.back() == '\'')) name.pop_back();
    while (!name.empty() && (name.front() == ' ' || name.front() == '\'')) name.erase(0, 1);
    return name.empty() ? "Sheet1" : name;
}

namespace {

// Text shown as it is in a number format: quoted, except a quote itself, which is escaped
// (a quote inside quotes would end them).
void AppendFormatLiteral(std::string& format, std::string_view text) {
    // Runs of plain text share one pair of quotes, and a quote in the text closes the run and is
    // written escaped. For example, a"b gives "a"\""b".
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            if (quoted) format += '"';
            quoted = false;
            format += "\\\"";
            continue;
        }
        if (!quoted) format += '"';
        quoted = true;
        format += c;
    }
    if (quoted) format += '"';
}

}  // namespace

// Only lower-case d, m and y stay format codes, and each '/' becomes the user's separator as
// literal text. Every other character becomes a literal. "dd/mm/yyyy" with separator "." gives
// dd"."mm"."yyyy.
std::string WorkbookDateFormat(const DocumentFormatSettings& display) {
    std::string format;
    for (const char c : display.shortDateFormat) {
        if (c == 'd' || c == 'm' || c == 'y') {
            format += c;
        } else if (c == '/') {
            AppendFormatLiteral(format, display.dateSeparator);
        } else {
            AppendFormatLiteral(format, std::string_view(&c, 1));
        }
    }
    return format;
}

void WriteXlsxExport(const ReportTable& table, const std::string& path,
                     const DocumentFormatSettings& display, const std::string& temporaryRoot) {
    // The table is checked before the library is opened or anything is written.
    CheckReportTable(table);
    const XlsxWriterFunctions& library = OpenWorkbookLibrary();
    const PrivateFolder folder = MakeWorkbookFolder(temporaryRoot);
    const fs::path file = folder.path() / "export.xlsx";
    {
        Workbook workbook(library, file, display);
        workbook.Write(table);
        workbook.Close();
    }
    WriteFileAtomically(path, ReadWholeFile(file));
}

}  // namespace vantrel
