/*
 * Builds the currency choice: a fixed list of codes with English names and, for a language, a copy
 * whose names come from the list entries of the component cbCurrencyName in that language's
 * MAIN_FORM_XML table. A missing table, one that does not parse, or one without that component
 * leaves every English name in place.
 */
#include "localization/Currencies.h"

#include "localization/Translation.h"
#include "localization/WindowTranslation.h"

namespace vantrel {

const std::vector<Currency>& BuiltInCurrencyList() {
    static const std::vector<Currency> list = {
        {"USD", "USD - US Dollar"},
        {"EUR", "EUR - Euro"},
        {"GBP", "GBP - Pound Sterling"},
        {"RUB", "RUB - Russian Ruble"},
        {"CHF", "CHF - Swiss Franc"},
        {"SEK", "SEK - Swedish Krona"},
        {"JPY", "JPY - Yen"},
        {"UAH", "UAH - Hryvnia"},
    };
    return list;
}

namespace {

// Searches depth first, testing each component before its children, and returns the first SameName
// match, or null.
const ComponentTranslation* FindComponent(const std::vector<ComponentTranslation>& components,
                                          std::string_view name) {
    for (const ComponentTranslation& component : components) {
        if (SameName(component.name, name)) return &component;
        if (const ComponentTranslation* inner = FindComponent(component.children, name)) {
            return inner;
        }
    }
    return nullptr;
}

}  // namespace

std::vector<Currency> CurrencyList(std::string_view languageCode) {
    // The names come from the list entries of the language's main-window table; the codes and
    // their order are the same in every language.
    std::vector<Currency> list = BuiltInCurrencyList();
    const auto table = FindTranslationTable(languageCode, "MAIN_FORM_XML");
    if (!table) return list;
    const auto windows = ParseWindowTranslation(*table);
    if (!windows) return list;
    const ComponentTranslation* names = FindComponent(*windows, "cbCurrencyName");
    if (!names) return list;
    for (const ComponentTranslation::ListItem& item : names->items) {
        // An entry renames a slot only if its index lies inside the list and its text starts with
        // that slot's code: index 2 needs a value starting "GBP". Any other entry is skipped.
        if (item.index >= 0 && item.index < static_cast<int>(list.size()) &&
            item.value.starts_with(list[item.index].code)) {
            list[item.index].name = item.value;
        }
    }
    return list;
}

}  // namespace vantrel
