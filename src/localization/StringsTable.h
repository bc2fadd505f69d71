#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One assignment of a strings table: the variable, as its TrStrings::VariableIndex, and the
// value to give it.
struct StringsTableItem {
    std::size_t variable = 0;
    std::string value;
};

// Reads a strings table: Translation/MainForm/Variables/Item with the attributes Name and
// Value. Element names and variable names match without regard to letter case; every
// backslash-n in a value becomes CR LF; names of no variable are skipped. The document is
// decoded by the encoding its declaration names. Gives the assignments in table order (a later
// one of the same variable wins), or nullopt for a document that cannot be parsed or that
// carries a DOCTYPE.
std::optional<std::vector<StringsTableItem>> ReadStringsTable(std::string_view tableBytes);

}  // namespace vantrel
