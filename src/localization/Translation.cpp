#include "localization/Translation.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "base/AsciiText.h"
#include "base/Xml.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

// Element and attribute names of the tables match in any letter case.
bool NameIs(const xmlChar* name, std::string_view expected) {
    return EqualsIgnoringAsciiCase(XmlText(name), expected);
}

// Calls `visit` for every child element of `parent` called `name` (any letter case).
template <typename Visit>
void ForEachChild(const xmlNode* parent, std::string_view name, Visit visit) {
    for (const xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE && NameIs(child->name, name)) visit(child);
    }
}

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

void ApplyItem(const xmlNode* item, TrStrings& strings) {
    const std::optional<std::string> name = FindAttributeIgnoringCase(item, "Name");
    const std::optional<std::string> value = FindAttributeIgnoringCase(item, "Value");
    if (!name || !value) return;
    if (std::string* variable = strings.Find(*name)) *variable = ExpandLineBreaks(*value);
}

bool IsLetterCode(std::string_view code) {
    return !code.empty() &&
           std::all_of(code.begin(), code.end(), [](char c) { return IsAsciiLetter(c); });
}

}  // namespace

bool ApplyStringsTable(std::string_view tableBytes, TrStrings& strings) {
    const XmlDocument doc = ParseOwnXml(tableBytes);
    if (!doc) return false;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr || !NameIs(root->name, "Translation")) return true;

    // Work on a copy so that the caller's texts change only once the whole table went through.
    TrStrings updated = strings;
    ForEachChild(root, "MainForm", [&](const xmlNode* form) {
        ForEachChild(form, "Variables", [&](const xmlNode* variables) {
            ForEachChild(variables, "Item", [&](const xmlNode* item) { ApplyItem(item, updated); });
        });
    });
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
