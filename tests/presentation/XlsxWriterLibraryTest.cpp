// The workbook library is opened when a workbook is written: a library or function that is
// missing is named in the error.
#include <gtest/gtest.h>

#include <string>

#include "presentation/XlsxWriterLibrary.h"

namespace vantrel::testing {
namespace {

struct MissingCase {
    const char* name;
    const char* library;
    const char* message;
};

class XlsxWriterLibraryMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(XlsxWriterLibraryMissing, NamesWhatIsMissing) {
    try {
        LoadXlsxWriterLibrary(GetParam().library);
        FAIL() << "loaded " << GetParam().library;
    } catch (const SharedLibraryError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XlsxWriterLibraryMissing,
    ::testing::Values(
        MissingCase{"NoSuchLibrary", "libvantrel-no-such-library.so.0",
                    "cannot load the workbook library libvantrel-no-such-library.so.0: cannot "
                    "open shared object file: No such file or directory"},
        // The C library is always there and has none of the workbook functions.
        MissingCase{"LibraryWithoutTheFunctions", "libc.so.6",
                    "the workbook library libc.so.6 has no function workbook_new_opt"}),
    [](const auto& tested) { return std::string(tested.param.name); });

TEST(XlsxWriterLibrary, TheLibraryOfTheBuildHasEveryFunction) {
    const XlsxWriterFunctions& functions = XlsxWriter();
    EXPECT_NE(functions.workbook_new_opt, nullptr);
    EXPECT_NE(functions.lxw_strerror, nullptr);
    EXPECT_EQ(&XlsxWriter(), &functions) << "opened once";
    EXPECT_STREQ(functions.lxw_strerror(LXW_NO_ERROR), "No error.");
}

}  // namespace
}  // namespace vantrel::testing
