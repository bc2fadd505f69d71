#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

// Transforms a report document (an XML text in the character set its own declaration names)
// with the embedded stylesheet `languageCode` + "_" + `stylesheetName` (e.g. "EN" and
// "RESULT_XSL" give EN_RESULT_XSL) into the page a report view shows, as UTF-8 text.
// The document's own xml-stylesheet instruction is never followed: the name passed here decides.
// The result is serialised as XML text without a declaration.
// Every failure (the stylesheet library cannot be opened, missing stylesheet, unparsable document
// or stylesheet, any diagnostic of the transformation) answers nullopt and prints nothing: the view
// then keeps the page it showed. Neither document nor stylesheet may read or write a file or reach
// the network. Compiled stylesheets are kept for the life of the program.
std::optional<std::string> RenderReport(std::string_view documentBytes,
                                        std::string_view languageCode,
                                        std::string_view stylesheetName);

// The same with a stylesheet text of the caller's, compiled for this call only.
std::optional<std::string> RenderReportWithStylesheet(std::string_view documentBytes,
                                                      std::string_view stylesheetBytes);

// Why no page can be rendered at all: the stylesheet library, or one of its functions, is
// missing (the text names it). Empty when the library is there. The renderer opens the library
// at the first render; this opens it too when no render has yet.
std::string StylesheetLibraryProblem();

// The bytes an HTML export writes for a page: the page in the character set that its first meta
// element carrying a charset names ("windows-1252" or "windows-1251"), characters outside it as
// numeric character references. A page without such a meta element, or naming another
// character set, is written as the UTF-8 it is.
std::string EncodePageForExport(std::string_view utf8Page);

// The character set named by the page's first meta element that carries one, or "".
std::string MetaCharset(std::string_view page);

}  // namespace vantrel
