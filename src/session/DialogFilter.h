#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// Turns a file-dialog filter of the translation tables, description and patterns alternating
// between bars ("Loan files (*.crd)|*.crd|All files (*.*)|*.*"), into name filters of the form
// "Description (*.a *.b)". Patterns separated by ";" become blank-separated; "*.*" becomes "*"
// so that files without an extension are offered too. A trailing description without
// patterns is dropped.
std::vector<std::string> NameFiltersFromDialogFilter(std::string_view filter);

}  // namespace vantrel
