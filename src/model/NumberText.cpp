/*
 * Converts between numbers and text in the user's notation through from_chars and to_chars, so the
 * C locale never enters. ParseDecimal checks the typed grammar while rewriting it into C notation
 * for from_chars. ParseInteger adds a single leading plus to what from_chars takes. FormatGeneral
 * takes to_chars' 15-digit scientific form apart into digits and an exponent and lays them out in
 * fixed or E notation.
 */
#include "model/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace vantrel {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator) {
    text = TrimBlanks(text);
    // Rewrite into the C notation that from_chars reads, checking the grammar on the way.
    std::string c;
    size_t i = 0;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        // A plus sign is dropped because from_chars refuses it.
        if (text[i] == '-') c += '-';
        ++i;
    }
    int mantissaDigits = 0;
    while (i < text.size() && IsDigit(text[i])) c += text[i++], ++mantissaDigits;
    // An empty separator admits no fractional part, and a separator of several characters is
    // matched whole. With ",", "1,5" becomes "1.5", while "1.5" stops at "." and is refused below.
    if (!decimalSeparator.empty() && text.substr(i).starts_with(decimalSeparator)) {
        i += decimalSeparator.size();
        c += '.';
        while (i < text.size() && IsDigit(text[i])) c += text[i++], ++mantissaDigits;
    }
    // Digits on either side of the separator count, so ",5" gives 0.5 and "5," gives 5, but "-" or
    // "," alone give nothing.
    if (mantissaDigits == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        c += 'e';
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) c += text[i++];
        int exponentDigits = 0;
        while (i < text.size() && IsDigit(text[i])) c += text[i++], ++exponentDigits;
        // "1e" and "1e+" are refused.
        if (exponentDigits == 0) return std::nullopt;
    }
    if (i != text.size()) return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(c.data(), c.data() + c.size(), value);
    // "1e400" is out of range and gives nothing.
    if (error != std::errc() || end != c.data() + c.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    // from_chars takes a minus sign but no plus sign; one plus sign is allowed here, and no
    // second sign may follow it ("+-5", "++5").
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && (text.front() == '+' || text.front() == '-')) return std::nullopt;
    }
    // A lone "+" is refused here.
    if (text.empty()) return std::nullopt;
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string FormatGeneral(double value, std::string_view decimalSeparator) {
    if (!std::isfinite(value)) return std::isnan(value) ? "NAN" : (value > 0 ? "INF" : "-INF");
    // Negative zero also compares equal and prints as "0".
    if (value == 0) return "0";
    // 15 significant digits, d.dddddddddddddde±x; to_chars ignores the C locale, which a
    // window toolkit may have set to the user's.
    char buffer[40];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    std::string_view s(buffer, result.ptr - buffer);
    const bool negative = s.front() == '-';
    if (negative) s.remove_prefix(1);
    const size_t e = s.find('e');
    std::string digits;
    // For 1234.5 the text "1.23450000000000e+03" gives the digits "123450000000000" and the
    // exponent 3, and trimming leaves "12345".
    for (char ch : s.substr(0, e)) {
        if (IsDigit(ch)) digits += ch;
    }
    const int exponent = std::atoi(std::string(s.substr(e + 1)).c_str());
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string out = negative ? "-" : "";
    // For example 0.000001 has exponent -6 and gives "1E-6", and 1.5e20 gives "1.5E20".
    if (exponent < -5 || exponent >= 15) {
        out += digits[0];
        if (digits.size() > 1) out.append(decimalSeparator).append(digits, 1);
        out += 'E' + std::to_string(exponent);
    } else if (exponent < 0) {
        out += '0';
        out.append(decimalSeparator);
        // For 0.00123 (exponent -3, digits "123") this writes "0", the separator, "00" and then
        // "123".
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        const size_t integerDigits = static_cast<size_t>(exponent) + 1;
        // With 1500 (digits "15", exponent 3) the missing places are zeros, giving "1500". With
        // 1234.5 the first 4 digits come before the separator, giving "1234" and "5".
        if (digits.size() <= integerDigits) {
            out += digits;
            out.append(integerDigits - digits.size(), '0');
        } else {
            out.append(digits, 0, integerDigits);
            out.append(decimalSeparator);
            out.append(digits, integerDigits);
        }
    }
    return out;
}

}  // namespace vantrel
