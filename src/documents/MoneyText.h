#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"

namespace vantrel {

// The money format of every document, split so that the writers can format without building a
// string per value and the tests can hold the fast path against the exact one.

// Room for any value the fast path accepts (below 1e11 in magnitude) with a separator of up to
// four UTF-8 bytes and the left padding.
inline constexpr size_t kMoneyTextCapacity = 32;

// Writes the money text of `value` into `out` and answers its length, or answers 0 when the value
// is too large, not finite or so close to a half cent that only the exact rule can decide it.
size_t FormatMoneyFast(double value, std::string_view decimalSeparator, char* out);

// The money text by the exact rule: the decimal expansion to 18 significant digits, cut after
// the second decimal and rounded up in magnitude when the next digit is 5 or more.
std::string FormatMoneyExact(double value, std::string_view decimalSeparator);

}  // namespace vantrel
