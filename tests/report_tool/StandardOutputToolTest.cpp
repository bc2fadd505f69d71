#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// Standard output that cannot take the document: a full device, or a file size limit (in
// blocks of 1024 bytes) below the document's size.
struct FailedOutputCase {
    const char* name;
    std::vector<std::string> arguments;
    const char* limit;   // "ulimit -f" before the run, or empty
    const char* target;  // where standard output goes; empty for a file of the test's own
};

void PrintTo(const FailedOutputCase& c, std::ostream* out) {
    *out << c.name << ":";
    for (const auto& a : c.arguments) *out << " " << a;
}

class FailedStandardOutput : public ::testing::TestWithParam<FailedOutputCase> {};

TEST_P(FailedStandardOutput, ExitsWith74AndSaysWhy) {
    const FailedOutputCase& c = GetParam();
    const fs::path folder = fs::temp_directory_path();
    const std::string stem = "vantrel-stdout-" + std::to_string(getpid());
    const fs::path file = folder / (stem + ".out");
    const fs::path err = folder / (stem + ".err");
    const std::string target = *c.target != '\0' ? c.target : file.string();
    std::string command = "LC_ALL=C " + ShellQuote(VANTREL_REPORT_TOOL);
    for (const std::string& argument : With(c.arguments)) command += " " + ShellQuote(argument);
    command += " >" + ShellQuote(target) + " 2>" + ShellQuote(err.string()) + " </dev/null";
    if (*c.limit != '\0') command = std::string("ulimit -f ") + c.limit + "; " + command;
    const int status = std::system(("sh -c " + ShellQuote(command)).c_str());
    const std::string error = ReadFileBytes(err);
    fs::remove(err);
    fs::remove(file);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 74) << error;
    EXPECT_NE(error.find("vantrel-report: cannot write the output: "), std::string::npos) << error;
}

// A 360-month schedule and the whole report's page are larger than stdio's buffer; the help and
// the result document are smaller and fail only when the buffer is written.
INSTANTIATE_TEST_SUITE_P(
    Cases, FailedStandardOutput,
    ::testing::Values(
        FailedOutputCase{"LongScheduleToAFullDevice",
                         {"--term-months", "360", "--document", "schedule"},
                         "",
                         "/dev/full"},
        FailedOutputCase{"SmallDocumentToAFullDevice", {"--document", "result"}, "", "/dev/full"},
        FailedOutputCase{"HelpToAFullDevice", {"--help"}, "", "/dev/full"},
        FailedOutputCase{"TableToAFullDevice",
                         {"--term-months", "360", "--document", "schedule", "--format", "csv"},
                         "",
                         "/dev/full"},
        FailedOutputCase{"WholeReportPageOverTheSizeLimit",
                         {"--term-months", "120", "--document", "print:PRINT_XSL", "--html"},
                         "10",
                         ""}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vantrel::testing
