// The strings tables read when the program was built against the same tables read now, from
// the built-in texts and from every other language, since a table keeps what it does not set.
#include <gtest/gtest.h>

#include <string>

#include "StringsTestSupport.h"
#include "localization/Translation.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

const char* const kLanguages[] = {"", "EN", "FR", "DE", "RU"};  // "": the built-in texts

// The texts after the embedded table of `from` (if any) and then that of `to`, each read now.
TrStrings ReadNow(const std::string& from, const std::string& to) {
    TrStrings strings;
    for (const std::string& code : {from, to}) {
        if (code.empty()) continue;
        const std::optional<std::string_view> table = FindTranslationTable(code, "STRINGS_XML");
        EXPECT_TRUE(table.has_value()) << code;
        EXPECT_TRUE(table && ApplyStringsTable(*table, strings)) << code;
    }
    return strings;
}

TEST(CompiledStrings, GiveWhatReadingTheTablesGivesFromAnyLanguage) {
    for (const std::string from : kLanguages) {
        for (const std::string to : kLanguages) {
            if (to.empty()) continue;
            TrStrings compiled;
            if (!from.empty()) {
                EXPECT_EQ(ApplyLanguageStrings(from, compiled), from);
            }
            EXPECT_EQ(ApplyLanguageStrings(to, compiled), to);
            EXPECT_EQ(testing::AllValues(compiled), testing::AllValues(ReadNow(from, to)))
                << "from \"" << from << "\" to " << to;
        }
    }
}

}  // namespace
}  // namespace vantrel
