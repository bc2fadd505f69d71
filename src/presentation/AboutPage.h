#pragma once

#include <string>
#include <string_view>

#include "localization/TrStrings.h"

namespace vantrel {

// The window caption and the title of every message page: the current TrStrApplicationName.
std::string ApplicationTitle(const TrStrings& strings);

// The program's version ("0.1.0"), empty when the build carries none.
std::string ApplicationVersion();

// The body of the About page: title and version in bold, then the credit, home-page, e-mail and
// rights lines, each centred. The four lines are translatable HTML fragments, inserted as they
// are. An empty version leaves the title followed by its separating space.
std::string AboutPageBody(const TrStrings& strings, std::string_view version);

}  // namespace vantrel
