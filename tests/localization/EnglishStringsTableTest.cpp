// The shipped English strings table: complete, well-formed and with the expected texts.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <set>
#include <string>
#include <vector>

#include "StringsTestSupport.h"
#include "localization/Translation.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

// Reports a failure but returns an empty view when the resource is missing, so each caller then
// fails on its own assertion instead of stopping here.
std::string_view EnglishTable() {
    std::optional<std::string_view> table = FindResource("EN_STRINGS_XML");
    if (!table) ADD_FAILURE() << "EN_STRINGS_XML is not embedded";
    return table.value_or(std::string_view());
}

// The Name attribute of every Item of the table, read with a plain parse.
std::vector<std::string> ItemNames(std::string_view table) {
    std::vector<std::string> names;
    // XML_PARSE_NONET keeps libxml2 from fetching anything over the network; the size is narrowed
    // to int because that is the type xmlReadMemory takes.
    xmlDoc* doc = xmlReadMemory(table.data(), static_cast<int>(table.size()), nullptr, nullptr,
                                XML_PARSE_NONET);
    if (doc == nullptr) return names;
    // Translation / MainForm / Variables / Item
    xmlNode* form = xmlDocGetRootElement(doc)->children;
    while (form != nullptr && form->type != XML_ELEMENT_NODE) form = form->next;
    // form is the first element child of the root, reached past whitespace text nodes; every
    // element under it is treated as a Variables list and every element inside those as an Item,
    // and no tag name is checked.
    for (xmlNode* variables = form ? form->children : nullptr; variables != nullptr;
         variables = variables->next) {
        if (variables->type != XML_ELEMENT_NODE) continue;
        for (xmlNode* item = variables->children; item != nullptr; item = item->next) {
            if (item->type != XML_ELEMENT_NODE) continue;
            xmlChar* name = xmlGetProp(item, reinterpret_cast<const xmlChar*>("Name"));
            // An item without Name is recorded as a marker, which then fails the unknown-variable
            // check.
            names.emplace_back(name ? reinterpret_cast<const char*>(name) : "<no Name>");
            // The string returned by xmlGetProp belongs to the caller and is released here.
            xmlFree(name);
        }
    }
    xmlFreeDoc(doc);
    return names;
}

TEST(EnglishStringsTable, AssignsEveryRegisteredVariable) {
    TrStrings strings;
    // A value no table would hold is first put into every registered variable, so a variable the
    // table skips keeps it instead of passing with its built-in text.
    const std::string sentinel = "\x01 not assigned";
#define X(name) strings.name = sentinel;
#include "localization/TrStringList.h"
#undef X
    ASSERT_TRUE(ApplyStringsTable(EnglishTable(), strings));
    for (const auto& [name, value] : testing::AllValues(strings)) {
        EXPECT_NE(value, sentinel) << name << " is not assigned by the English table";
    }
}

TEST(EnglishStringsTable, NamesOnlyRegisteredVariablesOnce) {
    std::vector<std::string> names = ItemNames(EnglishTable());
    ASSERT_FALSE(names.empty());
    TrStrings strings;
    std::set<std::string> seen;
    for (const std::string& name : names) {
        EXPECT_NE(strings.Find(name), nullptr) << "unknown variable in the table: " << name;
        EXPECT_TRUE(seen.insert(name).second) << "assigned twice: " << name;
    }
    // Together with the unknown-name and duplicate checks, equal counts mean the table names each
    // registered variable exactly once.
    EXPECT_EQ(seen.size(), testing::AllValues(strings).size());
}

TEST(EnglishStringsTable, IsDeclaredAsWindows1252) {
    // The whole prolog is required, not only the encoding name, so the declaration must be the
    // very first bytes.
    EXPECT_TRUE(EnglishTable().starts_with(
        "<?xml version=\"1.0\" encoding=\"windows-1252\" standalone=\"no\"?>"));
}

struct KnownText {
    const char* variable;
    const char* text;
};

// Lets gtest print a row by its variable name instead of its raw bytes.
void PrintTo(const KnownText& row, std::ostream* os) {
    *os << row.variable;
}

class EnglishKnownTexts : public ::testing::TestWithParam<KnownText> {};

TEST_P(EnglishKnownTexts, HoldsTheEnglishText) {
    TrStrings strings;
    ASSERT_TRUE(ApplyStringsTable(EnglishTable(), strings));
    const std::string* value = strings.Find(GetParam().variable);
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(*value, GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Variables, EnglishKnownTexts,
    ::testing::Values(
        KnownText{"TrStrXmlEncoding", "windows-1252"}, KnownText{"TrStrApplicationName", "Vantrel"},
        KnownText{"TrStrError1",
                  "<p><b>Down payment</b> must be less than <b> the Purchase price</b>. Decrease "
                  "the amount of down payment.</p>"},
        KnownText{"TrStrLoadFileError", "File open error."},
        KnownText{"TrStrAttention", "Attention"},
        KnownText{"TrStrBaseValueError", "Invalid value in \"Purchase price\"."},
        KnownText{"TrStrTotalFrom", "Total from "}, KnownText{"TrStrTotalUpon", " to "},
        KnownText{"TrStrMaturityOfLoanGod", "year"}, KnownText{"TrStrMaturityOfLoanMec", "months"},
        KnownText{"TrStrCommissionError8",
                  "Invalid value in minimum amount fee.\r\nThe value must be greater than or "
                  "equal to zero."},
        KnownText{"TrStrIEVersion2",
                  "For the program to execute correctly the version of Qt WebEngine should be "
                  "6.0 or above."},
        KnownText{"TrStrCreateNoMsWordError",
                  "Create LibreOffice document error. To create a document LibreOffice's writer "
                  "must be installed on your computer (Debian package libreoffice-writer)."},
        KnownText{"TrStrRecentFileMissing", "No longer found, and taken off the recent files:"},
        KnownText{
            "TrStrAboutEMail",
            "E-mail: <a href=\"mailto:vantrel@dunmere.example\">vantrel@dunmere.example</a>"}),
    [](const ::testing::TestParamInfo<KnownText>& tested) {
        // Test names come from the variable names, which are valid identifiers and unique in the
        // list.
        return std::string(tested.param.variable);
    });

TEST(EnglishStringsTable, ApplyingTwiceEqualsApplyingOnce) {
    TrStrings once;
    ASSERT_TRUE(ApplyStringsTable(EnglishTable(), once));
    // The second apply starts from the values the first one produced and must leave every one of
    // them as it was.
    TrStrings twice = once;
    ASSERT_TRUE(ApplyStringsTable(EnglishTable(), twice));
    EXPECT_EQ(testing::AllValues(twice), testing::AllValues(once));
}

}  // namespace
}  // namespace vantrel
