// The built-in (Russian) values that hold until the first strings table is applied.
#include <gtest/gtest.h>

#include "StringsTestSupport.h"

namespace vantrel {
namespace {

// AllValues walks every name in the TrStringList registry, so a variable added there without a
// built-in text fails here.
TEST(BuiltInStrings, EveryVariableHasAValue) {
    for (const auto& [name, value] : testing::AllValues(TrStrings())) {
        EXPECT_FALSE(value.empty()) << name << " has no built-in value";
    }
}

TEST(BuiltInStrings, DocumentsAreDeclaredWindows1251) {
    // Until a table is applied, the encoding variable keeps the Cyrillic code page name; the
    // English table replaces it with windows-1252.
    EXPECT_EQ(TrStrings().TrStrXmlEncoding, "windows-1251");
}

TEST(BuiltInStrings, KnownRussianTexts) {
    const TrStrings strings;
    EXPECT_EQ(strings.TrStrAttention, "Внимание");
    EXPECT_EQ(strings.TrStrLoadFileError, "Ошибка загрузки файла.");
    EXPECT_EQ(strings.TrStrNoCommission, "Комиссионные сборы отсутствуют.");
    EXPECT_EQ(strings.TrStrApplicationName, "Кредитный калькулятор Vantrel");
    EXPECT_EQ(strings.TrStrSaveFileError,
              "Ошибка сохранения файла. Сохранить указанные параметры кредита можно, \r\n"
              "если только для них может быть вычислен результат!");
    // "Итого c 01.2009 по 03.2009"
    EXPECT_EQ(strings.TrStrTotalFrom + "01.2009" + strings.TrStrTotalUpon + "03.2009",
              "Итого c 01.2009 по 03.2009");
}

TEST(BuiltInStrings, FindIgnoresLetterCase) {
    TrStrings strings;
    // Find compares names without regard to letter case and returns the address of the member
    // itself, so a caller can assign through it; an unregistered name gives null.
    EXPECT_EQ(strings.Find("trstrxmlencoding"), &strings.TrStrXmlEncoding);
    EXPECT_EQ(strings.Find("TrStrNoSuchThing"), nullptr);
}

}  // namespace
}  // namespace vantrel
