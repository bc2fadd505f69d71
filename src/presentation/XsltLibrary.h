#pragma once

#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <string>

#include "base/SharedLibrary.h"

namespace vantrel {

// The stylesheet library is opened when the first page is rendered rather than linked: most
// runs of the report tool write a document and render no page. It binds to the XML library the
// program links, which is already loaded.

// The functions and variables of the stylesheet library that the renderer uses. Their types
// come from the library's own headers, so that a changed declaration fails to compile.
struct XsltFunctions {
    decltype(&::xsltParseStylesheetDoc) xsltParseStylesheetDoc = nullptr;
    decltype(&::xsltFreeStylesheet) xsltFreeStylesheet = nullptr;
    decltype(&::xsltNewTransformContext) xsltNewTransformContext = nullptr;
    decltype(&::xsltFreeTransformContext) xsltFreeTransformContext = nullptr;
    decltype(&::xsltSetTransformErrorFunc) xsltSetTransformErrorFunc = nullptr;
    decltype(&::xsltApplyStylesheetUser) xsltApplyStylesheetUser = nullptr;
    decltype(&::xsltSaveResultToString) xsltSaveResultToString = nullptr;
    decltype(&::xsltNewSecurityPrefs) xsltNewSecurityPrefs = nullptr;
    decltype(&::xsltFreeSecurityPrefs) xsltFreeSecurityPrefs = nullptr;
    decltype(&::xsltSetSecurityPrefs) xsltSetSecurityPrefs = nullptr;
    decltype(&::xsltSetCtxtSecurityPrefs) xsltSetCtxtSecurityPrefs = nullptr;
    decltype(&::xsltSecurityForbid) xsltSecurityForbid = nullptr;
    decltype(&::xsltSetLoaderFunc) xsltSetLoaderFunc = nullptr;
    decltype(&::xsltSetGenericErrorFunc) xsltSetGenericErrorFunc = nullptr;
    // The library's error channel: the addresses of its two global variables.
    decltype(&::xsltGenericError) xsltGenericError = nullptr;
    decltype(&::xsltGenericErrorContext) xsltGenericErrorContext = nullptr;
};

// The file name of the stylesheet library the program was built against.
const char* XsltLibraryName();

// The stylesheet library's functions, opened at the first call (from any thread) and kept for
// the rest of the process. Throws SharedLibraryError when the library or a function is
// missing; the next call tries again.
const XsltFunctions& Xslt();

// Opens the shared library `libraryName` and looks up every function and variable the renderer
// uses. Throws SharedLibraryError naming the library, and the function when one is missing; a
// library that lacks a function is closed again.
XsltFunctions LoadXsltLibrary(const std::string& libraryName);

}  // namespace vantrel
