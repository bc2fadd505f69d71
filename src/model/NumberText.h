#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/AsciiText.h"

namespace vantrel {

// Reads a decimal number as typed: optional sign, digits with the given decimal separator,
// optional exponent, surrounding blanks allowed, no digit grouping. Anything else, an empty
// text and a value out of the double range give nothing.
std::optional<double> ParseDecimal(std::string_view text, std::string_view decimalSeparator);

// Reads a whole decimal number (optional sign, digits) that fits 32 bits; no blanks allowed.
std::optional<int32_t> ParseInteger(std::string_view text);

// The general number format: up to 15 significant digits, trailing zeros dropped, no grouping,
// the given decimal separator; scientific notation (1E-6, 1.5E20) only below 0.00001 or with
// more than 15 integer digits.
std::string FormatGeneral(double value, std::string_view decimalSeparator);

}  // namespace vantrel
