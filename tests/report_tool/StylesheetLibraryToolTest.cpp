// The stylesheet library is opened only when a page is rendered: without it, documents are
// still written, and a page fails with the library named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ToolRunner.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// A folder searched first for libraries, holding an empty file in place of the stylesheet
// library: the loader refuses it.
class WithoutStylesheetLibrary : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / ("vantrel-no-xslt-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        std::ofstream(folder_ / "libxslt.so.1").close();
    }
    void TearDown() override { fs::remove_all(folder_); }

    ToolResult Run(const std::vector<std::string>& arguments) const {
        return RunTool(With(arguments), "LD_LIBRARY_PATH=" + ShellQuote(folder_.string()));
    }

    fs::path folder_;
};

TEST_F(WithoutStylesheetLibrary, DocumentsAreWritten) {
    const ToolResult result = Run({"--document", "variants"});
    EXPECT_EQ(result.exitStatus, 0) << result.err;
    EXPECT_EQ(result.out, RunTool(With({"--document", "variants"})).out);
}

TEST_F(WithoutStylesheetLibrary, APageFailsNamingTheLibrary) {
    const ToolResult result = Run({"--document", "schedule", "--html"});
    EXPECT_EQ(result.exitStatus, 70);
    EXPECT_EQ(result.out, "");
    EXPECT_TRUE(
        result.err.starts_with("vantrel-report: the page could not be rendered: cannot "
                               "load the stylesheet library libxslt.so.1: "))
        << result.err;
}

}  // namespace
}  // namespace vantrel::testing
