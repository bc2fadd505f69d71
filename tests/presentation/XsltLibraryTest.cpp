// The stylesheet library of the build: every symbol is there, opened once, and the variables
// looked up are the library's own.
#include <gtest/gtest.h>

#include <string>

#include "presentation/ReportRenderer.h"
#include "presentation/XsltLibrary.h"

namespace vantrel::testing {
namespace {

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
