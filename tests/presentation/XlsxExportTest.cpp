// Excel workbooks of the table reports: their inner structure, how they are stored, and the
// values a spreadsheet program reads back out of them.
#include <gtest/gtest.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <system_error>

#include "PageTestSupport.h"
#include "base/ChildProcess.h"
#include "presentation/XlsxExport.h"
#include "support/ReadAll.h"
#include "support/TableCells.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The Russian documents are written in windows-1251.
std::string Utf8FromWindows1251(const std::string& text) {
    // The converter turns windows-1251 bytes into UTF-8 text, so the document's values can be
    // compared with the UTF-8 text that LibreOffice writes.
    iconv_t converter = ::iconv_open("UTF-8", "WINDOWS-1251");
    EXPECT_NE(converter, reinterpret_cast<iconv_t>(-1));
    // Each windows-1251 byte becomes at most three UTF-8 bytes: a Cyrillic letter takes two and
    // the "№" sign takes three. A buffer three times the input therefore always holds the result
    // of a single iconv call.
    std::string out(text.size() * 3, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* at = out.data();
    size_t outLeft = out.size();
    EXPECT_NE(::iconv(converter, &in, &inLeft, &at, &outLeft), static_cast<size_t>(-1));
    ::iconv_close(converter);
    // outLeft is the room iconv did not use, so cutting it off leaves exactly the converted text.
    // For example, ten Cyrillic bytes get a 30-byte buffer, 20 bytes are written and outLeft is
    // 10.
    out.resize(out.size() - outLeft);
    return out;
}

// The first row is plain and the second is a totals row. The title holds ":" and "/", which a
// worksheet name cannot carry, and the headings mix "№" and Cyrillic with Latin text.
ReportTable SmallTable() {
    ReportTable table;
    table.title = "Loan repayment schedule: 2009/2010";
    table.headings = {"№", "Дата платежа", "Amount, total"};
    table.rows.push_back(
        {RowStyle::Plain,
         {TableCell::Count(1), TableCell::Day(MakeDate(2009, 2, 5)), TableCell::Amount(1234.5)}});
    // The label spans two columns, and the Blank takes the second column's place so that the
    // amount lands in column C. With the heading in row 1, this row is row 3, which gives the
    // merge A3:B3 checked below.
    table.rows.push_back({RowStyle::Total,
                          {TableCell::Label("Итого c 01.2009 по 03.2009", 2), TableCell::Blank(),
                           TableCell::Amount(99999.99)}});
    return table;
}

// Each test gets its own folder from mkdtemp, with a "tmp" subfolder that is passed to the export
// as its temporary root. Tests check that this subfolder is empty afterwards.
class XlsxExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vantrel-xlsx-test-XXXXXX").string();
        // mkdtemp replaces the XXXXXX in place, which is why it gets the string's own writable
        // buffer.
        folder_ = ::mkdtemp(pattern.data());
        fs::create_directory(TemporaryRoot());
    }
    void TearDown() override {
        // The owner is given full rights on the folder before removal, so remove_all can list and
        // delete what is inside.
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }

    fs::path TemporaryRoot() const { return folder_ / "tmp"; }
    fs::path File(const char* name) const { return folder_ / name; }

    // Unless a test passes other settings, the workbook is written with PointSettings and the
    // fixture's tmp folder as its temporary root.
    void Write(const ReportTable& table, const fs::path& target,
               const DocumentFormatSettings& display = PointSettings()) {
        WriteXlsxExport(table, target.string(), display, TemporaryRoot().string());
    }

    // One part of the workbook's zip container, read with Python's zip reader.
    std::string Part(const fs::path& workbook, const std::string& part) {
        const fs::path out = folder_ / "part.xml";
        // Every call overwrites the same part.xml. If Python fails, only an EXPECT fails, and
        // whatever the file holds is returned.
        const ProgramOutcome outcome = RunProgram(
            {"python3", "-c",
             "import sys, zipfile\n"
             "open(sys.argv[3], 'wb').write(zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))",
             workbook.string(), part, out.string()},
            60s);
        EXPECT_TRUE(outcome.Succeeded()) << "cannot read " << part;
        return ReadAll(out);
    }

    fs::path folder_;
};

TEST_F(XlsxExportTest, WorkbookHasTypedCellsFrozenHeadingsMergedTotalsAndFittedColumns) {
    DocumentFormatSettings dotted = PointSettings();
    // This separator must reappear as the quoted literal in the date format of styles.xml, checked
    // below.
    dotted.dateSeparator = ".";
    Write(SmallTable(), File("table.xlsx"), dotted);
    // Every zip container starts with the bytes "PK", so this shows a zip was written rather than
    // some other file.
    ASSERT_EQ(ReadAll(File("table.xlsx")).substr(0, 2), "PK");

    const std::string sheet = Part(File("table.xlsx"), "xl/worksheets/sheet1.xml");
    // The frozen pane splits after row 1, which keeps the heading row in view while scrolling.
    EXPECT_TRUE(Contains(
        sheet, R"(<pane ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen"/>)"))
        << sheet;
    // Row 1 holds the headings and row 2 the plain row, so the totals row is row 3.
    EXPECT_TRUE(Contains(sheet, R"(<mergeCell ref="A3:B3"/>)")) << sheet;
    // Numbers and dates are numbers (no t="s"); the date is its day count from 1899-12-30.
    EXPECT_TRUE(std::regex_search(sheet, std::regex(R"(<c r="A2" s="\d+"><v>1</v></c>)"))) << sheet;
    EXPECT_TRUE(std::regex_search(
        sheet, std::regex("<c r=\"B2\" s=\"\\d+\"><v>" +
                          std::to_string(MakeDate(2009, 2, 5).serial) + "</v></c>")))
        << sheet;
    // The library writes 16 significant digits, which read back as the same amount.
    EXPECT_TRUE(
        std::regex_search(sheet, std::regex(R"(<c r="C3" s="\d+"><v>99999\.99\d*</v></c>)")))
        << sheet;
    // Each column as wide as its widest text and a little room: "Amount, total" has 13.
    std::smatch width;
    // Column 3 holds "Amount, total", its widest text at 13 characters. The bounds below accept a
    // width of 15 to 16, which is two to three characters of room.
    std::regex_search(sheet, width, std::regex(R"re(<col min="3" max="3" width="([0-9.]+)")re"));
    ASSERT_FALSE(width.empty()) << sheet;
    // The label of the totals row, 26 characters over the first two columns, fits in them.
    std::smatch first, second;
    std::regex_search(sheet, first, std::regex(R"re(<col min="1" max="1" width="([0-9.]+)")re"));
    std::regex_search(sheet, second, std::regex(R"re(<col min="2" max="2" width="([0-9.]+)")re"));
    ASSERT_FALSE(first.empty() || second.empty()) << sheet;
    // The 26-character label is merged over columns A and B. Their widths together must reach 28,
    // that is, the label plus two characters.
    EXPECT_GE(std::stod(first[1]) + std::stod(second[1]), 28.0);
    EXPECT_GE(std::stod(width[1]), 15.0);
    EXPECT_LE(std::stod(width[1]), 16.0);

    // Text cells are stored in the shared string table in UTF-8, so the Cyrillic heading and label
    // appear there verbatim.
    const std::string strings = Part(File("table.xlsx"), "xl/sharedStrings.xml");
    EXPECT_TRUE(Contains(strings, "<t>Дата платежа</t>")) << strings;
    EXPECT_TRUE(Contains(strings, "<t>Итого c 01.2009 по 03.2009</t>")) << strings;
    const std::string styles = Part(File("table.xlsx"), "xl/styles.xml");
    EXPECT_TRUE(Contains(styles, R"(formatCode="0.00")")) << styles;
    // Inside the XML attribute the quotes become &quot;. The "." separator is quoted so the
    // spreadsheet shows it literally.
    EXPECT_TRUE(Contains(styles, R"(formatCode="dd&quot;.&quot;mm&quot;.&quot;yyyy")")) << styles;
    // A worksheet name holds no "/" or ":" and at most 31 characters.
    const std::string workbook = Part(File("table.xlsx"), "xl/workbook.xml");
    // ":" and "/" become spaces, and the name is cut to 31 characters. Traced: "Loan repayment
    // schedule" is 23 characters, then two spaces (the colon and the space after it), then "2009"
    // takes it to 29, a space to 30, and "2" to 31.
    EXPECT_TRUE(Contains(workbook, R"(<sheet name="Loan repayment schedule  2009 2)")) << workbook;
    // Nothing written under the temporary root may be left behind after a successful export.
    EXPECT_TRUE(fs::is_empty(TemporaryRoot()));
}

TEST(WorkbookNames, WorksheetNamesAndDateFormats) {
    // The limit counts characters, not UTF-8 bytes. "Варианты"(8) plus a space, "погашения" to 18
    // plus a space, "кредита" to 26, then " — " to 29 and "по" to 31.
    EXPECT_EQ(WorksheetName("Варианты погашения кредита — полный список"),
              "Варианты погашения кредита — по");
    // Brackets, "*" and "?" may not appear in a worksheet name, and only "a" is left of this
    // title.
    EXPECT_EQ(WorksheetName("[a]*?"), "a");
    // A name that is blank after trimming falls back to "Sheet1".
    EXPECT_EQ(WorksheetName("  "), "Sheet1");
    // Each "/" of the pattern is replaced by the date separator (the second value), quoted as a
    // literal.
    EXPECT_EQ(WorkbookDateFormat({".", "/", "d/m/yyyy"}), R"(d"/"m"/"yyyy)");
    EXPECT_EQ(WorkbookDateFormat({",", "-", "yyyy/mm/dd"}), R"(yyyy"-"mm"-"dd)");
    // A quote separates too; inside quotes it would end them, so it is escaped.
    EXPECT_EQ(WorkbookDateFormat({".", "\"", "mm/dd/yyyy"}), R"(mm\"dd\"yyyy)");
    // A separator of apostrophe and quote becomes "'" followed by \". The quote already in the
    // pattern after "yy" is escaped as well.
    EXPECT_EQ(WorkbookDateFormat({".", "'\"", "d/m/yy\""}), R"(d"'"\"m"'"\"yy\")");
}

// How the workbook is stored: as every file of the program, replaced whole or not at all.
enum class Target { ReadOnlyFile, MissingFolder, Folder, BrokenTemporaryRoot };

// The name serves as the suffix of the test's name.
struct StoreCase {
    const char* name;
    Target target;
};

class XlsxStoreFailure : public XlsxExportTest, public ::testing::WithParamInterface<StoreCase> {};

// In each case the export must fail with a message containing "cannot", leave the old file as it
// was, and leave no temporary or save file behind.
TEST_P(XlsxStoreFailure, LeavesTheOldFileAndSaysWhy) {
    const fs::path target = File("old.xlsx");
    std::ofstream(target) << "old content";
    fs::path path = target;
    std::string root = TemporaryRoot().string();
    switch (GetParam().target) {
        case Target::ReadOnlyFile:
            // The existing target becomes read-only for its owner, and the export must then fail.
            fs::permissions(target, fs::perms::owner_read);
            break;
        case Target::MissingFolder:
            path = folder_ / "no-such-folder" / "new.xlsx";
            break;
        case Target::Folder:
            // The target is a directory, the fixture's own tmp folder, so the check that tmp stays
            // empty also shows nothing was written into it.
            path = folder_ / "tmp";
            break;
        case Target::BrokenTemporaryRoot:
            // The temporary root points at a folder that does not exist.
            root = (folder_ / "no-such-tmp").string();
            break;
    }
    // Either error type is accepted. Any other exception escapes the test body and fails the test.
    try {
        WriteXlsxExport(SmallTable(), path.string(), PointSettings(), root);
        ADD_FAILURE() << "the export succeeded";
    } catch (const std::system_error& error) {
        EXPECT_TRUE(Contains(error.what(), "cannot")) << error.what();
    } catch (const SpreadsheetError& error) {
        EXPECT_TRUE(Contains(error.what(), "cannot")) << error.what();
    }
    EXPECT_EQ(ReadAll(target), "old content");
    EXPECT_FALSE(fs::exists(folder_ / "no-such-folder"));
    EXPECT_TRUE(fs::is_empty(TemporaryRoot()));
    // No file beginning with ".vantrel-save-" may remain next to the target.
    for (const auto& entry : fs::directory_iterator(folder_)) {
        EXPECT_FALSE(entry.path().filename().string().starts_with(".vantrel-save-"));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, XlsxStoreFailure,
                         ::testing::Values(StoreCase{"ReadOnlyFile", Target::ReadOnlyFile},
                                           StoreCase{"MissingFolder", Target::MissingFolder},
                                           StoreCase{"Folder", Target::Folder},
                                           StoreCase{"BrokenTemporaryRoot",
                                                     Target::BrokenTemporaryRoot}),
                         [](const auto& tested) { return std::string(tested.param.name); });

// A symlink target stays a link, and the new workbook goes into the file it points to. A device is
// written into rather than replaced.
TEST_F(XlsxExportTest, ALinkKeepsPointingAtTheNewWorkbookAndADeviceIsWrittenTo) {
    std::ofstream(File("real.xlsx")) << "old";
    // The link's target is relative, so it resolves inside the test folder, next to the link.
    fs::create_symlink("real.xlsx", File("link.xlsx"));
    Write(SmallTable(), File("link.xlsx"));
    EXPECT_TRUE(fs::is_symlink(File("link.xlsx")));
    EXPECT_EQ(ReadAll(File("real.xlsx")).substr(0, 2), "PK");
    EXPECT_NO_THROW(Write(SmallTable(), "/dev/null"));
    // /dev/null must still exist and must not have been replaced by a regular file.
    EXPECT_TRUE(fs::exists("/dev/null") && !fs::is_regular_file("/dev/null"));
}

// The schedule as a spreadsheet program reads it: LibreOffice turns the workbook into CSV, and
// every value must be the schedule document's, the Russian headings intact.
TEST_F(XlsxExportTest, SpreadsheetProgramReadsBackEveryValueOfTheSchedule) {
    if (FindProgram("soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    // The example loan is computed with 2009-01-15 as the start date.
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.files().Load(VANTREL_SOURCE_DIR "/examples/example.crd");
    session.ApplyLanguage("ru");
    // Payments are grouped by three, so the schedule has group rows carrying int_total. These are
    // checked in the loop below.
    session.groupPeriod = 3;
    session.form().maturityText = "14";
    session.Recalculate();
    ASSERT_TRUE(session.CalculationSucceeded());
    session.ExportTable(Report::Schedule, File("schedule.xlsx").string(), SpreadsheetFormat::Xlsx);

    // A private profile under the test folder keeps LibreOffice from using the user's own
    // settings. The conversion is allowed 120 seconds.
    const ProgramOutcome outcome = RunProgram(
        {"soffice", "-env:UserInstallation=file://" + (folder_ / "readback-profile").string(),
         "--headless", "--norestore", "--convert-to", "csv:Text - txt - csv (StarCalc):44,34,76,1",
         "--outdir", (folder_ / "csv").string(), File("schedule.xlsx").string()},
        120s);
    ASSERT_TRUE(outcome.Succeeded());
    const std::string csv = ReadAll(folder_ / "csv" / "schedule.csv");
    ASSERT_FALSE(csv.empty()) << "LibreOffice made no CSV (is its spreadsheet part installed?)";

    // The lines of the CSV, split at commas (no value of this loan holds one or a quote).
    std::vector<std::vector<std::string>> lines;
    std::istringstream in(csv);
    for (std::string line; std::getline(in, line);) {
        // Lines may end in CRLF, and the CR would otherwise stay on the last field.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> fields;
        std::istringstream parts(line);
        // The split ignores commas inside quotes, which holds only because no value of this loan
        // has one.
        for (std::string field; std::getline(parts, field, ',');) {
            // Texts come quoted.
            if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
                field = field.substr(1, field.size() - 2);
            }
            fields.push_back(field);
        }
        while (fields.size() < 8) fields.emplace_back();
        lines.push_back(fields);
    }
    const ReportTable table = session.Table(Report::Schedule);
    // The first CSV line must equal the table's headings, in UTF-8.
    ASSERT_EQ(lines.front(), table.headings);
    EXPECT_EQ(lines.front()[1], "Дата платежа");

    const std::vector<DocumentElement> payments =
        ElementsOf(Utf8FromWindows1251(session.Document(Report::Schedule)), "payment");
    // There is one CSV line per payment element, plus the heading line.
    ASSERT_EQ(lines.size(), payments.size() + 1);
    const char* columns[] = {"order",          "date",       "repayment",   "interest",
                             "loan_repayment", "commission", "outpayments", "loan_balance"};
    for (size_t r = 0; r < payments.size(); ++r) {
        auto attribute = payments[r].attributes;
        const std::vector<std::string>& line = lines[r + 1];
        const bool last = r + 1 == payments.size();
        for (size_t c = 0; c < 8; ++c) {
            std::string expected = attribute[columns[c]];
            // In a group row, the first column shows the int_total text instead of the order
            // number.
            if (c == 0 && attribute.count("int_total")) expected = attribute["int_total"];
            // The last row is the totals row, labelled "Итого".
            if (c == 0 && last) expected = "Итого";
            // Totals and group rows show no loan balance.
            if (c == 7 && (last || attribute.count("int_total"))) expected = "";
            EXPECT_EQ(line[c], expected) << "row " << r << ", " << columns[c];
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
