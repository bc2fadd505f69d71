#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One element of a window table: a window or a component, with the properties its attributes
// set, the entries of its string list ("Items") and the components it owns.
struct ComponentTranslation {
    struct Property {
        std::string name;   // as written ("Caption", "Hint", "Filter", "Checked", "Name")
        std::string value;  // UTF-8; the first backslash-n already a CR LF
    };
    struct ListItem {
        int index = 0;  // 0-based; entries beyond the live list are ignored by the applier
        std::string value;
    };
    std::string name;  // element name as written; matched without regard to letter case
    std::vector<Property> properties;
    std::vector<ListItem> items;
    std::vector<ComponentTranslation> children;

    // The value of property `name` (any letter case), or null.
    const std::string* FindProperty(std::string_view propertyName) const;
};

// Parses a window table (MAIN_FORM_XML, COMMISSION_EDIT_FORM_XML): root "Translation", one
// element per window, component elements nested as the components are owned. The list of
// windows, or nothing when the document cannot be parsed (the caller then changes nothing).
// A root of another name gives an empty list.
std::optional<std::vector<ComponentTranslation>> ParseWindowTranslation(std::string_view bytes);

// Replaces the first backslash-n of a property value by CR LF; later ones stay as typed.
std::string ExpandFirstLineBreak(std::string value);

// ASCII comparison without regard to letter case, as component and property names match.
bool SameName(std::string_view a, std::string_view b);

}  // namespace vantrel
