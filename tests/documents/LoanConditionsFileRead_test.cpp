#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "LoanConditionsFileTestSupport.h"
#include "documents/LoanConditionsFile.h"

namespace {

// The largest single allocation through operator new while tracking is on.
std::atomic<bool> trackAllocations{false};
std::atomic<size_t> largestAllocation{0};

}  // namespace

// Out of line, so that the compiler does not pair an inlined malloc with a free elsewhere.
[[gnu::noinline]] void* operator new(size_t size) {
    if (trackAllocations && size > largestAllocation) largestAllocation = size;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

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

// Reading a small file prepares no buffer of the size limit: zero-filling 4 MB for every file
// read was most of the fixed cost of a run of the tool.
TEST(ReadLoanConditionsFileTest, SmallFileNeedsNoBufferOfTheLimitsSize) {
    const std::string path = LoanFilePath("example.crd");
    largestAllocation = 0;
    trackAllocations = true;
    ReadLoanConditionsFile(path);
    trackAllocations = false;
    EXPECT_LT(largestAllocation.load(), size_t{64 * 1024});
}

}  // namespace
}  // namespace vantrel
