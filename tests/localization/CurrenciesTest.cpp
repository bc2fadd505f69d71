// The currency choice offered in every language.
#include <gtest/gtest.h>

#include "localization/Currencies.h"

namespace vantrel {
namespace {

// Reference list: the codes and their order are checked for every language, the names only for
// English.
const std::vector<Currency> kEnglish = {
    {"USD", "USD - US Dollar"},     {"EUR", "EUR - Euro"},        {"GBP", "GBP - Pound Sterling"},
    {"RUB", "RUB - Russian Ruble"}, {"CHF", "CHF - Swiss Franc"}, {"SEK", "SEK - Swedish Krona"},
    {"JPY", "JPY - Yen"},           {"UAH", "UAH - Hryvnia"},
};

class CurrencyListByLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(CurrencyListByLanguage, ListsTheEightCurrenciesInOrder) {
    const std::vector<Currency> list = CurrencyList(GetParam());
    // ASSERT on the size stops the test before the loop could index past kEnglish when the
    // returned list is longer.
    ASSERT_EQ(list.size(), kEnglish.size()) << "language " << GetParam();
    for (std::size_t i = 0; i < list.size(); ++i) {
        EXPECT_EQ(list[i].code, kEnglish[i].code) << "language " << GetParam() << ", entry " << i;
        // Each name starts with its code, a blank, a hyphen and a blank.
        EXPECT_TRUE(list[i].name.starts_with(list[i].code + " - ")) << list[i].name;
    }
}

// Upper and lower case codes, an unknown code and an empty code must all still yield the same
// eight codes in this order.
INSTANTIATE_TEST_SUITE_P(Languages, CurrencyListByLanguage,
                         ::testing::Values("EN", "en", "RU", "FR", "DE", "xx", ""));

// Only the lower-case English code is checked for names; the name texts for other languages are
// not fixed by these tests.
TEST(CurrencyList, EnglishNames) {
    const std::vector<Currency> list = CurrencyList("en");
    ASSERT_EQ(list.size(), kEnglish.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i].name, kEnglish[i].name);
}

}  // namespace
}  // namespace vantrel
