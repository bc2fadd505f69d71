#pragma once

#include "documents/DocumentFormat.h"
#include "model/TimeUtils.h"

namespace vantrel {

// The decimal separator, date separator and short date pattern of the user's locale
// (LC_NUMERIC and LC_TIME of the environment), without changing the process's C locale.
DocumentFormatSettings UserDisplaySettings();

// Today's date in local time.
Date LocalToday();

}  // namespace vantrel
