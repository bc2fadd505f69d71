// The libraries opened when first needed: a library or function that is missing is named in
// the error.
#include <gtest/gtest.h>

#include <string>

#include "presentation/XlsxWriterLibrary.h"
#include "presentation/XsltLibrary.h"

namespace vantrel::testing {
namespace {

// One loader fed one library file name; name becomes the test's name, and message is the exact
// error text expected, including the system's own reason.
struct MissingCase {
    const char* name;
    void (*load)(const std::string& library);
    const char* library;
    const char* message;
};

// Both wrappers give the loaders the one shape MissingCase::load holds: a void function taking the
// library's file name.
void LoadWorkbookLibrary(const std::string& library) {
    LoadXlsxWriterLibrary(library);
}

void LoadStylesheetLibrary(const std::string& library) {
    LoadXsltLibrary(library);
}

class OpenedLibraryMissing : public ::testing::TestWithParam<MissingCase> {};

// Only SharedLibraryError is caught; any other exception escapes and Google Test reports it as a
// failure.
TEST_P(OpenedLibraryMissing, NamesWhatIsMissing) {
    try {
        GetParam().load(GetParam().library);
        // Reached only when the load threw nothing; FAIL ends the test here.
        FAIL() << "loaded " << GetParam().library;
    } catch (const SharedLibraryError& error) {
        // The whole message must match, so a change in its wording or in the system's reason text
        // fails the case.
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

// The C library is always there and has none of the functions.
INSTANTIATE_TEST_SUITE_P(
    Cases, OpenedLibraryMissing,
    ::testing::Values(
        MissingCase{"NoWorkbookLibrary", LoadWorkbookLibrary, "libvantrel-no-such-library.so.0",
                    "cannot load the workbook library libvantrel-no-such-library.so.0: cannot "
                    "open shared object file: No such file or directory"},
        MissingCase{"WorkbookLibraryWithoutTheFunctions", LoadWorkbookLibrary, "libc.so.6",
                    "the workbook library libc.so.6 has no function workbook_new_opt"},
        MissingCase{"NoStylesheetLibrary", LoadStylesheetLibrary, "libvantrel-no-such-library.so.0",
                    "cannot load the stylesheet library libvantrel-no-such-library.so.0: cannot "
                    "open shared object file: No such file or directory"},
        MissingCase{"StylesheetLibraryWithoutTheFunctions", LoadStylesheetLibrary, "libc.so.6",
                    "the stylesheet library libc.so.6 has no function xsltParseStylesheetDoc"}),
    [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace vantrel::testing
