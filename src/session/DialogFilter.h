#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentFormat.h"

namespace vantrel {

// Turns a file-dialog filter of the translation tables, description and patterns alternating
// between bars ("Loan files (*.crd)|*.crd|All files (*.*)|*.*"), into name filters of the form
// "Description (*.a *.b)". Patterns separated by ";" become blank-separated; "*.*" becomes "*"
// so that files without an extension are offered too. A trailing description without
// patterns is dropped.
std::vector<std::string> NameFiltersFromDialogFilter(std::string_view filter);

// The display settings for a decimal separator and a short date pattern written with the
// letters d, dd, M, MM, yy, yyyy (as the desktop's locale gives them): the pattern becomes one
// of d/m/yyyy kind, its first non-letter character the date separator. A pattern without a
// separator keeps the default ones.
DocumentFormatSettings DisplaySettingsFromLocale(std::string_view decimalSeparator,
                                                 std::string_view shortDatePattern);

}  // namespace vantrel
