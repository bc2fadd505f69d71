#include "presentation/WordProcessorEncoding.h"

#include "base/AsciiText.h"
#include "base/CodePages.h"
#include "presentation/ReportRenderer.h"

namespace vantrel {

std::string PageInUtf8(std::string_view exportedPage) {
    const std::string charset = MetaCharset(exportedPage);
    int (*decode)(unsigned char) = nullptr;
    if (EqualsIgnoringAsciiCase(charset, "windows-1252")) decode = DecodeWindows1252;
    if (EqualsIgnoringAsciiCase(charset, "windows-1251")) decode = DecodeWindows1251;
    if (decode == nullptr) return std::string(exportedPage);

    std::string page = "\xEF\xBB\xBF";
    page.reserve(exportedPage.size() + exportedPage.size() / 4);
    // The meta element's name of the character set: the first one, as MetaCharset reads it.
    const std::string named = "charset=" + charset;
    const size_t meta = FindIgnoringAsciiCase(exportedPage, named, 0);
    for (size_t i = 0; i < exportedPage.size(); ++i) {
        if (i == meta) {
            page += "charset=UTF-8";
            i += named.size() - 1;
            continue;
        }
        const int code = decode(static_cast<unsigned char>(exportedPage[i]));
        // A byte the code page leaves undefined is not text the page can have meant.
        AppendUtf8(page, code < 0 ? U'\uFFFD' : static_cast<char32_t>(code));
    }
    return page;
}

}  // namespace vantrel
