// vantrel-report --format xlsx|csv: the table reports as spreadsheets.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets a folder named after the process. TearDown first gives the owner full rights on
// the folder, so that remove_all can clear it whatever the test did with permissions.
class SpreadsheetTool : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vantrel-tool-sheets-" + std::to_string(getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::permissions(folder_, fs::perms::owner_all);
        fs::remove_all(folder_);
    }
    fs::path folder_;
};

TEST_F(SpreadsheetTool, CsvGoesToStandardOutputOrToTheFileAlike) {
    const ToolResult printed =
        RunTool(With({kExample, "--document", "schedule", "--format", "csv"}));
    ASSERT_EQ(printed.exitStatus, 0) << printed.err;
    // The CSV header row begins with the number column, and a "Total" row follows a \r\n line
    // break.
    EXPECT_TRUE(printed.out.starts_with("№,Payment date,Repayment of principal,")) << printed.out;
    EXPECT_NE(printed.out.find("\r\nTotal,,"), std::string::npos) << printed.out;

    // The upper-case "CSV" is accepted as a format name, and the file gets the same bytes that the
    // standard-output run printed, while standard output stays empty.
    const fs::path target = folder_ / "schedule.CSV";
    const ToolResult written =
        RunTool(With({kExample, "--document", "schedule", "--format", "CSV", "-o", target}));
    ASSERT_EQ(written.exitStatus, 0) << written.err;
    EXPECT_EQ(written.out, "");
    EXPECT_EQ(ReadFileBytes(target), printed.out);
}

TEST_F(SpreadsheetTool, XlsxIsAWorkbookInTheFile) {
    // Each table document is written in Russian; the file must start with the fixed four-byte
    // signature of a workbook, and nothing may go to standard output.
    for (const char* document : {"schedule", "fees", "variants"}) {
        const fs::path target = folder_ / (std::string(document) + ".xlsx");
        const ToolResult result = RunTool(With(
            {kExample, "--lang", "ru", "--document", document, "--format", "xlsx", "-o", target}));
        ASSERT_EQ(result.exitStatus, 0) << document << ": " << result.err;
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(ReadFileBytes(target).substr(0, 4), std::string("PK\x03\x04", 4)) << document;
    }
}

// Each misuse must end with status 64, print nothing on standard output, and put this message on
// standard error.
struct Misuse {
    const char* name;
    std::vector<std::string> arguments;
    const char* message;
};

class SpreadsheetToolMisuse : public ::testing::TestWithParam<Misuse> {};

TEST_P(SpreadsheetToolMisuse, IsAUsageError) {
    // The example file comes first and the case's options after it, so the loan is the same for
    // every case.
    std::vector<std::string> arguments = {kExample};
    arguments.insert(arguments.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    const ToolResult result = RunTool(With(arguments));
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

// A workbook needs -o because it is never written to standard output, while CSV can be. The result
// document, the default document and the print documents are not tables. The example file has no
// extra repayments, so asking for the early document is wrong usage. Both an unknown format and
// the combination with --html are refused.
INSTANTIATE_TEST_SUITE_P(
    Options, SpreadsheetToolMisuse,
    ::testing::Values(
        Misuse{"XlsxWithoutOutput", {"--document", "schedule", "--format", "xlsx"}, "give -o FILE"},
        Misuse{
            "NotATable",
            {"--document", "result", "--format", "csv"},
            "only the documents schedule, fees, variants, early, chart and fee-rates are tables"},
        Misuse{"EarlyWithoutExtras",
               {"--document", "early", "--format", "csv"},
               "--document early: no extra repayments"},
        Misuse{"DefaultDocumentIsNotATable", {"--format", "csv"}, "are tables"},
        Misuse{"PrintDocument", {"--document", "print:PRINT_XSL", "--format", "csv"}, "are tables"},
        Misuse{"UnknownFormat",
               {"--document", "schedule", "--format", "ods"},
               "--format: expected xlsx or csv, got 'ods'"},
        Misuse{"WithHtml",
               {"--document", "schedule", "--format", "csv", "--html"},
               "cannot be combined with --html"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST_F(SpreadsheetTool, AFailureLeavesTheOldFile) {
    const fs::path target = folder_ / "old.xlsx";
    std::ofstream(target) << "old";
    // The calculation is refused: nothing is written.
    const ToolResult refused = RunTool(With({kExample, "--term-months", "400", "--document",
                                             "schedule", "--format", "xlsx", "-o", target}));
    EXPECT_EQ(refused.exitStatus, 2) << refused.err;
    EXPECT_EQ(ReadFileBytes(target), "old");
    // The file cannot be replaced.
    fs::permissions(target, fs::perms::owner_read);
    for (const char* format : {"xlsx", "csv"}) {
        const ToolResult failed = RunTool(
            With({kExample, "--document", "variants", "--format", format, "-o", target.string()}));
        EXPECT_EQ(failed.exitStatus, 74) << format;
        EXPECT_NE(failed.err.find("cannot write the output"), std::string::npos) << failed.err;
        EXPECT_EQ(ReadFileBytes(target), "old") << format;
    }
    // A single entry in the folder shows that the failed writes left no temporary file next to the
    // target.
    size_t entries = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++entries;
    EXPECT_EQ(entries, 1u);
}

}  // namespace
}  // namespace vantrel::testing
