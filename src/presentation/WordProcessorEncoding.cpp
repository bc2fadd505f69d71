#include "presentation/WordProcessorEncoding.h"

#include "base/AsciiText.h"
#include "base/CodePages.h"
#include "presentation/ReportRenderer.h"

namespace vantrel {
namespace {

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}
}  // namespace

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
