/*
 * Escapes text byte by byte through MarkupReference, appending either the byte itself or its
 * entity reference.
 */
#include "base/MarkupText.h"

namespace vantrel {

void AppendMarkupEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        const std::string_view reference = MarkupReference(c);
        if (reference.empty()) {
            out += c;
        } else {
            out += reference;
        }
    }
}

std::string MarkupEscaped(std::string_view text) {
    std::string escaped;
    // Reserves the unescaped size: escaping only lengthens the text, so appends may still grow it.
    escaped.reserve(text.size());
    AppendMarkupEscaped(escaped, text);
    return escaped;
}

}  // namespace vantrel
