#pragma once

#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"

namespace vantrel {

// The display settings of the user's regional formats, which the caller reads where they live
// (the window from the desktop, the report tool from its C locale) and hands in: the decimal
// separator and a short date pattern written with the letters d, dd, M, MM, yy, yyyy (as the
// desktop gives them; other letters and quotes are left out). The pattern becomes one of
// d/m/yyyy kind, its first non-letter character the date separator. An empty decimal separator,
// and a pattern without a separator, keep those of `defaults`.
DocumentFormatSettings DisplaySettingsFromRegionalFormats(std::string_view decimalSeparator,
                                                          std::string_view shortDatePattern,
                                                          DocumentFormatSettings defaults = {});

// A C library date format ("%d.%m.%Y") as the same kind of pattern ("dd.MM.yyyy"); conversions
// that have no place in a short date (weekday and month names and the like) are left out.
std::string ShortDatePatternFromStrftime(std::string_view format);

}  // namespace vantrel
