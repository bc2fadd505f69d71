/*
 * Decides from a file name whether an export becomes a word-processor document. It also writes
 * HTML exports, in the character set the page declares, through the atomic file writer.
 */
#include "presentation/ReportExport.h"

#include "base/AsciiText.h"
#include "base/AtomicFile.h"
#include "presentation/ReportRenderer.h"

namespace vantrel {

bool IsWordDocumentPath(std::string_view path) {
    const size_t slash = path.rfind('/');
    // Only the part after the last '/' is examined, so "a.doc/report" has no extension and gives
    // false.
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return false;
    const std::string_view extension = name.substr(dot);
    if (extension.size() != 4) return false;
    return EqualsIgnoringAsciiCase(extension, ".doc");
}

void WriteHtmlExport(std::string_view utf8Page, const std::string& path) {
    WriteFileAtomically(path, EncodePageForExport(utf8Page));
}

}  // namespace vantrel
