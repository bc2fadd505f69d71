/*
 * Turns UTF-8 text into the bytes of one document. AppendConverted copies runs of bytes its lookup
 * table marks plain in one append, and hands every other character to AppendCodePoint, which
 * writes it as UTF-8, as one code-page byte, or as a numeric character reference. Reset empties
 * the buffer and picks the code page from the declared name, so it has to come before the text;
 * until then text is written as UTF-8.
 */
#include "documents/DocumentBuffer.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "base/AsciiText.h"
#include "base/CodePages.h"
#include "base/MarkupText.h"

namespace vantrel {
namespace {

// Both spellings of U+FFFD must name the same character: AppendCodePoint writes the bytes for
// UTF-8 and looks up the code point for a code page.
constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD";

// Bytes that go into the document as they are: printable ASCII, tab, line feed and carriage
// return; in attribute values without & < and the double quote (the markup characters a quoted
// value cannot hold; ">" can), and without tab and line ends, which a parser would turn into
// blanks there (they are written as character references).
constexpr std::array<bool, 256> MakePlainTable(bool escapeMarkup) {
    std::array<bool, 256> plain{};
    for (int c = 0x20; c < 0x80; ++c) plain[c] = true;
    // Tab and line ends pass through in text, but in attribute values they are not plain, so
    // AppendConverted writes them as &#9;, &#10; and &#13;. Bytes from 0x80 up and the other
    // control characters stay false in both tables and always go through decoding.
    plain['\t'] = plain['\n'] = plain['\r'] = !escapeMarkup;
    if (escapeMarkup) plain['&'] = plain['<'] = plain['"'] = false;
    return plain;
}
constexpr std::array<bool, 256> kPlainText = MakePlainTable(false);
constexpr std::array<bool, 256> kPlainAttribute = MakePlainTable(true);

bool IsContinuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

// Decodes the well-formed UTF-8 sequence at the start of `s` (not empty, first byte >= 0x80).
// Answers its length, or 0 when the sequence is malformed (overlong, surrogate, beyond
// U+10FFFF, truncated or a stray continuation byte).
size_t DecodeSequence(std::string_view s, char32_t& codePoint) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(0);
    size_t length = 0;
    unsigned char secondLow = 0x80, secondHigh = 0xBF;
    // The second-byte bounds reject what a plain continuation check lets through: after 0xE0 it
    // must be at least 0xA0 (overlong), after 0xED at most 0x9F (surrogates), after 0xF0 at least
    // 0x90 (overlong), after 0xF4 at most 0x8F (beyond U+10FFFF). Leads 0xC0, 0xC1 and 0xF5 up
    // fall to the else branch. Example: C3 A9 gives length 2 and (0x03 << 6) | 0x29 = 0xE9.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
        if (lead == 0xE0) secondLow = 0xA0;
        if (lead == 0xED) secondHigh = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
        if (lead == 0xF0) secondLow = 0x90;
        if (lead == 0xF4) secondHigh = 0x8F;
    } else {
        return 0;
    }
    // The length check comes first, so a truncated sequence is never read past the end of `s`.
    if (s.size() < length || byte(1) < secondLow || byte(1) > secondHigh) return 0;
    for (size_t i = 1; i < length; ++i) {
        if (!IsContinuation(byte(i))) return 0;
        codePoint = (codePoint << 6) | (byte(i) & 0x3F);
    }
    return length;
}

bool IsXmlCharacter(char32_t c) {
    if (c < 0x20) return c == '\t' || c == '\n' || c == '\r';
    return c != 0xFFFE && c != 0xFFFF;
}

}  // namespace

bool DocumentBuffer::IsKnownEncoding(std::string_view encodingName) {
    return EqualsIgnoringAsciiCase(encodingName, "windows-1252") ||
           EqualsIgnoringAsciiCase(encodingName, "windows-1251") ||
           EqualsIgnoringAsciiCase(encodingName, "utf-8");
}

void DocumentBuffer::Reset(std::string_view encodingName) {
    bytes_.clear();
    encodingName_ = encodingName;
    if (EqualsIgnoringAsciiCase(encodingName, "windows-1252")) {
        codePage_ = CodePage::Windows1252;
    } else if (EqualsIgnoringAsciiCase(encodingName, "windows-1251")) {
        codePage_ = CodePage::Windows1251;
    } else {
        codePage_ = CodePage::Utf8;
    }
}

void DocumentBuffer::AppendText(std::string_view utf8) {
    AppendConverted(utf8, false);
}

void DocumentBuffer::AppendAttributeValue(std::string_view utf8) {
    AppendConverted(utf8, true);
}

void DocumentBuffer::AppendAttribute(std::string_view name, std::string_view utf8Value) {
    AppendAscii(" ");
    AppendAscii(name);
    AppendAscii("=\"");
    AppendAttributeValue(utf8Value);
    AppendAscii("\"");
}

void DocumentBuffer::AppendConverted(std::string_view utf8, bool escapeMarkup) {
    const std::array<bool, 256>& plain = escapeMarkup ? kPlainAttribute : kPlainText;
    size_t runStart = 0;
    size_t i = 0;
    while (i < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[i]);
        if (plain[c]) {
            ++i;
            continue;
        }
        // The pending plain run is flushed before the special character, and runStart moves past
        // that character below. Example, attribute value a&b: 'a' is skipped over, at '&' "a" is
        // appended and then its reference, and the final append writes "b".
        bytes_.append(utf8.data() + runStart, i - runStart);
        if (const std::string_view reference = MarkupReference(utf8[i]); !reference.empty()) {
            bytes_ += reference;
            ++i;
        } else if (c == '\t' || c == '\n' || c == '\r') {
            bytes_ += c == '\t' ? "&#9;" : c == '\n' ? "&#10;" : "&#13;";
            ++i;
        } else if (c < 0x80) {
            AppendCodePoint(c, utf8.substr(i, 1));  // a control character XML does not allow
            ++i;
        } else {
            char32_t codePoint = 0;
            const size_t length = DecodeSequence(utf8.substr(i), codePoint);
            if (length == 0) {
                // Only the lead byte is consumed, so the bytes after it are scanned again: E2 28
                // gives one U+FFFD and then a plain '('.
                AppendCodePoint(kReplacement, kReplacementUtf8);
                ++i;
            } else {
                AppendCodePoint(codePoint, utf8.substr(i, length));
                i += length;
            }
        }
        runStart = i;
    }
    bytes_.append(utf8.data() + runStart, utf8.size() - runStart);
}

void DocumentBuffer::AppendCodePoint(char32_t codePoint, std::string_view utf8Bytes) {
    if (!IsXmlCharacter(codePoint)) {
        codePoint = kReplacement;
        utf8Bytes = kReplacementUtf8;
    }
    int byte = -1;
    switch (codePage_) {
        case CodePage::Utf8:
            bytes_ += utf8Bytes;
            return;
        case CodePage::Windows1252:
            byte = EncodeWindows1252(codePoint);
            break;
        case CodePage::Windows1251:
            byte = EncodeWindows1251(codePoint);
            break;
    }
    // A byte of -1 means the code page lacks the character, so it becomes a decimal reference:
    // U+4E2D is written as &#20013;, and a replacement character the code page cannot hold as
    // &#65533;.
    if (byte >= 0) {
        bytes_ += static_cast<char>(byte);
        return;
    }
    bytes_ += "&#";
    bytes_ += std::to_string(static_cast<unsigned long>(codePoint));
    bytes_ += ';';
}

}  // namespace vantrel
