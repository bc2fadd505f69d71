#include "localization/Translation.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/AsciiText.h"
#include "base/Xml.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

// Tables write "\n" where a message breaks its line; the messages break with CR LF.
std::string ExpandLineBreaks(std::string_view value) {
    std::string out;
    out.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] == '\\' && i + 1 < value.size() && value[i + 1] == 'n') {
            out += "\r\n";
            ++i;
        } else {
            out += value[i];
        }
    }
    return out;
}

// The value of the first attribute called `name` in any letter case.
std::optional<std::string_view> AttributeIgnoringCase(const XmlElementStart& element,
                                                      std::string_view name) {
    for (const auto& [attribute, value] : element.attributes) {
        if (EqualsIgnoringAsciiCase(attribute, name)) return value;
    }
    return std::nullopt;
}

// The elements from the root down to the texts: Translation, MainForm, Variables, Item, each a
// child of the one before; names match in any letter case.
constexpr std::string_view kItemPath[] = {"Translation", "MainForm", "Variables", "Item"};
constexpr int kItemDepth = 4;

bool IsLetterCode(std::string_view code) {
    return !code.empty() &&
           std::all_of(code.begin(), code.end(), [](char c) { return IsAsciiLetter(c); });
}

}  // namespace

bool ApplyStringsTable(std::string_view tableBytes, TrStrings& strings) {
    // The table is read without building its tree. `onPath` counts the open elements, from the
    // root down, that follow kItemPath: an element starting at depth d closed every open one at
    // d and below.
    std::vector<std::pair<std::string, std::string>> items;
    int onPath = 0;
    const bool read = ReadOwnXmlElements(tableBytes, [&](const XmlElementStart& element) {
        onPath = std::min(onPath, element.depth - 1);
        if (onPath != element.depth - 1 || element.depth > kItemDepth ||
            !EqualsIgnoringAsciiCase(element.name, kItemPath[element.depth - 1])) {
            return;
        }
        onPath = element.depth;
        if (element.depth != kItemDepth) return;
        const auto name = AttributeIgnoringCase(element, "Name");
        const auto value = AttributeIgnoringCase(element, "Value");
        if (name && value) items.emplace_back(*name, *value);
    });
    if (!read) return false;

    // Work on a copy so that the caller's texts change only once every item went in.
    TrStrings updated = strings;
    for (const auto& [name, value] : items) {
        if (std::string* variable = updated.Find(name)) *variable = ExpandLineBreaks(value);
    }
    strings = std::move(updated);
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
    constexpr std::string_view kStringsTable = "STRINGS_XML";
    constexpr std::string_view kFallbackLanguage = "EN";
    std::string code = ToUpperAscii(languageCode);
    std::optional<std::string_view> table = FindTranslationTable(code, kStringsTable);
    if (!table) {
        code = std::string(kFallbackLanguage);
        table = FindTranslationTable(code, kStringsTable);
    }
    if (table) ApplyStringsTable(*table, strings);
    return code;
}

}  // namespace vantrel
