#include "base/AsciiText.h"

#include <algorithm>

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
    return std::ranges::equal(a, b, SameLetter);
}

size_t FindIgnoringAsciiCase(std::string_view text, std::string_view word, size_t from) {
    if (from > text.size()) return std::string_view::npos;
    const auto hit = std::ranges::search(text.substr(from), word, SameLetter);
    if (hit.empty()) return std::string_view::npos;
    return static_cast<size_t>(hit.begin() - text.begin());
}

std::string_view TrimBlanks(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    return text;
}

}  // namespace vantrel
