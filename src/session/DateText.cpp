#include "session/DateText.h"

#include "base/AsciiText.h"

namespace vantrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads `least` to `most` digits at `at`; nothing when fewer are there.
std::optional<int> ReadDigits(std::string_view text, size_t& at, size_t least, size_t most) {
    int value = 0;
    size_t count = 0;
    while (at < text.size() && count < most && IsDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    if (count < least) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Date> ParseDateText(std::string_view typed, std::string_view pattern,
                                  std::string_view dateSeparator) {
    const std::string_view text = TrimBlanks(typed);
    int day = 0, month = 0, year = 0;
    size_t at = 0;
    for (size_t p = 0; p < pattern.size();) {
        const char letter = pattern[p];
        size_t run = 1;
        while (p + run < pattern.size() && pattern[p + run] == letter) ++run;
        std::optional<int> value;
        if (letter == 'd' || letter == 'm') {
            value = ReadDigits(text, at, 1, 2);
            if (!value) return std::nullopt;
            (letter == 'd' ? day : month) = *value;
        } else if (letter == 'y') {
            value = ReadDigits(text, at, 4, 4);
            if (!value) return std::nullopt;
            year = *value;
        } else {
            // A separator or another character of the pattern, each one to be typed as such.
            for (size_t i = 0; i < run; ++i) {
                const std::string_view expected =
                    letter == '/' ? dateSeparator : pattern.substr(p + i, 1);
                if (text.substr(at, expected.size()) != expected) return std::nullopt;
                at += expected.size();
            }
        }
        p += run;
    }
    // Dates are counted from 30 December 1899; an earlier one is no loan date.
    if (at != text.size() || year < 1900 || !IsValidCalendarDay(year, month, day)) {
        return std::nullopt;
    }
    return MakeDate(year, month, day);
}

}  // namespace vantrel
