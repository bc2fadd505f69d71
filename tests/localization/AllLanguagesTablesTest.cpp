// Every shipped language's tables against the English ones: the strings table assigns exactly
// the registered variables in its own code page, and the window tables have the same shape as
// English (components, properties, list entries), with only the own language's menu item checked.
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <set>
#include <string>
#include <vector>

#include "StringsTestSupport.h"
#include "localization/Translation.h"
#include "localization/WindowTranslation.h"
#include "resources/Resources.h"

namespace vantrel {
namespace {

// codePage must match both the strings table's XML encoding declaration and its TrStrXmlEncoding
// variable.
struct Language {
    const char* code;
    const char* codePage;
    const char* menuItem;  // the language's entry in the language menu
};

void PrintTo(const Language& language, std::ostream* os) {
    *os << language.code;
}

// English is listed too, so its own tables pass the same checks. menuItem names the one pmLanguage
// entry that this language's table must mark as checked.
const Language kLanguages[] = {
    {"EN", "windows-1252", "pmiLangEnglish"},
    {"FR", "windows-1252", "pmiLangFrench"},
    {"DE", "windows-1252", "pmiLangGerman"},
    {"RU", "windows-1251", "pmiLangRussian"},
};

class AllLanguagesTables : public ::testing::TestWithParam<Language> {
  protected:
    // The table's bytes; the test is skipped while a language has not got this table yet.
    std::string_view TableOrSkip(const std::string& table) {
        // GTEST_SKIP would only return from this helper, so the miss is flagged in skipped_ and
        // the macro below skips from the test body.
        std::optional<std::string_view> bytes = FindTranslationTable(GetParam().code, table);
        if (!bytes) {
            skipped_ = true;
            return {};
        }
        return *bytes;
    }
    bool skipped_ = false;
};

// ASSERT_FALSE catches a table that is found but empty.
#define TABLE_OR_SKIP(var, table)                                                           \
    std::string_view var = TableOrSkip(table);                                              \
    if (skipped_) GTEST_SKIP() << "no " << GetParam().code << "_" << table << " table yet"; \
    ASSERT_FALSE(var.empty())

// Item names of a strings table (Translation/MainForm/Variables/Item) and the declared
// encoding, read with a plain parse.
struct StringsTableShape {
    std::vector<std::string> names;
    std::string encoding;
};

// The three levels below the root are walked without checking element names. An item without Name
// is recorded as "<no Name>", so it fails the known-variable check. A document that fails to parse
// yields no names and no encoding.
StringsTableShape ReadStringsTable(std::string_view bytes) {
    StringsTableShape shape;
    xmlDoc* doc = xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                XML_PARSE_NONET);
    if (doc == nullptr) return shape;
    if (doc->encoding) shape.encoding = reinterpret_cast<const char*>(doc->encoding);
    // Whitespace text nodes have no children, so the outer two loops pass over them. Only the item
    // level needs the type check.
    for (xmlNode* form = xmlDocGetRootElement(doc)->children; form; form = form->next) {
        for (xmlNode* variables = form->children; variables; variables = variables->next) {
            for (xmlNode* item = variables->children; item; item = item->next) {
                if (item->type != XML_ELEMENT_NODE) continue;
                xmlChar* name = xmlGetProp(item, reinterpret_cast<const xmlChar*>("Name"));
                shape.names.emplace_back(name ? reinterpret_cast<const char*>(name) : "<no Name>");
                xmlFree(name);
            }
        }
    }
    xmlFreeDoc(doc);
    return shape;
}

TEST_P(AllLanguagesTables, StringsTableAssignsExactlyTheRegisteredVariables) {
    TABLE_OR_SKIP(table, "STRINGS_XML");
    TrStrings strings;
    // Any value still equal to this afterwards marks a variable that the table did not assign.
    const std::string sentinel = "\x01 not assigned";
// TrStringList.h lists every registered variable as X(name), so each one starts as the sentinel.
#define X(name) strings.name = sentinel;
#include "localization/TrStringList.h"
#undef X
    ASSERT_TRUE(ApplyStringsTable(table, strings));
    for (const auto& [name, value] : testing::AllValues(strings)) {
        EXPECT_NE(value, sentinel) << name << " is not assigned";
    }
    std::set<std::string> seen;
    // Each name must be a known variable and appear once. Together with the sentinel check, the
    // table assigns exactly the registered set.
    for (const std::string& name : ReadStringsTable(table).names) {
        EXPECT_NE(strings.Find(name), nullptr) << "unknown variable: " << name;
        EXPECT_TRUE(seen.insert(name).second) << "assigned twice: " << name;
    }
}

TEST_P(AllLanguagesTables, EncodingVariableMatchesTheCodePage) {
    TABLE_OR_SKIP(table, "STRINGS_XML");
    TrStrings strings;
    ASSERT_TRUE(ApplyStringsTable(table, strings));
    EXPECT_EQ(strings.TrStrXmlEncoding, GetParam().codePage);
    EXPECT_EQ(ReadStringsTable(table).encoding, GetParam().codePage);
}

// Every component path, property name and list index of a window table, as text.
void CollectShape(const ComponentTranslation& element, const std::string& parent,
                  std::set<std::string>& shape) {
    // Paths use "/" between components, "@" before a property and "#" before a list index.
    // Property values are left out, so translated text may differ while the shape still matches.
    const std::string path = parent + "/" + element.name;
    shape.insert(path);
    for (const auto& property : element.properties) shape.insert(path + "@" + property.name);
    for (const auto& item : element.items) shape.insert(path + "#" + std::to_string(item.index));
    for (const auto& child : element.children) CollectShape(child, path, shape);
}

std::set<std::string> Shape(std::string_view bytes) {
    std::set<std::string> shape;
    std::optional<std::vector<ComponentTranslation>> windows = ParseWindowTranslation(bytes);
    if (!windows) return shape;
    for (const auto& window : *windows) CollectShape(window, "", shape);
    return shape;
}

TEST_P(AllLanguagesTables, WindowTablesHaveTheEnglishShape) {
    for (const char* name : {"MAIN_FORM_XML", "COMMISSION_EDIT_FORM_XML"}) {
        SCOPED_TRACE(name);
        TABLE_OR_SKIP(table, name);
        ASSERT_TRUE(ParseWindowTranslation(table).has_value());
        const std::set<std::string> english = Shape(*FindTranslationTable("EN", name));
        ASSERT_FALSE(english.empty());
        EXPECT_EQ(Shape(table), english);
        // The raw bytes must declare the language's code page in the encoding attribute.
        EXPECT_TRUE(table.find(std::string("encoding=\"") + GetParam().codePage + "\"") !=
                    std::string_view::npos);
    }
}

const ComponentTranslation* FindChild(const std::vector<ComponentTranslation>& list,
                                      std::string_view name) {
    // Returns the first element whose name matches, or nullptr when none does.
    for (const auto& element : list) {
        if (SameName(element.name, name)) return &element;
    }
    return nullptr;
}

TEST_P(AllLanguagesTables, OnlyTheOwnLanguageIsChecked) {
    TABLE_OR_SKIP(table, "MAIN_FORM_XML");
    std::optional<std::vector<ComponentTranslation>> windows = ParseWindowTranslation(table);
    ASSERT_TRUE(windows.has_value());
    const ComponentTranslation* form = FindChild(*windows, "MainForm");
    ASSERT_NE(form, nullptr);
    const ComponentTranslation* menu = FindChild(form->children, "pmLanguage");
    ASSERT_NE(menu, nullptr);
    // One menu entry for each of the four languages in kLanguages.
    ASSERT_EQ(menu->children.size(), 4u);
    for (const auto& item : menu->children) {
        const std::string* checked = item.FindProperty("Checked");
        ASSERT_NE(checked, nullptr) << item.name;
        // Checked must be "True" on the own language's item and "False" on every other item.
        EXPECT_EQ(*checked, SameName(item.name, GetParam().menuItem) ? "True" : "False")
            << item.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, AllLanguagesTables, ::testing::ValuesIn(kLanguages),
                         [](const ::testing::TestParamInfo<Language>& tested) {
                             // The language code names each instantiated test.
                             return std::string(tested.param.code);
                         });

}  // namespace
}  // namespace vantrel
