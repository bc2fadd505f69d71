/*
 * Builds the small UTF-8 message pages the views show, and turns a message fragment back into
 * plain text for a terminal. BuildMessagePage wraps a body fragment, such as the error or fee
 * notice bodies below, in a page whose style sheet link carries the percent-encoded program path.
 * MessagePlainText works in two passes. The first drops tags, turns line-break tags into line
 * feeds and decodes references. The second collapses blanks and line feeds.
 */
#include "presentation/MessagePage.h"

#include <utility>

#include "base/CodePages.h"

namespace vantrel {
namespace {

// The program path as URL path: every byte but the unreserved ones and the slash is
// percent-encoded, so that no folder name can end the attribute or the URL (quotes, angle
// brackets, '#', '?', '%', blanks) and the view still finds the same path.
std::string PercentEncodedPath(std::string_view path) {
    constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    encoded.reserve(path.size());
    for (const char c : path) {
        // The byte is taken as unsigned so that UTF-8 bytes of 0x80 and up index kHex with 8 to F.
        // For example, a blank (0x20) becomes "%20".
        const auto byte = static_cast<unsigned char>(c);
        const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                                (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' ||
                                byte == '_' || byte == '~' || byte == '/';
        if (unreserved) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0x0F];
        }
    }
    return encoded;
}

// The character a reference such as "amp" or "#8470" stands for; false for an unknown name.
bool AppendReference(std::string& out, std::string_view name) {
    // Only these six names are known. Any other name, such as "copy", returns false, and the
    // caller then keeps the '&' as text.
    static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
        {"amp", "&"}, {"lt", "<"}, {"gt", ">"}, {"quot", "\""}, {"apos", "'"}, {"nbsp", " "}};
    for (const auto& [entity, text] : kNamed) {
        if (name == entity) {
            out += text;
            return true;
        }
    }
    // The numeric form is '#' and decimal digits, or "#x"/"#X" and hex digits. For example,
    // "#8470" gives 8470 and "#x41" gives 0x41.
    if (name.size() < 2 || name[0] != '#') return false;
    const bool hex = name[1] == 'x' || name[1] == 'X';
    const std::string_view digits = name.substr(hex ? 2 : 1);
    // At most eight digits keep the value within 32 bits, so codePoint cannot overflow. An empty
    // digit run, as in "#" or "#x", is refused.
    if (digits.empty() || digits.size() > 8) return false;
    unsigned long codePoint = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        if (hex && c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        if (hex && c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        // Any character that is not a digit of the chosen base refuses the whole reference, for
        // example the letter 'a' in a decimal one.
        if (digit < 0) return false;
        codePoint = codePoint * (hex ? 16 : 10) + static_cast<unsigned long>(digit);
    }
    // A reference to U+0000 is no character of a page either.
    AppendUtf8(out, codePoint == 0 ? U'\uFFFD' : static_cast<char32_t>(codePoint));
    return true;
}

// Reads the element name, lower-cased, from the text between '<' and '>'. A leading '/' is skipped
// so that closing tags count too, and a later '/' ends the name. For example, "/P" gives "p" and
// "br/" gives "br".
bool IsLineBreakTag(std::string_view tag) {
    std::string name;
    for (const char c : tag) {
        if (c == ' ' || (c == '/' && !name.empty()) || c == '>') break;
        if (c != '/') name += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    }
    // Only these four names start a new line; every other tag is dropped without a trace.
    return name == "br" || name == "p" || name == "div" || name == "tr";
}

}  // namespace

std::string MessagePlainText(std::string_view html) {
    std::string text;
    for (size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<') {
            const size_t end = html.find('>', i);
            // A '<' with no closing '>' ends the text there, and the rest of the input is dropped.
            if (end == std::string_view::npos) break;
            if (IsLineBreakTag(html.substr(i + 1, end - i - 1))) text += '\n';
            i = end + 1;
        } else if (c == '&') {
            const size_t end = html.find(';', i);
            // The reference must end at a ';' at most ten bytes after the '&'. In "A & B; C" the
            // name " B" is unknown, so the '&' is kept as text.
            if (end != std::string_view::npos && end - i <= 10 &&
                AppendReference(text, html.substr(i + 1, end - i - 1))) {
                i = end + 1;
            } else {
                text += c;
                ++i;
            }
        } else {
            // Tabs and line ends of the source count as blanks; only tags make line breaks.
            text += c == '\t' || c == '\r' || c == '\n' ? ' ' : c;
            ++i;
        }
    }
    // One blank between words, none at the ends of a line, no empty lines.
    std::string plain;
    // Blanks and breaks are held back until a visible character follows, so trailing ones vanish.
    // A break wins over pending blanks, and several breaks in a row give one line feed, so "a
    // <br><br> b" gives "a\nb".
    bool pendingBlank = false;
    bool pendingBreak = false;
    for (const char c : text) {
        if (c == ' ') {
            pendingBlank = true;
        } else if (c == '\n') {
            // A break before any text is dropped, so the result never starts with a line feed.
            pendingBreak = !plain.empty();
            pendingBlank = false;
        } else {
            if (pendingBreak) {
                plain += '\n';
            } else if (pendingBlank && !plain.empty()) {
                plain += ' ';
            }
            pendingBlank = pendingBreak = false;
            plain += c;
        }
    }
    return plain;
}

std::string BuildMessagePage(std::string_view title, std::string_view programPath,
                             std::string_view cssName, std::string_view bodyFragment) {
    // The page is UTF-8 text; the views and an HTML export read it as such.
    std::string page =
        "<HTML><HEAD><META http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
        "<TITLE>";
    page.append(title);
    page += "</TITLE><LINK href=\"res://";
    // For example, "/opt/my app" becomes "/opt/my%20app" in the link.
    page += PercentEncodedPath(programPath);
    page += "/RT_HTML/";
    page.append(cssName);
    page += "\" type=\"text/css\" rel=\"STYLESHEET\"></HEAD><BODY>";
    page.append(bodyFragment);
    page += "</BODY></HTML>";
    return page;
}

std::string ErrorPageBody(std::string_view errorText) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\" "
        "style=\"TEXT-ALIGN: justify; WIDTH: 270px;\">";
    body.append(errorText);
    body += "</TD></TR></TABLE>";
    return body;
}

std::string FeeSummaryNoticeBody(std::string_view noticeText) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
        "align=\"center\">";
    body.append(noticeText);
    body += "</P></TD></TR></TABLE>";
    return body;
}

// This is the same table as FeeSummaryNoticeBody, with the text also wrapped in <b>.
std::string FeePaymentsNoticeBody(std::string_view noticeText) {
    std::string body =
        "<TABLE class=\"result\" align=\"center\"><TR><TD class=\"result_name\"><P "
        "align=\"center\"><b>";
    body.append(noticeText);
    body += "</b></P></TD></TR></TABLE>";
    return body;
}

}  // namespace vantrel
