#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vantrel {

// An assignment of a strings table that was read when the program was built: the variable, as
// its TrStrings::VariableIndex, and where its value lies in the table's text.
struct CompiledStringsItem {
    std::uint16_t variable;
    std::uint32_t offset;
    std::uint32_t size;
};

// The values lie in one text per table rather than behind a pointer each, so that the tables
// need no relocation when the program starts.
struct CompiledStrings {
    std::span<const CompiledStringsItem> items;  // in table order
    std::string_view text;

    std::string_view Value(const CompiledStringsItem& item) const {
        return text.substr(item.offset, item.size);
    }
};

// The strings table of a language (its upper-case code) as it was read when the program was
// built; nullopt for a language that has none.
std::optional<CompiledStrings> CompiledStringsTable(std::string_view languageCode);

}  // namespace vantrel
