#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The characters markup reads as its own (& < > and the double quote) and the entity
// references that write them as text. Every other byte, UTF-8 included, stands as it is.

// The reference that writes `c` as text ("&amp;", "&lt;", "&gt;", "&quot;"); empty for a
// character that may stand as it is.
constexpr std::string_view MarkupReference(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        default:
            return {};
    }
}

// `text` with every one of those characters written as its reference: fit for element content
// and for a double-quoted attribute value alike.
void AppendMarkupEscaped(std::string& out, std::string_view text);
std::string MarkupEscaped(std::string_view text);

}  // namespace vantrel
