#include "base/XmlPrescan.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace vantrel {
namespace {

// How the characters of the document are laid out in its bytes.
struct Layout {
    size_t width = 1;        // bytes per code unit
    bool bigEndian = false;  // for width 2 and 4
    bool ebcdic = false;     // the markup characters sit elsewhere
};

bool StartsWith(std::string_view bytes, std::initializer_list<unsigned char> prefix) {
    if (bytes.size() < prefix.size()) return false;
    size_t i = 0;
    for (const unsigned char b : prefix) {
        if (static_cast<unsigned char>(bytes[i++]) != b) return false;
    }
    return true;
}

Layout DetectLayout(std::string_view bytes) {
    if (StartsWith(bytes, {0x00, 0x00, 0xFE, 0xFF}) ||
        StartsWith(bytes, {0x00, 0x00, 0x00, 0x3C})) {
        return {4, true, false};
    }
    if (StartsWith(bytes, {0xFF, 0xFE, 0x00, 0x00}) ||
        StartsWith(bytes, {0x3C, 0x00, 0x00, 0x00})) {
        return {4, false, false};
    }
    if (StartsWith(bytes, {0xFE, 0xFF}) || StartsWith(bytes, {0x00, 0x3C, 0x00, 0x3F})) {
        return {2, true, false};
    }
    if (StartsWith(bytes, {0xFF, 0xFE}) || StartsWith(bytes, {0x3C, 0x00, 0x3F, 0x00})) {
        return {2, false, false};
    }
    if (StartsWith(bytes, {0x4C, 0x6F, 0xA7, 0x94})) return {1, false, true};
    return {};
}

// The few EBCDIC markup characters the scan looks at, as ASCII; everything else is "other".
char FromEbcdic(uint32_t unit) {
    switch (unit) {
        case 0x4C:
            return '<';
        case 0x6E:
            return '>';
        case 0x7E:
            return '=';
        case 0x7F:
            return '"';
        case 0x7D:
            return '\'';
        case 0x6F:
            return '?';
        case 0x60:
            return '-';
        case 0x5A:
            return '!';
        case 0xAD:
        case 0xBA:
            return '[';
        case 0xBD:
        case 0xBB:
            return ']';
        default:
            return unit == 0 ? '\0' : '\x7F';
    }
}

// Reads the document as a sequence of characters, each an ASCII markup character or '\x7F'
// for anything else.
class Units {
  public:
    Units(std::string_view bytes, Layout layout) : bytes_(bytes), layout_(layout) {}

    bool AtEnd() const { return at_ + layout_.width > bytes_.size(); }
    char Next() {
        if (layout_.width == 1 && !layout_.ebcdic) {  // by far the most common: one byte each
            const auto byte = static_cast<unsigned char>(bytes_[at_++]);
            return byte < 0x80 ? static_cast<char>(byte) : '\x7F';
        }
        uint32_t unit = 0;
        for (size_t k = 0; k < layout_.width; ++k) {
            const size_t index = layout_.bigEndian ? k : layout_.width - 1 - k;
            unit = (unit << 8) | static_cast<unsigned char>(bytes_[at_ + index]);
        }
        at_ += layout_.width;
        if (layout_.ebcdic) return FromEbcdic(unit);
        return unit < 0x80 ? static_cast<char>(unit) : '\x7F';
    }

  private:
    std::string_view bytes_;
    Layout layout_;
    size_t at_ = 0;
};

enum class State { Text, TagOpen, Tag, Quoted, Comment, Declaration, Instruction, CData };

}  // namespace

std::optional<std::string> PrescanXml(std::string_view bytes, int maxAttributes) {
    const Layout layout = DetectLayout(bytes);
    Units units(bytes, layout);
    State state = State::Text;
    char quote = 0;
    int attributes = 0;
    // The last characters read, in a ring of which `read` counts the writes: enough to see
    // "<![CDATA[", "-->", "?>" and "]]>". Before the first characters it holds NULs.
    constexpr size_t kRecent = 16;
    std::array<char, kRecent> recent{};
    size_t read = 0;
    // Characters read since a comment, instruction or section opened: its end must not overlap
    // its start ("<!-->" does not close the comment it opens).
    size_t inside = 0;
    const auto endsWith = [&](std::string_view tail) {
        // Unsigned wrap-around reaches the slots not written yet while fewer were read.
        for (size_t k = 0; k < tail.size(); ++k) {
            if (recent[(read - tail.size() + k) % kRecent] != tail[k]) return false;
        }
        return true;
    };
    while (!units.AtEnd()) {
        const char c = units.Next();
        if (c == '\0') return "NUL character in the document";
        recent[read++ % kRecent] = c;
        ++inside;
        switch (state) {
            case State::Text:
                if (c == '<') state = State::TagOpen;
                break;
            case State::TagOpen:
                if (c == '?') {
                    state = State::Instruction;
                    inside = 0;
                } else if (c == '!') {
                    state = State::Declaration;
                } else {
                    state = State::Tag;
                    attributes = 0;
                }
                break;
            case State::Declaration:
                // "<!--" opens a comment and "<![CDATA[" a section; anything else is a
                // declaration, which the parser refuses anyway.
                if (endsWith("<!--")) {
                    state = State::Comment;
                    inside = 0;
                } else if (endsWith("<![CDATA[")) {
                    state = State::CData;
                    inside = 0;
                } else if (c == '>') {
                    state = State::Text;
                }
                break;
            case State::Comment:
                if (inside >= 3 && endsWith("-->")) state = State::Text;
                break;
            case State::Instruction:
                if (inside >= 2 && endsWith("?>")) state = State::Text;
                break;
            case State::CData:
                if (inside >= 3 && endsWith("]]>")) state = State::Text;
                break;
            case State::Tag:
                if (c == '"' || c == '\'') {
                    quote = c;
                    state = State::Quoted;
                } else if (c == '=') {
                    if (++attributes > maxAttributes) {
                        return "more than " + std::to_string(maxAttributes) +
                               " attributes on one element";
                    }
                } else if (c == '>') {
                    state = State::Text;
                }
                break;
            case State::Quoted:
                if (c == quote) state = State::Tag;
                break;
        }
    }
    return std::nullopt;
}

}  // namespace vantrel
