#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// Every translatable message, caption and report label, read at the moment of use. Values are
// UTF-8. A default-constructed instance holds the built-in (Russian) values; applying a strings
// table overwrites them.
struct TrStrings {
    TrStrings();

#define X(name) std::string name;
#include "localization/TrStringList.h"
#undef X

    // The variable registered under `name` (compared without regard to letter case), or null.
    std::string* Find(std::string_view name);
    const std::string* Find(std::string_view name) const;
};

}  // namespace vantrel
