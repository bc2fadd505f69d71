/*
 * Turns a window table into a tree of ComponentTranslation values. ParseWindowTranslation parses
 * the bytes with ParseOwnXml, checks that the root is named "Translation", and hands each element
 * child to ReadComponent. ReadComponent keeps every attribute as a property, sends an "Items"
 * child to ReadItems and recurses into every other element child. All element names are matched
 * through SameName, without regard to ASCII letter case.
 */
#include "localization/WindowTranslation.h"

#include <charconv>

#include "base/AsciiText.h"
#include "base/Xml.h"

namespace vantrel {
namespace {

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    // from_chars stops at the first non-digit, and the end check then refuses the text: "12a" and
    // "" give nothing, and "99999999999" fails with out of range.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars for int accepts a leading minus, so "-3" parses to -3 and is refused here.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "Items" holds "Item" elements with Index and Value; a malformed item is skipped.
void ReadItems(const xmlNode* items, ComponentTranslation& component) {
    for (const xmlNode* item = items->children; item != nullptr; item = item->next) {
        if (item->type != XML_ELEMENT_NODE || !SameName(XmlText(item->name), "Item")) continue;
        const std::optional<std::string> index = FindAttributeIgnoringCase(item, "Index");
        std::optional<std::string> value = FindAttributeIgnoringCase(item, "Value");
        const std::optional<int> position = index ? ParseIndex(*index) : std::nullopt;
        if (!position || !value) continue;
        // Items keep document order, and two items with the same index are both kept.
        component.items.push_back({*position, std::move(*value)});
    }
}

ComponentTranslation ReadComponent(const xmlNode* element) {
    ComponentTranslation component;
    component.name = std::string(XmlText(element->name));
    // Every attribute becomes a property, including ones no applier reads.
    for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next) {
        component.properties.push_back(
            {std::string(XmlText(attr->name)), ExpandFirstLineBreak(XmlAttributeValue(attr))});
    }
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        // An "Items" element only fills `items` and never becomes a child; several of them append
        // to the same list.
        if (SameName(XmlText(child->name), "Items")) {
            ReadItems(child, component);
        } else {
            // Recursion follows the document's nesting, one level per element.
            component.children.push_back(ReadComponent(child));
        }
    }
    return component;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    return EqualsIgnoringAsciiCase(a, b);
}

std::string ExpandFirstLineBreak(std::string value) {
    const std::size_t at = value.find("\\n");
    // Only the first occurrence changes, so "a\nb\nc" typed with backslashes becomes "a", CR LF,
    // "b\nc".
    if (at != std::string::npos) value.replace(at, 2, "\r\n");
    return value;
}

const std::string* ComponentTranslation::FindProperty(std::string_view propertyName) const {
    for (const Property& property : properties) {
        // Properties are searched in attribute order, so the first name that matches wins.
        if (SameName(property.name, propertyName)) return &property.value;
    }
    return nullptr;
}

std::optional<std::vector<ComponentTranslation>> ParseWindowTranslation(std::string_view bytes) {
    const XmlDocument doc = ParseOwnXml(bytes);
    if (!doc) return std::nullopt;
    std::vector<ComponentTranslation> windows;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    // The document did parse, so a foreign root gives an empty list rather than nothing.
    if (root == nullptr || !SameName(XmlText(root->name), "Translation")) return windows;
    for (const xmlNode* child = root->children; child != nullptr; child = child->next) {
        // Text and comment nodes between windows are skipped.
        if (child->type == XML_ELEMENT_NODE) windows.push_back(ReadComponent(child));
    }
    return windows;
}

}  // namespace vantrel
