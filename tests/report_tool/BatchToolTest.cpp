// vantrel-report --batch as a process: malformed files, the output file replaced whole or not
// at all, failed writes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// A folder of the test's own with a batch file, removed afterwards.
class BatchFolder {
  public:
    // The folder is named after the process id.
    explicit BatchFolder(const std::string& csv)
        : folder_(fs::temp_directory_path() / ("vantrel-batch-" + std::to_string(getpid()))) {
        fs::create_directories(folder_);
        // The file is written in binary mode so the CRLF line ends of some cases reach the tool
        // unchanged.
        std::ofstream(input(), std::ios::binary) << csv;
    }
    ~BatchFolder() { fs::remove_all(folder_); }
    fs::path input() const { return folder_ / "loans.csv"; }
    fs::path output() const { return folder_ / "results.csv"; }
    // Everything in the folder besides the batch file.
    int OtherFiles() const {
        int count = 0;
        // This counts each entry that is not the input file, namely a results file or a leftover
        // temporary file.
        for (const auto& entry : fs::directory_iterator(folder_)) count += entry.path() != input();
        return count;
    }

  private:
    fs::path folder_;
};

struct MalformedCase {
    const char* name;
    const char* csv;
    const char* message;  // what standard error says after the file's name
};

class MalformedBatch : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedBatch, ExitsWith1NamingTheLineAndWritesNothing) {
    const BatchFolder folder(GetParam().csv);
    // The error message must start with the tool's name and the file's name.
    const ToolResult result =
        RunTool({"--batch", folder.input().string(), "-o", folder.output().string()});
    EXPECT_EQ(result.exitStatus, 1) << result.err;
    EXPECT_EQ(result.err,
              "vantrel-report: " + folder.input().string() + ": " + GetParam().message + "\n");
    EXPECT_EQ(folder.OtherFiles(), 0);  // neither the results nor a temporary file
    EXPECT_EQ(result.out, "");
}

// The faults come after good rows, so that a result was already being written.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedBatch,
    ::testing::Values(
        MalformedCase{"Empty", "", "line 1: no header row naming the columns"},
        MalformedCase{"BlankFirstLine", "\r\nrate\r\n5\r\n",
                      "line 1: no header row naming the columns"},
        MalformedCase{"UnterminatedQuote", "rate,type\r\n5,0\r\n\"6,0\r\n7,1\r\n",
                      "line 3: a quoted field is not closed"},
        MalformedCase{"QuoteInsideAField", "rate,type\n5,0\n6\"5,0\n",
                      "line 3: a quote inside an unquoted field"},
        MalformedCase{"TextAfterTheClosingQuote", "rate,type\n5,0\n\"6\"5,0\n",
                      "line 3: a character follows the closing quote of a field"},
        MalformedCase{"MoreFieldsThanColumns", "rate,type\n5,0\n6,0,1\n",
                      "line 3: 3 fields, more than the 2 columns of the header"},
        MalformedCase{"MoreFieldsAfterALineBreakInAField", "rate,type\n\"5\n\",0\n6,0,1\n",
                      "line 4: 3 fields, more than the 2 columns of the header"},
        MalformedCase{"UnknownColumns", "rate,colour,base-value,size\n5,red,1000,2\n",
                      "unknown columns 'colour', 'size' (the columns are named as the loan "
                      "options without their dashes, e.g. base-value)"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(BatchTool, WritesTheResultsFileWhole) {
    const BatchFolder folder("base-value,rate,start\n1000,5,2026-01-01\n");
    const ToolResult result =
        RunTool({"--batch", folder.input().string(), "-o", folder.output().string()});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, "");  // no progress: standard error is no terminal
    // The header adds the result columns after the input columns, with the error column last.
    // Lines end in CRLF, and a priced row leaves the error empty.
    EXPECT_EQ(ReadFileBytes(folder.output()),
              "base-value,rate,start,loan-amount,regular-payment,last-payment-date,"
              "total-interest,total-fees,total-paid,effective-rate,error\r\n"
              "1000,5,2026-01-01,1000.00,85.61,2027-01-01,27.16,0.00,1027.16,5.11,\r\n");
}

TEST(BatchTool, RefusesOptionsTheRowsGive) {
    // With --batch, a loan option is a usage error with exit status 64.
    const ToolResult result = RunTool({"--batch", "loans.csv", "--rate", "5"});
    EXPECT_EQ(result.exitStatus, 64);
    EXPECT_NE(result.err.find("--batch: only -o and --lang go with it, the file's columns give "
                              "the loans; got --rate"),
              std::string::npos)
        << result.err;
}

TEST(BatchTool, UnreadableFileExitsWith66) {
    const ToolResult result = RunTool({"--batch", "/nonexistent/loans.csv"});
    // A batch file that cannot be read gives exit status 66 and the system's message.
    EXPECT_EQ(result.exitStatus, 66);
    EXPECT_EQ(result.err,
              "vantrel-report: cannot read /nonexistent/loans.csv: No such file or directory\n");
}

TEST(BatchTool, FailedStandardOutputExitsWith74) {
    const BatchFolder folder("base-value,rate,start\n1000,5,2026-01-01\n");
    // Without -o, the results go to standard output. /dev/full makes every write there fail, and
    // LC_ALL=C fixes the locale.
    const int status =
        std::system(("LC_ALL=C " + ShellQuote(VANTREL_REPORT_TOOL) + " --batch " +
                     ShellQuote(folder.input().string()) + " >/dev/full 2>/dev/null </dev/null")
                        .c_str());
    // The shell must have exited normally for WEXITSTATUS to mean anything.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 74);
}

}  // namespace
}  // namespace vantrel::testing
