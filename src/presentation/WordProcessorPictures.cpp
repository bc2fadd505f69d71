#include "presentation/WordProcessorPictures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/AsciiText.h"
#include "base/CodePages.h"
#include "presentation/ReportRenderer.h"

namespace vantrel {
namespace {

constexpr std::string_view kSvgStart = "<svg";
constexpr std::string_view kSvgEnd = "</svg>";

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

// The SVG markup as UTF-8: the exported page holds it in the page's code page, and an SVG
// document without a declaration is read as UTF-8.
std::string AsUtf8(std::string_view bytes, std::string_view charset) {
    int (*decode)(unsigned char) = nullptr;
    if (EqualsIgnoringAsciiCase(charset, "windows-1252")) decode = DecodeWindows1252;
    if (EqualsIgnoringAsciiCase(charset, "windows-1251")) decode = DecodeWindows1251;
    if (decode == nullptr) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 16);
    for (const char byte : bytes) {
        const int code = decode(static_cast<unsigned char>(byte));
        AppendUtf8(out, code < 0 ? U'\uFFFD' : static_cast<char32_t>(code));
    }
    return out;
}

std::string Base64(std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t left = bytes.size() - i;
        uint32_t group = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1) group |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out += kDigits[(group >> 18) & 63];
        out += kDigits[(group >> 12) & 63];
        out += left > 1 ? kDigits[(group >> 6) & 63] : '=';
        out += left > 2 ? kDigits[group & 63] : '=';
    }
    return out;
}

// A whole-pixel size attribute of the start tag (`name="680.0"`), or "" without one.
std::string PixelSize(std::string_view startTag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = FindIgnoringAsciiCase(startTag, key, 0);
    if (at == std::string_view::npos) return {};
    const std::string value(startTag.substr(at + key.size(), 32));
    const double pixels = std::strtod(value.c_str(), nullptr);
    if (!std::isfinite(pixels) || pixels <= 0 || pixels > 100000) return {};
    return std::to_string(static_cast<long>(std::lround(pixels)));
}

// "<svg" at `at` is the start of an svg element, not of a longer name.
bool IsSvgStart(std::string_view page, size_t at) {
    const size_t next = at + kSvgStart.size();
    return next < page.size() && (page[next] == ' ' || page[next] == '>' || page[next] == '\n' ||
                                  page[next] == '\t' || page[next] == '\r' || page[next] == '/');
}

}  // namespace

std::string PageWithChartPictures(std::string_view page) {
    const std::string charset = MetaCharset(page);
    std::string out;
    size_t copied = 0;
    for (size_t at = FindIgnoringAsciiCase(page, kSvgStart, 0); at != std::string_view::npos;
         at = FindIgnoringAsciiCase(page, kSvgStart, at + 1)) {
        if (!IsSvgStart(page, at)) continue;
        const size_t close = FindIgnoringAsciiCase(page, kSvgEnd, at);
        if (close == std::string_view::npos) break;  // not a whole element: left as it is
        const size_t end = close + kSvgEnd.size();
        const std::string_view svg = page.substr(at, end - at);
        const std::string_view startTag = svg.substr(0, svg.find('>'));

        out.append(page.substr(copied, at - copied));
        out += "<img src=\"data:image/svg+xml;base64,";
        out += Base64("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + AsUtf8(svg, charset));
        out += '"';
        for (const std::string_view size : {"width", "height"}) {
            const std::string pixels = PixelSize(startTag, size);
            if (!pixels.empty()) out += " " + std::string(size) + "=\"" + pixels + "\"";
        }
        out += " alt=\"\">";
        copied = end;
        at = end - 1;  // the search goes on after the element
    }
    if (copied == 0) return std::string(page);
    out.append(page.substr(copied));
    return out;
}

}  // namespace vantrel
