#include "documents/MoneyText.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace vantrel {
namespace {

// Below this magnitude the value times 100 stays under 2^44, so the product is off the exact
// value by less than 0.001 cent, and the 18-digit expansion differs from the stored value by
// less than 0.00001 cent. A fraction of a cent farther than kHalfMargin from one half therefore
// rounds the same way under the exact rule as under the plain nearest-cent rule.
constexpr double kFastLimit = 1e11;
constexpr double kHalfMargin = 0.01;

constexpr int kFieldWidth = 10;
constexpr size_t kMaxSeparatorBytes = 4;

std::string_view EffectiveSeparator(std::string_view separator) {
    return separator.empty() ? std::string_view(".") : separator;
}

// `centsDigits` has at least three digits; the last two are the decimals. The separator counts
// as one character of the field whatever its byte length. `out` must have room for the result.
size_t AssembleMoney(bool negative, std::string_view centsDigits, std::string_view separator,
                     char* out) {
    const size_t integerDigits = centsDigits.size() - 2;
    const size_t characters = (negative ? 1 : 0) + integerDigits + 1 + 2;
    char* p = out;
    for (size_t i = characters; i < kFieldWidth; ++i) *p++ = ' ';
    if (negative) *p++ = '-';
    std::memcpy(p, centsDigits.data(), integerDigits);
    p += integerDigits;
    std::memcpy(p, separator.data(), separator.size());
    p += separator.size();
    *p++ = centsDigits[integerDigits];
    *p++ = centsDigits[integerDigits + 1];
    return static_cast<size_t>(p - out);
}

std::string PadSpecial(std::string_view text) {
    std::string result;
    if (text.size() < kFieldWidth) result.assign(kFieldWidth - text.size(), ' ');
    result += text;
    return result;
}

// Adds one to a string of decimal digits that starts with a zero, so the carry always stops.
void IncrementDigits(std::string& digits) {
    for (size_t i = digits.size(); i-- > 0;) {
        if (digits[i] != '9') {
            ++digits[i];
            return;
        }
        digits[i] = '0';
    }
}

}  // namespace

size_t FormatMoneyFast(double value, std::string_view decimalSeparator, char* out) {
    const std::string_view separator = EffectiveSeparator(decimalSeparator);
    const double magnitude = std::fabs(value);
    if (!(magnitude < kFastLimit) || separator.size() > kMaxSeparatorBytes) return 0;
    const double scaled = magnitude * 100.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::fabs(fraction - 0.5) < kHalfMargin) return 0;
    const uint64_t cents = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);

    // Written from the right straight into place, two digits at a time: this runs for every
    // amount of every document.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    uint64_t units = cents / 100;
    const auto decimals = static_cast<unsigned>(cents % 100) * 2;
    size_t integerDigits = 1;
    for (uint64_t rest = units; rest >= 10; rest /= 10) ++integerDigits;
    const bool negative = value < 0;
    const size_t characters = (negative ? 1 : 0) + integerDigits + 3;
    const size_t padding = characters < kFieldWidth ? kFieldWidth - characters : 0;
    const size_t length = characters - 1 + separator.size() + padding;

    char* p = out + length;
    *--p = kPairs[decimals + 1];
    *--p = kPairs[decimals];
    for (size_t i = separator.size(); i-- > 0;) *--p = separator[i];
    while (units >= 100) {
        const auto pair = static_cast<unsigned>(units % 100) * 2;
        units /= 100;
        *--p = kPairs[pair + 1];
        *--p = kPairs[pair];
    }
    if (units >= 10) {
        *--p = kPairs[units * 2 + 1];
        *--p = kPairs[units * 2];
    } else {
        *--p = static_cast<char>('0' + units);
    }
    if (negative) *--p = '-';
    while (p != out) *--p = ' ';
    return length;
}

std::string FormatMoneyExact(double value, std::string_view decimalSeparator) {
    const std::string_view separator = EffectiveSeparator(decimalSeparator);
    if (std::isnan(value)) return PadSpecial("nan");
    if (std::isinf(value)) return PadSpecial(value < 0 ? "-inf" : "inf");

    // d.ddddddddddddddddde±x: 18 significant digits, correctly rounded.
    char text[40];
    const auto converted = std::to_chars(text, text + sizeof text, std::fabs(value),
                                         std::chars_format::scientific, 17);
    const std::string_view scientific(text, static_cast<size_t>(converted.ptr - text));
    const char* exponentText = text + scientific.find('e') + 1;
    if (*exponentText == '+') ++exponentText;
    int exponent = 0;
    std::from_chars(exponentText, converted.ptr, exponent);
    char mantissa[18];
    mantissa[0] = text[0];
    std::memcpy(mantissa + 1, text + 2, 17);

    // Mantissa digit k stands for 10^(exponent - k); the cent place is 10^-2. Leading zeros
    // give room for the carry and the "0.0x" of small amounts; the surplus is dropped below.
    const int kept = exponent + 3;
    std::string cents = "000";
    for (int k = 0; k < kept; ++k) cents += k < 18 ? mantissa[k] : '0';
    if (kept >= 0 && kept < 18 && mantissa[kept] >= '5') IncrementDigits(cents);
    const size_t leadingZeros = std::min(cents.find_first_not_of('0'), cents.size() - 3);
    cents.erase(0, leadingZeros);

    std::string result(cents.size() + separator.size() + kFieldWidth + 2, '\0');
    result.resize(AssembleMoney(value < 0, cents, separator, result.data()));
    return result;
}

}  // namespace vantrel
