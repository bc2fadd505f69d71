#include "localization/StringsTable.h"

#include <algorithm>
#include <utility>

#include "base/AsciiText.h"
#include "base/Xml.h"
#include "localization/TrStrings.h"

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

}  // namespace

std::optional<std::vector<StringsTableItem>> ReadStringsTable(std::string_view tableBytes) {
    // The table is read without building its tree. `onPath` counts the open elements, from the
    // root down, that follow kItemPath: an element starting at depth d closed every open one at
    // d and below.
    std::vector<StringsTableItem> items;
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
        if (!name || !value) return;
        if (const std::optional<std::size_t> variable = TrStrings::VariableIndex(*name)) {
            items.push_back({*variable, ExpandLineBreaks(*value)});
        }
    });
    if (!read) return std::nullopt;
    return items;
}

}  // namespace vantrel
