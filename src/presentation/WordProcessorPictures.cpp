/*
 * Replaces each inline svg element of a UTF-8 page with an img whose source is that svg as a
 * base64 data URL. PageWithChartPictures scans case-insensitively for "<svg" start tags, copies
 * the text between elements unchanged, and builds each picture with Base64. PixelSize carries the
 * element's width and height over to the img in whole pixels.
 */
#include "presentation/WordProcessorPictures.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "base/AsciiText.h"

namespace vantrel {
namespace {

constexpr std::string_view kSvgStart = "<svg";
constexpr std::string_view kSvgEnd = "</svg>";

// Standard base64 with '=' padding, three input bytes to four output characters: "Ma" gives
// "TWE=", and an empty input gives an empty string.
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
    // The key starts with a blank, so stroke-width="3" does not match "width". Only the first 32
    // bytes of the value are read, and strtod stops at the closing quote.
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = FindIgnoringAsciiCase(startTag, key, 0);
    if (at == std::string_view::npos) return {};
    const std::string value(startTag.substr(at + key.size(), 32));
    const double pixels = std::strtod(value.c_str(), nullptr);
    // A non-numeric, non-positive or implausibly large size gives no attribute. Otherwise the
    // value is rounded, so "680.4" becomes "680".
    if (!std::isfinite(pixels) || pixels <= 0 || pixels > 100000) return {};
    return std::to_string(static_cast<long>(std::lround(pixels)));
}

// "<svg" at `at` is the start of an svg element, not of a longer name.
bool IsSvgStart(std::string_view page, size_t at) {
    // "<svg" must be followed by a blank, '>' or '/', so "<svgx" is skipped. "<svg" at the very
    // end of the page is rejected too.
    const size_t next = at + kSvgStart.size();
    return next < page.size() && (page[next] == ' ' || page[next] == '>' || page[next] == '\n' ||
                                  page[next] == '\t' || page[next] == '\r' || page[next] == '/');
}

}  // namespace

std::string PageWithChartPictures(std::string_view page) {
    std::string out;
    size_t copied = 0;
    for (size_t at = FindIgnoringAsciiCase(page, kSvgStart, 0); at != std::string_view::npos;
         at = FindIgnoringAsciiCase(page, kSvgStart, at + 1)) {
        if (!IsSvgStart(page, at)) continue;
        const size_t close = FindIgnoringAsciiCase(page, kSvgEnd, at);
        // No later element can be whole either, so the rest of the page, including this "<svg", is
        // copied unchanged.
        if (close == std::string_view::npos) break;  // not a whole element: left as it is
        const size_t end = close + kSvgEnd.size();
        const std::string_view svg = page.substr(at, end - at);
        // The start tag runs up to its first '>', which excludes the '>' itself; only width and
        // height are taken from it.
        const std::string_view startTag = svg.substr(0, svg.find('>'));

        out.append(page.substr(copied, at - copied));
        out += "<img src=\"data:image/svg+xml;base64,";
        // The XML declaration is put in front of the chart so the picture is read as a UTF-8 SVG
        // document.
        out += Base64("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + std::string(svg));
        out += '"';
        for (const std::string_view size : {"width", "height"}) {
            const std::string pixels = PixelSize(startTag, size);
            if (!pixels.empty()) out += " " + std::string(size) + "=\"" + pixels + "\"";
        }
        out += " alt=\"\">";
        copied = end;
        at = end - 1;  // the search goes on after the element
    }
    // When no element was replaced, the page is returned unchanged as a copy.
    if (copied == 0) return std::string(page);
    out.append(page.substr(copied));
    return out;
}

}  // namespace vantrel
