#include "localization/WindowTranslation.h"

#include <charconv>

#include "localization/TranslationXml.h"

namespace vantrel {
namespace {

struct XmlCharFree {
    void operator()(xmlChar* text) const { xmlFree(text); }
};

std::string_view NameOf(const xmlChar* name) {
    return reinterpret_cast<const char*>(name);
}

std::string AttributeText(const xmlNode* element, const xmlAttr* attr) {
    std::unique_ptr<xmlChar, XmlCharFree> text(
        xmlNodeListGetString(element->doc, attr->children, 1));
    return text ? std::string(reinterpret_cast<const char*>(text.get())) : std::string();
}

std::optional<std::string> Attribute(const xmlNode* element, std::string_view name) {
    for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next) {
        if (SameName(NameOf(attr->name), name)) return AttributeText(element, attr);
    }
    return std::nullopt;
}

std::optional<int> ParseIndex(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

// "Items" holds "Item" elements with Index and Value; a malformed item is skipped.
void ReadItems(const xmlNode* items, ComponentTranslation& component) {
    for (const xmlNode* item = items->children; item != nullptr; item = item->next) {
        if (item->type != XML_ELEMENT_NODE || !SameName(NameOf(item->name), "Item")) continue;
        const std::optional<std::string> index = Attribute(item, "Index");
        std::optional<std::string> value = Attribute(item, "Value");
        const std::optional<int> position = index ? ParseIndex(*index) : std::nullopt;
        if (!position || !value) continue;
        component.items.push_back({*position, std::move(*value)});
    }
}

ComponentTranslation ReadComponent(const xmlNode* element) {
    ComponentTranslation component;
    component.name = std::string(NameOf(element->name));
    for (const xmlAttr* attr = element->properties; attr != nullptr; attr = attr->next) {
        component.properties.push_back(
            {std::string(NameOf(attr->name)), ExpandFirstLineBreak(AttributeText(element, attr))});
    }
    for (const xmlNode* child = element->children; child != nullptr; child = child->next) {
        if (child->type != XML_ELEMENT_NODE) continue;
        if (SameName(NameOf(child->name), "Items")) {
            ReadItems(child, component);
        } else {
            component.children.push_back(ReadComponent(child));
        }
    }
    return component;
}

}  // namespace

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

std::string ExpandFirstLineBreak(std::string value) {
    const std::size_t at = value.find("\\n");
    if (at != std::string::npos) value.replace(at, 2, "\r\n");
    return value;
}

const std::string* ComponentTranslation::FindProperty(std::string_view propertyName) const {
    for (const Property& property : properties) {
        if (SameName(property.name, propertyName)) return &property.value;
    }
    return nullptr;
}

std::optional<std::vector<ComponentTranslation>> ParseWindowTranslation(std::string_view bytes) {
    const XmlDocPtr doc = ParseTranslationXml(bytes);
    if (!doc) return std::nullopt;
    std::vector<ComponentTranslation> windows;
    const xmlNode* root = xmlDocGetRootElement(doc.get());
    if (root == nullptr || !SameName(NameOf(root->name), "Translation")) return windows;
    for (const xmlNode* child = root->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) windows.push_back(ReadComponent(child));
    }
    return windows;
}

}  // namespace vantrel
