// The stylesheet library is opened when the first page is rendered: a library or function that
// is missing is named in the error, and no page is rendered.
#include <gtest/gtest.h>

#include <string>

#include "presentation/ReportRenderer.h"
#include "presentation/XsltLibrary.h"

namespace vantrel::testing {
namespace {

struct MissingCase {
    const char* name;
    const char* library;
    const char* message;
};

class XsltLibraryMissing : public ::testing::TestWithParam<MissingCase> {};

TEST_P(XsltLibraryMissing, NamesWhatIsMissing) {
    try {
        LoadXsltLibrary(GetParam().library);
        FAIL() << "loaded " << GetParam().library;
    } catch (const SharedLibraryError& error) {
        EXPECT_EQ(std::string(error.what()), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, XsltLibraryMissing,
    ::testing::Values(
        MissingCase{"NoSuchLibrary", "libvantrel-no-such-library.so.0",
                    "cannot load the stylesheet library libvantrel-no-such-library.so.0: cannot "
                    "open shared object file: No such file or directory"},
        // The C library is always there and has none of the stylesheet functions.
        MissingCase{"LibraryWithoutTheFunctions", "libc.so.6",
                    "the stylesheet library libc.so.6 has no function xsltParseStylesheetDoc"}),
    [](const auto& tested) { return std::string(tested.param.name); });

void IgnoreDiagnostic(void*, const char*, ...) {}

TEST(XsltLibrary, TheLibraryOfTheBuildHasEverySymbol) {
    const XsltFunctions& functions = Xslt();
    EXPECT_NE(functions.xsltParseStylesheetDoc, nullptr);
    EXPECT_NE(functions.xsltSetGenericErrorFunc, nullptr);
    EXPECT_EQ(&Xslt(), &functions) << "opened once";
    // The variables are the library's own: setting the channel through the function shows in
    // them.
    const xmlGenericErrorFunc previous = *functions.xsltGenericError;
    void* const previousContext = *functions.xsltGenericErrorContext;
    int context = 0;
    const xmlGenericErrorFunc counter = IgnoreDiagnostic;
    functions.xsltSetGenericErrorFunc(&context, counter);
    EXPECT_EQ(*functions.xsltGenericError, counter);
    EXPECT_EQ(*functions.xsltGenericErrorContext, &context);
    functions.xsltSetGenericErrorFunc(previousContext, previous);
    EXPECT_EQ(StylesheetLibraryProblem(), "");
}

}  // namespace
}  // namespace vantrel::testing
