#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "LoanConditionsFileTestSupport.h"
#include "documents/LoanConditionsFile.h"

namespace vantrel {
namespace {

using testing_support::ExampleConditions;
using testing_support::LoanFileBytes;
using testing_support::LoanFilePath;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(ReadLoanConditionsFileTest, ReadsAndParsesTheFile) {
    EXPECT_EQ(ReadLoanConditionsFile(LoanFilePath("example.crd")), ExampleConditions());
}

TEST(ReadLoanConditionsFileTest, RefusesWhatCannotBeRead) {
    const TempFolder folder;
    EXPECT_THROW(ReadLoanConditionsFile(folder.File("missing.crd")), LoanFileError);
    EXPECT_THROW(ReadLoanConditionsFile(folder.Path()), LoanFileError);
    ASSERT_EQ(::mkfifo(folder.File("pipe.crd").c_str(), 0600), 0);
    EXPECT_THROW(ReadLoanConditionsFile(folder.File("pipe.crd")), LoanFileError);
    EXPECT_THROW(ReadLoanConditionsFile(LoanFilePath("truncated.crd")), LoanFileError);
}

TEST(ReadLoanConditionsFileTest, FileSizeIsCapped) {
    const TempFolder folder;
    const std::string example = LoanFileBytes("example.crd");
    std::string bytes = example + std::string(kMaxLoanFileSize - example.size(), '\n');
    WriteBytes(folder.File("limit.crd"), bytes);
    EXPECT_EQ(ReadLoanConditionsFile(folder.File("limit.crd")), ExampleConditions());
    WriteBytes(folder.File("over.crd"), bytes + "\n");
    EXPECT_THROW(ReadLoanConditionsFile(folder.File("over.crd")), LoanFileError);
}

}  // namespace
}  // namespace vantrel
