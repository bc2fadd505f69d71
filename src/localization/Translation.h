#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localization/TrStrings.h"

namespace vantrel {

// Assigns the string variables from a strings table: Translation/MainForm/Variables/Item with
// the attributes Name and Value. Element names and variable names match without regard to
// letter case; every backslash-n in a value becomes CR LF; names of no variable are skipped.
// The document is decoded by the encoding its declaration names. A document that cannot be
// parsed, or that carries a DOCTYPE, changes nothing and gives false; any other document
// gives true, even when it matched nothing.
bool ApplyStringsTable(std::string_view tableBytes, TrStrings& strings);

// The embedded table `tableName` (e.g. "STRINGS_XML") of a language, looked up as the code in
// upper case, "_" and the table name; the code may be in any letter case.
std::optional<std::string_view> FindTranslationTable(std::string_view languageCode,
                                                     std::string_view tableName);

// Applies the strings table of a language and answers the language code now in effect, in
// upper case. A code without a strings table falls back to English ("EN"). A table that exists
// but cannot be parsed leaves the texts as they were; its language is still the one answered,
// since it also selects the stylesheets.
std::string ApplyLanguageStrings(std::string_view languageCode, TrStrings& strings);

}  // namespace vantrel
