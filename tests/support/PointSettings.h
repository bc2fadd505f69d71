#pragma once

#include "documents/DocumentFormat.h"

namespace vantrel::testing {

// The display format the tests use: a point as decimal separator and "/" dates, day first.
inline DocumentFormatSettings PointSettings() {
    DocumentFormatSettings settings;
    settings.decimalSeparator = ".";
    settings.dateSeparator = "/";
    settings.shortDateFormat = "dd/mm/yyyy";
    return settings;
}

}  // namespace vantrel::testing
