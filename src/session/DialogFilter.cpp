/*
 * Converts a bar-separated dialog filter into name-filter strings. SplitAt cuts the text at the
 * bars into alternating description and pattern parts, and each pair is rebuilt from trimmed
 * pieces. A pair whose patterns are all blank is skipped.
 */
#include "session/DialogFilter.h"

namespace vantrel {
namespace {

std::vector<std::string_view> SplitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t at = text.find(separator, start);
        // A length of npos takes the rest of the text, so a trailing separator yields an empty
        // last part: "a|" gives {"a", ""}.
        parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
        if (at == std::string_view::npos) return parts;
        start = at + 1;
    }
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    return text;
}

}  // namespace

std::vector<std::string> NameFiltersFromDialogFilter(std::string_view filter) {
    const std::vector<std::string_view> parts = SplitAt(filter, '|');
    std::vector<std::string> filters;
    // Stepping by two pairs each description with the part after it. With 3 parts, i = 0 gives one
    // pair and i = 2 stops, so the odd last description is dropped.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        // The description usually repeats the patterns in parentheses; the dialog shows the
        // patterns it really applies instead.
        std::string_view description = Trim(parts[i]);
        // Only a parenthesis that closes the description is cut: "Loan files (*.crd)" becomes
        // "Loan files", while "Files (old) x" is kept whole.
        if (const std::size_t open = description.rfind('(');
            open != std::string_view::npos && description.back() == ')') {
            description = Trim(description.substr(0, open));
        }
        std::string patterns;
        for (std::string_view pattern : SplitAt(parts[i + 1], ';')) {
            pattern = Trim(pattern);
            if (pattern.empty()) continue;
            if (!patterns.empty()) patterns += ' ';
            patterns += pattern == "*.*" ? std::string_view("*") : pattern;
        }
        // Such a pair would give "Description ()", which offers no file.
        if (patterns.empty()) continue;
        filters.push_back(std::string(description) + " (" + patterns + ")");
    }
    return filters;
}

}  // namespace vantrel
