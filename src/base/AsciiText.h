#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vantrel {

// Text helpers for the ASCII names, codes and markup the program compares: only A-Z and a-z
// change case, every other byte (UTF-8 included) stays as it is, whatever the C locale says.

constexpr char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ToUpperAscii(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);

// Equal but for the case of ASCII letters.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// The position of the first `word` in `text` at or after `from`, ignoring the case of ASCII
// letters; npos when there is none.
size_t FindIgnoringAsciiCase(std::string_view text, std::string_view word, size_t from = 0);

// `text` without its leading and trailing blanks and tabs.
std::string_view TrimBlanks(std::string_view text);

}  // namespace vantrel
