/*
 * Checks that LanguageForLocale reduces a locale string to de, en, fr or ru from its leading
 * two-letter code in either case, ignoring region and encoding suffixes, and gives en for anything
 * else.
 */
#include <gtest/gtest.h>

#include <utility>

#include "localization/InterfaceLanguage.h"

namespace vantrel {
namespace {

TEST(LanguageForLocale, PicksTheFourLanguagesElseEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"de_DE", "de"}, {"en_US.UTF-8", "en"}, {"fr", "fr"}, {"ru_RU", "ru"},
        {"RU", "ru"},    {"es_ES", "en"},       {"", "en"},   {"C", "en"},
        {"fr-CA", "fr"}, {"deu", "en"}};
    for (const auto& [locale, expected] : cases) {
        EXPECT_EQ(LanguageForLocale(locale), expected) << "locale '" << locale << "'";
    }
}

}  // namespace
}  // namespace vantrel
