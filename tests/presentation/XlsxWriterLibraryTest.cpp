// The workbook library of the build: every function is there and the library is opened once.
#include <gtest/gtest.h>

#include <string>

#include "presentation/XlsxWriterLibrary.h"

namespace vantrel::testing {
namespace {

TEST(XlsxWriterLibrary, TheLibraryOfTheBuildHasEveryFunction) {
    const XlsxWriterFunctions& functions = XlsxWriter();
    EXPECT_NE(functions.workbook_new_opt, nullptr);
    EXPECT_NE(functions.lxw_strerror, nullptr);
    EXPECT_EQ(&XlsxWriter(), &functions) << "opened once";
    EXPECT_STREQ(functions.lxw_strerror(LXW_NO_ERROR), "No error.");
}

}  // namespace
}  // namespace vantrel::testing
