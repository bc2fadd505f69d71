#pragma once

#include <cstddef>
#include <optional>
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

    // The variables by their position in the list of every variable, for tables that were
    // read before the program ran: the position of `name` (as Find compares it), and the
    // variable at a position below VariableCount().
    static std::optional<std::size_t> VariableIndex(std::string_view name);
    static std::size_t VariableCount();
    std::string& Variable(std::size_t index);
};

}  // namespace vantrel
