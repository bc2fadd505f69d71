// Choosing the strings table of a language, with English for languages that have none.
#include <gtest/gtest.h>

#include <string>

#include "StringsTestSupport.h"
#include "localization/Translation.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

// name labels the test, code is the input, and applied is the language code ApplyLanguageStrings
// must report having used.
struct LanguageCase {
    const char* name;
    const char* code;
    const char* applied;
};

void PrintTo(const LanguageCase& row, std::ostream* os) {
    *os << row.name << " (code \"" << row.code << "\")";
}

class LanguageStrings : public ::testing::TestWithParam<LanguageCase> {};

TEST_P(LanguageStrings, AppliesTheTableOrFallsBackToEnglish) {
    TrStrings strings;
    EXPECT_EQ(ApplyLanguageStrings(GetParam().code, strings), GetParam().applied);
    // Every case ends with English texts; these two values differ from the built-in ones, so they
    // show that a table was applied.
    EXPECT_EQ(strings.TrStrXmlEncoding, "windows-1252");
    EXPECT_EQ(strings.TrStrApplicationName, "Vantrel");
}

// Codes match in any case; an unknown, empty or non-letter code, or a whole resource name, falls
// back to English and is reported as EN.
INSTANTIATE_TEST_SUITE_P(
    Codes, LanguageStrings,
    ::testing::Values(LanguageCase{"EnglishUpper", "EN", "EN"},
                      LanguageCase{"EnglishLower", "en", "EN"},
                      LanguageCase{"EnglishMixed", "eN", "EN"},
                      LanguageCase{"UnknownLanguage", "xx", "EN"}, LanguageCase{"Empty", "", "EN"},
                      LanguageCase{"NotALetterCode", "e1", "EN"},
                      LanguageCase{"ResourceNameInCode", "EN_STRINGS_XML", "EN"}),
    [](const ::testing::TestParamInfo<LanguageCase>& tested) {
        return std::string(tested.param.name);
    });

TEST(LanguageStrings, FallbackGivesTheSameTextsAsEnglish) {
    TrStrings english;
    TrStrings fallback;
    // Return values are ignored and only the resulting texts are compared, so the fallback must
    // apply the complete English table.
    ApplyLanguageStrings("en", english);
    ApplyLanguageStrings("zz", fallback);
    EXPECT_EQ(testing::AllValues(fallback), testing::AllValues(english));
}

TEST(TranslationTableLookup, UsesTheUpperCaseCodeAndTableName) {
    std::optional<std::string_view> table = FindTranslationTable("en", "STRINGS_XML");
    ASSERT_TRUE(table.has_value());
    // Same data pointer: the lookup returns the embedded resource itself, found by the upper-case
    // code joined to the table name with an underscore.
    EXPECT_EQ(table->data(), FindResource("EN_STRINGS_XML")->data());
    EXPECT_FALSE(FindTranslationTable("xx", "STRINGS_XML").has_value());
    EXPECT_FALSE(FindTranslationTable("en", "NO_SUCH_XML").has_value());
}

}  // namespace
}  // namespace vantrel
