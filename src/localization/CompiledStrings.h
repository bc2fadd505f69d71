#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantrel {

// An assignment of a strings table that was read when the program was built: the variable, as
// its TrStrings::VariableIndex, and its value.
struct CompiledStringsItem {
    std::uint16_t variable;
    std::string_view value;
};

// The strings table of a language (its upper-case code) as it was read when the program was
// built, in table order; nullopt for a language that has none.
std::optional<std::span<const CompiledStringsItem>> CompiledStringsTable(
    std::string_view languageCode);

}  // namespace vantrel
