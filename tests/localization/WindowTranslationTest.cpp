/*
 * Tests ParseWindowTranslation, which turns a translation document into a list of windows, each a
 * ComponentTranslation holding properties, list items and nested children. The tests look names up
 * through SameName, which matches regardless of case. They check nesting, attribute decoding,
 * filtering of item indexes, line-break handling, and the rejection of unparsable or DOCTYPE
 * documents. Then they walk the shipped English main form table to check selected captions, hints,
 * check states and lists.
 */
#include <gtest/gtest.h>

#include <functional>

#include "localization/Translation.h"
#include "localization/WindowTranslation.h"

namespace vantrel {
namespace {

// Searches only the given level, matching names through SameName regardless of case; the first
// match wins.
const ComponentTranslation* Find(const std::vector<ComponentTranslation>& list,
                                 std::string_view name) {
    for (const ComponentTranslation& c : list) {
        if (SameName(c.name, name)) return &c;
    }
    return nullptr;
}

TEST(WindowTranslation, ReadsWindowsComponentsPropertiesAndItems) {
    const auto table = ParseWindowTranslation(R"(<?xml version="1.0" encoding="windows-1252"?>
<Translation>
  <CommEditForm Caption="Commission fees">
    <GroupBox1 Name="GroupBox1"><CommFrame><lbName Caption="Type of fee:"/></CommFrame></GroupBox1>
  </CommEditForm>
  <MainForm>
    <SBLOAD Caption="Open" Hint="caf&#233;"/>
    <cbCurrency><Items><Item Index="1" Value="EUR"/><Item Index="x" Value="bad"/>
      <Item Index="-1" Value="bad"/><ITEM index="8" value="past the end"/></Items></cbCurrency>
    <lbBaseValue/>
  </MainForm>
</Translation>)");
    ASSERT_TRUE(table.has_value());
    // Two windows, the dialog and MainForm, both direct children of the root.
    ASSERT_EQ(table->size(), 2u);
    const ComponentTranslation* dialog = Find(*table, "commeditform");
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(*dialog->FindProperty("caption"), "Commission fees");
    // children[0] is GroupBox1, and CommFrame is looked up inside it.
    const ComponentTranslation* frame = Find(dialog->children[0].children, "CommFrame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(*frame->children[0].FindProperty("Caption"), "Type of fee:");

    const ComponentTranslation* form = Find(*table, "MainForm");
    ASSERT_NE(form, nullptr);
    // The element written SBLOAD is found as sbLoad, so element names match in any letter case.
    const ComponentTranslation* load = Find(form->children, "sbLoad");
    ASSERT_NE(load, nullptr);
    EXPECT_EQ(*load->FindProperty("Hint"), "caf\xC3\xA9");  // windows-1252 decoded to UTF-8
    // Of the four items, the non-numeric and the negative index are dropped, an index beyond the
    // list is kept, and the lower-case ITEM with index and value attributes is read like the
    // others.
    const ComponentTranslation* currency = Find(form->children, "cbCurrency");
    ASSERT_NE(currency, nullptr);
    ASSERT_EQ(currency->items.size(), 2u);  // malformed indexes skipped
    EXPECT_EQ(currency->items[0].index, 1);
    EXPECT_EQ(currency->items[0].value, "EUR");
    EXPECT_EQ(currency->items[1].index, 8);  // kept; the applier ignores it
    // An element with no attributes is still listed, with empty property and item lists.
    const ComponentTranslation* label = Find(form->children, "lbBaseValue");
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->properties.empty());
}

// Only the first backslash-n becomes CR LF; the second stays as its two characters, unlike in
// strings tables.
TEST(WindowTranslation, OnlyTheFirstBackslashNBecomesALineBreak) {
    const auto table =
        ParseWindowTranslation(R"(<Translation><MainForm Caption="a\nb\nc"/></Translation>)");
    ASSERT_TRUE(table.has_value());
    EXPECT_EQ(*(*table)[0].FindProperty("Caption"), "a\r\nb\\nc");
}

// Empty input, mismatched tags and a DOCTYPE each give nullopt, while a well-formed document with
// another root gives an empty list rather than a failure.
TEST(WindowTranslation, UnparsableOrDoctypeTablesGiveNothing) {
    EXPECT_FALSE(ParseWindowTranslation("").has_value());
    EXPECT_FALSE(ParseWindowTranslation("<Translation><MainForm></Translation>").has_value());
    EXPECT_FALSE(ParseWindowTranslation(R"(<!DOCTYPE t [<!ENTITY e "x">]>
<Translation><MainForm Caption="&e;"/></Translation>)")
                     .has_value());
    const auto other = ParseWindowTranslation("<Other><MainForm Caption='x'/></Other>");
    ASSERT_TRUE(other.has_value());
    EXPECT_TRUE(other->empty());
}

TEST(EnglishMainFormTable, HoldsEveryElementWithItsEnglishText) {
    // The lower-case code also relies on FindTranslationTable using the upper-case form.
    const auto bytes = FindTranslationTable("en", "MAIN_FORM_XML");
    ASSERT_TRUE(bytes.has_value());
    const auto table = ParseWindowTranslation(*bytes);
    ASSERT_TRUE(table.has_value());
    const ComponentTranslation* form = Find(*table, "MainForm");
    ASSERT_NE(form, nullptr);
    // Each pair is an element name and its expected Caption, covering tabs, group boxes, labels,
    // buttons and menu items.
    const std::pair<const char*, const char*> captions[] = {
        {"tsMain", "Loan terms"},
        {"tsPayShedule", "Loan repayment schedule"},
        {"tsPayCommission", "Commission fees"},
        {"tsVariants", "Options"},
        {"tsAbout", "About"},
        {"gbParameters", "Parameters:"},
        {"gbResult", "Result:"},
        {"lbCurrencyName", "&Currency:"},
        {"lbLoanInterestRate", "Loan interest &rate(%):"},
        {"lbLoanDisbursementMode", "Loan pa&yment type:"},
        {"lbOpenDate", "Start &date of loan:"},
        {"lbSetCommission", "Commission fees:"},
        {"btSetCommission", "Se&t ..."},
        {"sbLoad", "&Open"},
        {"sbSaveCrd", "&Save"},
        {"sbSaveAsCrd", "Save &as ..."},
        {"sbPreview", "Pre&view"},
        {"sbPrint", "&Print"},
        {"sbExport", "E&xport"},
        {"sbLanguage", "&Language"},
        {"pmiGroupPeriod36", "36 months grouping"},
        {"pmiVariantSetPeriod6", "6 month period"},
        {"pmiPaySheduleSave", "Export..."},
        {"pmiLangGerman", "German"}};
    // Menu items sit inside their menus; look through every element.
    std::function<const ComponentTranslation*(const ComponentTranslation&, std::string_view)>
        deepFind = [&](const ComponentTranslation& parent,
                       std::string_view name) -> const ComponentTranslation* {
        for (const ComponentTranslation& child : parent.children) {
            if (SameName(child.name, name)) return &child;
            // Depth-first: a child is checked before its own subtree, and only then the next
            // sibling.
            if (const ComponentTranslation* found = deepFind(child, name)) return found;
        }
        return nullptr;
    };
    for (const auto& [name, caption] : captions) {
        const ComponentTranslation* element = deepFind(*form, name);
        // The two ASSERTs stop at the first missing element or Caption, so the dereference below
        // never meets null.
        ASSERT_NE(element, nullptr) << name;
        ASSERT_NE(element->FindProperty("Caption"), nullptr) << name;
        EXPECT_EQ(*element->FindProperty("Caption"), caption) << name;
    }
    // Checked holds the text True or False, and in the English table the English menu item is the
    // one marked True.
    EXPECT_EQ(*deepFind(*form, "pmiLangEnglish")->FindProperty("Checked"), "True");
    EXPECT_EQ(*deepFind(*form, "pmiLangRussian")->FindProperty("Checked"), "False");
    EXPECT_EQ(*deepFind(*form, "OpenDialog")->FindProperty("Filter"),
              "Vantrel files (*.vtl)|*.vtl|All files (*.*)|*.*");
    EXPECT_EQ(*deepFind(*form, "sbTimeX12")->FindProperty("Hint"),
              "Enter term of the loan in years");
    const ComponentTranslation* currency = deepFind(*form, "cbCurrencyName");
    // Eight currency entries, the same count CurrencyList gives; the first and last are checked.
    ASSERT_EQ(currency->items.size(), 8u);
    EXPECT_EQ(currency->items[0].value, "USD - US Dollar");
    EXPECT_EQ(currency->items[7].value, "UAH - Hryvnia");
    EXPECT_EQ(deepFind(*form, "cbLoanDisbursementMode")->items[3].value, "interest only");
}

}  // namespace
}  // namespace vantrel
