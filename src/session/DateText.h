#pragma once

#include <optional>
#include <string_view>

#include "model/TimeUtils.h"

namespace vantrel {

// Reads a date typed in the user's short date format: `pattern` as FormatDate writes it (d, dd,
// m, mm, yyyy; "/" stands for `dateSeparator`). Day and month take one or two digits whatever
// the pattern says, the year four; blanks around the text are allowed. A text that does not
// follow the pattern or names no calendar day gives nothing.
std::optional<Date> ParseDateText(std::string_view text, std::string_view pattern,
                                  std::string_view dateSeparator);

}  // namespace vantrel
