#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// True when an export to `path` makes a word-processor document: the file name's extension
// (from its last dot on) is ".doc" in any letter case. Every other name is exported as HTML.
bool IsWordDocumentPath(std::string_view path);

// Writes `utf8Page` to `path` as an HTML export (the page in the character set its meta element
// names, nothing added), replacing the file atomically. Throws std::system_error with the
// system's reason; the old file is then untouched.
void WriteHtmlExport(std::string_view utf8Page, const std::string& path);

}  // namespace vantrel
