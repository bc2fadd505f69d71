/*
 * Case-insensitive text helpers built on the single-character mappings in the header. Comparison
 * and search pass SameLetter to std::equal and std::search, so only A-Z and a-z fold and every
 * other byte must match exactly.
 */
#include "base/AsciiText.h"

#include <algorithm>

// Plain iterator algorithms rather than std::ranges: the fuzzing build uses clang 14, which
// cannot compile libstdc++ 12's ranges.

namespace vantrel {
namespace {

bool SameLetter(char x, char y) {
    return ToLowerAscii(x) == ToLowerAscii(y);
}

}  // namespace

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToLowerAscii(c);
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = ToUpperAscii(c);
    return out;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    // This four-iterator std::equal returns false when the lengths differ.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), SameLetter);
}

size_t FindIgnoringAsciiCase(std::string_view text, std::string_view word, size_t from) {
    // If from is past the end, the result is npos instead of an invalid iterator. When from equals
    // the size, the search runs over an empty range.
    if (from > text.size()) return std::string_view::npos;
    // An empty word never matches.
    if (word.empty()) return std::string_view::npos;
    const auto hit =
        std::search(text.begin() + from, text.end(), word.begin(), word.end(), SameLetter);
    if (hit == text.end()) return std::string_view::npos;
    return static_cast<size_t>(hit - text.begin());
}

// Only spaces and tabs are removed, not newlines. The result is a view into the caller's text.
std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace vantrel
