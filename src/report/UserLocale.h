#pragma once

#include "documents/DocumentFormat.h"
#include "model/TimeUtils.h"

namespace vantrel {

// The decimal separator, date separator and short date pattern of the user's locale
// (LC_NUMERIC and LC_TIME of the environment), without changing the process's C locale.
DocumentFormatSettings UserDisplaySettings();

// Converts a strftime date format ("%d.%m.%Y") into a date pattern and its separator.
DocumentFormatSettings DateSettingsFromStrftime(const char* format, DocumentFormatSettings base);

// Today's date in local time.
Date LocalToday();

}  // namespace vantrel
