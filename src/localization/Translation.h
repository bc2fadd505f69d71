#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "localization/TrStrings.h"

namespace vantrel {

// Assigns the string variables from a strings table, read as ReadStringsTable reads it. A
// document that cannot be parsed, or that carries a DOCTYPE, changes nothing and gives false;
// any other document gives true, even when it matched nothing.
bool ApplyStringsTable(std::string_view tableBytes, TrStrings& strings);

// The embedded table `tableName` (e.g. "STRINGS_XML") of a language, looked up as the code in
// upper case, "_" and the table name; the code may be in any letter case.
std::optional<std::string_view> FindTranslationTable(std::string_view languageCode,
                                                     std::string_view tableName);

// Applies the strings table of a language and answers the language code now in effect, in
// upper case. A code without a strings table falls back to English ("EN"). The shipped tables
// were read by ReadStringsTable when the program was built (a table it refuses stops the
// build), so this parses nothing.
std::string ApplyLanguageStrings(std::string_view languageCode, TrStrings& strings);

}  // namespace vantrel
