#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

// One entry of the currency choice: the three-letter code and the name the list shows,
// written as code, " - " and the currency's name ("USD - US Dollar").
struct Currency {
    std::string code;
    std::string name;
};

// The currencies offered with the English names, built in: no translation table is read. Its
// order is the one order of the currencies: every language's table, the window's lists and the
// report tool's help follow it.
const std::vector<Currency>& BuiltInCurrencyList();

// The same list with the names of a language. The language code may be in any letter case;
// languages without names of their own get the English names.
std::vector<Currency> CurrencyList(std::string_view languageCode);

}  // namespace vantrel
