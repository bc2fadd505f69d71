#include "localization/Currencies.h"

namespace vantrel {

std::vector<Currency> CurrencyList(std::string_view /*languageCode*/) {
    // Every language shows the same codes in the same order; only English names exist so far.
    return {
        {"USD", "USD - US Dollar"},
        {"EUR", "EUR - Euro"},
        {"GBP", "GBP - Pound Sterling"},
        {"RUB", "RUB - Russian Ruble"},
        {"CHF", "CHF - Swiss Franc"},
        {"SEK", "SEK - Swedish Krona"},
        {"JPY", "JPY - Yen"},
        {"UAH", "UAH - Hryvnia"},
    };
}

}  // namespace vantrel
