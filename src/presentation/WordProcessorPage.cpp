/*
 * Rewrites the tables of an exported HTML page so the word processor lays them out as the page
 * does. PageForWordProcessor first converts the page to UTF-8 and turns its charts into pictures.
 * It then copies the page through, passing each stretch from a TABLE start tag to the next
 * "</TABLE" to LaidOutTable. LaidOutTable counts columns with ColumnCount, rewrites each figure
 * cell's start tag with Rewritten, and adds border attributes to the table tag. The small scanners
 * IsStartTag, TagEnd and FindAttribute read ASCII markup byte by byte and never parse the page as
 * a whole.
 */
#include "presentation/WordProcessorPage.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/AsciiText.h"
#include "presentation/WordProcessorEncoding.h"
#include "presentation/WordProcessorPictures.h"

namespace vantrel {
namespace {

// Inserted directly after "<TABLE", so it begins with a blank.
constexpr std::string_view kBorders = " border=\"1\" cellspacing=\"0\" cellpadding=\"2\"";

// The bytes that may make up an element or attribute name here; any other byte ends a name.
bool IsNameByte(char c) {
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '-' || c == '_';
}

// The start tag `<name ...>` at `at`, if the markup there is one (the name in any case).
bool IsStartTag(std::string_view page, size_t at, std::string_view name) {
    // Room is needed for '<', the name and one more byte. That byte must not continue the name, so
    // "<TRACK" is not a TR tag.
    if (page.size() - at < name.size() + 2 || page[at] != '<') return false;
    return EqualsIgnoringAsciiCase(page.substr(at + 1, name.size()), name) &&
           !IsNameByte(page[at + 1 + name.size()]);
}

// Where the tag starting at `at` ends: one past its '>' (quoted values may hold '>').
size_t TagEnd(std::string_view page, size_t at) {
    // Holds the open quote character, or 0 when outside quotes. In <TD title="a>b">, the first '>'
    // is skipped and the tag ends after the second. Without any '>', the tag runs to the end of
    // the page.
    char quote = 0;
    for (size_t i = at + 1; i < page.size(); ++i) {
        const char c = page[i];
        if (quote) {
            if (c == quote) quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return i + 1;
        }
    }
    return page.size();
}

// An attribute of a start tag: where it starts (its name) and ends, and its value.
struct AttributeSpan {
    // Index of the attribute name's first byte within the tag.
    size_t start = 0;
    // One past the value or its closing quote; for an attribute without '=', one past the name.
    size_t end = 0;
    // Empty when the attribute has no value; it points into the tag passed in.
    std::string_view value;
};

// Index 1 skips '<' and the loop skips the element name. The first attribute with a matching name,
// in any case, wins. An unterminated quoted value runs to the end of the tag. A stretch with no
// name (the closing '>' or '/>') ends the search.
std::optional<AttributeSpan> FindAttribute(std::string_view tag, std::string_view name) {
    size_t i = 1;
    while (i < tag.size() && IsNameByte(tag[i])) ++i;  // the element's name
    while (i < tag.size()) {
        while (i < tag.size() && !IsNameByte(tag[i])) ++i;
        AttributeSpan span;
        span.start = i;
        while (i < tag.size() && IsNameByte(tag[i])) ++i;
        const std::string_view attribute = tag.substr(span.start, i - span.start);
        if (attribute.empty()) break;
        if (i < tag.size() && tag[i] == '=') {
            ++i;
            if (i < tag.size() && (tag[i] == '"' || tag[i] == '\'')) {
                const size_t close = std::min(tag.find(tag[i], i + 1), tag.size());
                span.value = tag.substr(i + 1, close - i - 1);
                i = std::min(close + 1, tag.size());
            } else {
                const size_t start = i;
                while (i < tag.size() && tag[i] != ' ' && tag[i] != '>' && tag[i] != '/') ++i;
                span.value = tag.substr(start, i - start);
            }
        }
        span.end = i;
        if (EqualsIgnoringAsciiCase(attribute, name)) return span;
    }
    return std::nullopt;
}

// Returns nullopt when the attribute is absent and an empty view when it has no value, so a bare
// attribute still counts as present.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    const auto span = FindAttribute(tag, name);
    if (!span) return std::nullopt;
    return span->value;
}

// The tag without attribute `dropped`, and with `extra` added before its closing '>' or '/>'.
std::string Rewritten(std::string_view tag, std::string_view dropped, std::string_view extra) {
    // For example, <TD class="result" width="30"> with dropped "width" and extra " nowrap" gives
    // <TD class="result" nowrap>. Blanks before the dropped attribute go with it, so no double
    // blank is left.
    std::string out(tag);
    if (const auto span = FindAttribute(tag, dropped)) {
        size_t start = span->start;
        while (start > 0 && tag[start - 1] == ' ') --start;  // with the blank before it
        out.erase(start, span->end - start);
    }
    // The extra text goes before "/>" in a self-closing tag and before '>' otherwise.
    size_t close = out.size() - 1;  // the '>'
    if (close > 0 && out[close - 1] == '/') --close;
    out.insert(close, extra);
    return out;
}

// The class must equal one of the two names exactly and in its case, while "nowrap" is found in
// the style in any case.
bool IsFigureCell(std::string_view tag) {
    const std::string_view cls = Attribute(tag, "class").value_or("");
    if (cls == "result" || cls == "result_w100") return true;
    const std::string_view style = Attribute(tag, "style").value_or("");
    return FindIgnoringAsciiCase(style, "nowrap") != std::string_view::npos;
}

// A missing, non-numeric or zero colspan gives 1, and values above 1000 give 1000: "abc" → atoi 0
// → 1.
int Span(std::string_view tag) {
    const std::string span(Attribute(tag, "colspan").value_or("1"));
    const int n = std::atoi(span.c_str());
    return std::clamp(n, 1, 1000);
}

// The number of columns: the cells of the table's first row, spans counted.
int ColumnCount(std::string_view table) {
    // For <TR><TD colspan="2">…<TD>…</TR>, the count is 2 + 1 = 3. Counting stops at a second TR
    // or the first </TR>. The result is at least 1, which keeps the division in LaidOutTable
    // defined.
    int columns = 0;
    bool inRow = false;
    for (size_t at = table.find('<'); at != std::string_view::npos; at = table.find('<', at + 1)) {
        if (IsStartTag(table, at, "TR")) {
            if (inRow) break;
            inRow = true;
        } else if (EqualsIgnoringAsciiCase(table.substr(at, 5), "</TR>")) {
            if (inRow) break;
        } else if (inRow && (IsStartTag(table, at, "TD") || IsStartTag(table, at, "TH"))) {
            columns += Span(table.substr(at, TagEnd(table, at) - at));
        }
    }
    return std::max(columns, 1);
}

std::string LaidOutTable(std::string_view table) {
    // Integer division: 3 columns give 33, so a cell spanning 2 gets 66%, and the widths may add
    // up to a little under 100%.
    const int share = 100 / ColumnCount(table);
    std::string out;
    bool figures = false;
    size_t copied = 0;
    for (size_t at = table.find('<'); at != std::string_view::npos; at = table.find('<', at + 1)) {
        // Only TD cells are rewritten; TH heading cells keep their tags.
        if (!IsStartTag(table, at, "TD")) continue;
        const size_t end = TagEnd(table, at);
        const std::string_view tag = table.substr(at, end - at);
        if (!IsFigureCell(tag)) continue;
        figures = true;
        // Each rewritten cell's width is its share times its span, and the cell is also made
        // no-wrap.
        std::string extra = " width=\"" + std::to_string(share * Span(tag)) + "%\" nowrap";
        // A cell that names its own alignment keeps it; right alignment is added only when none is
        // given.
        if (!Attribute(tag, "align")) extra += " align=\"right\"";
        out.append(table.substr(copied, at - copied));
        // An existing width attribute is removed first so the cell does not carry two widths.
        out.append(Rewritten(tag, "width", extra));
        copied = end;
    }
    // The rest of the stretch after the last rewritten cell, including everything when no cell was
    // a figure cell.
    out.append(table.substr(copied));
    // The opening tag: borders always, the page's width for tables of figures.
    const size_t nameEnd = 6;  // "<TABLE"
    // The stretch always begins with "<TABLE" in some case, since PageForWordProcessor passes only
    // segments starting at such a start tag. Inserting at 6 places the attributes right after the
    // name.
    out.insert(nameEnd,
               figures ? std::string(kBorders) + " width=\"100%\"" : std::string(kBorders));
    return out;
}

}  // namespace

std::string PageForWordProcessor(std::string_view exportedPage) {
    // The order matters: PageWithChartPictures declares its pictures as UTF-8, so the page is
    // converted before charts are replaced and tables rewritten.
    const std::string withPictures = PageWithChartPictures(PageInUtf8(exportedPage));
    const std::string_view page = withPictures;
    std::string out;
    out.reserve(page.size() + page.size() / 8);
    size_t copied = 0;
    size_t at = page.find('<');
    while (at != std::string_view::npos) {
        if (!IsStartTag(page, at, "TABLE")) {
            at = page.find('<', at + 1);
            continue;
        }
        // The segment ends before "</TABLE", so the closing tag is copied unchanged with the
        // following text. Without a closing tag, the rest of the page is treated as the table.
        size_t close = FindIgnoringAsciiCase(page, "</TABLE", at);
        if (close == std::string_view::npos) close = page.size();
        out.append(page.substr(copied, at - copied));
        out.append(LaidOutTable(page.substr(at, close - at)));
        copied = close;
        // When the table ran to the end of the page, searching from page.size() gives npos and
        // ends the loop.
        at = page.find('<', close == page.size() ? close : close + 1);
    }
    out.append(page.substr(copied));
    return out;
}

}  // namespace vantrel
