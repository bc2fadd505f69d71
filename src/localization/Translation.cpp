#include "localization/Translation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/AsciiText.h"
#include "localization/CompiledStrings.h"
#include "localization/StringsTable.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

bool IsLetterCode(std::string_view code) {
    return !code.empty() &&
           std::all_of(code.begin(), code.end(), [](char c) { return IsAsciiLetter(c); });
}

}  // namespace

bool ApplyStringsTable(std::string_view tableBytes, TrStrings& strings) {
    const std::optional<std::vector<StringsTableItem>> items = ReadStringsTable(tableBytes);
    if (!items) return false;
    for (const StringsTableItem& item : *items) strings.Variable(item.variable) = item.value;
    return true;
}

std::optional<std::string_view> FindTranslationTable(std::string_view languageCode,
                                                     std::string_view tableName) {
    // Only a plain letter code can name a language; anything else must not reach other
    // resources through the composed name.
    if (!IsLetterCode(languageCode)) return std::nullopt;
    return FindResource(ToUpperAscii(languageCode) + "_" + std::string(tableName));
}

std::string ApplyLanguageStrings(std::string_view languageCode, TrStrings& strings) {
    // The shipped strings tables were read when the program was built: choosing a language
    // parses nothing.
    constexpr std::string_view kFallbackLanguage = "EN";
    std::string code = ToUpperAscii(languageCode);
    std::optional<CompiledStrings> table = CompiledStringsTable(code);
    if (!table) {
        code = std::string(kFallbackLanguage);
        table = CompiledStringsTable(code);
    }
    if (table) {
        for (const CompiledStringsItem& item : table->items) {
            strings.Variable(item.variable) = table->Value(item);
        }
    }
    return code;
}

}  // namespace vantrel
