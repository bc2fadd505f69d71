/*
 * Checks the English translation of the commission-fee dialog: the embedded table is found by
 * language code and parsed into a tree of ComponentTranslation nodes, and the fixture keeps the
 * single window and the CommFrame found under GroupBox1. Child searches one level of children by
 * name, Items collects list entries while requiring their indexes to run 0, 1, 2 without gaps, and
 * Caption turns a missing node or property into a marker text, so a failed lookup shows up in the
 * comparison instead of as a null dereference.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "localization/Translation.h"
#include "localization/WindowTranslation.h"

namespace vantrel::testing {
namespace {

// Compares with ==, so letter case must match; returns the first match or null.
const ComponentTranslation* Child(const ComponentTranslation& parent, std::string_view name) {
    for (const auto& child : parent.children)
        if (child.name == name) return &child;
    return nullptr;
}

std::vector<std::string> Items(const ComponentTranslation& element) {
    std::vector<std::string> values;
    for (const auto& item : element.items) {
        // Each item must carry an index equal to its position, e.g. the third item must have index
        // 2; a mismatch is reported but the value is still collected.
        EXPECT_EQ(item.index, static_cast<int>(values.size())) << element.name;
        values.push_back(item.value);
    }
    return values;
}

std::string Caption(const ComponentTranslation* element) {
    if (!element) return "<missing>";
    const std::string* caption = element->FindProperty("Caption");
    return caption ? *caption : "<no caption>";
}

class EnglishCommissionTableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto bytes = FindTranslationTable("EN", "COMMISSION_EDIT_FORM_XML");
        ASSERT_TRUE(bytes);
        // The English table must declare windows-1252 rather than the Cyrillic code page of the
        // built-in texts.
        EXPECT_NE(bytes->find("encoding=\"windows-1252\""), std::string_view::npos);
        const auto windows = ParseWindowTranslation(*bytes);
        ASSERT_TRUE(windows);
        ASSERT_EQ(windows->size(), 1u);
        // Each ASSERT in SetUp stops the fixture before its tests can use an empty form or frame.
        form = windows->front();
        ASSERT_EQ(form.name, "CommEditForm");
        const ComponentTranslation* groupBox = Child(form, "GroupBox1");
        ASSERT_TRUE(groupBox);
        // The group box carries its own name as a Name property, which must equal its element
        // name.
        ASSERT_TRUE(groupBox->FindProperty("Name"));
        EXPECT_EQ(*groupBox->FindProperty("Name"), "GroupBox1");
        const ComponentTranslation* commFrame = Child(*groupBox, "CommFrame");
        ASSERT_TRUE(commFrame);
        frame = *commFrame;
    }

    ComponentTranslation form;
    ComponentTranslation frame;
};

TEST_F(EnglishCommissionTableTest, CaptionsOfTheDialogAndItsButtons) {
    EXPECT_EQ(Caption(&form), "Commission fees");
    const std::pair<const char*, const char*> buttons[] = {
        {"btOk", "OK"},          {"btCancel", "Cancel"}, {"btAdd", "&Add"},
        {"btDelete", "&Delete"}, {"btUp", "Move &Up"},   {"btDown", "Move Do&wn"}};
    for (const auto& [name, caption] : buttons) EXPECT_EQ(Caption(Child(form, name)), caption);
}

TEST_F(EnglishCommissionTableTest, FrameCaptionsAndLists) {
    EXPECT_EQ(Caption(Child(frame, "lbName")), "T&ype of fee:");
    EXPECT_EQ(Caption(Child(frame, "lbPaymentPeriod")), "&Frequency of payment of fee:");
    EXPECT_EQ(Caption(Child(frame, "lbPaymentBind")), "The te&rm of payment of fee:");
    EXPECT_EQ(Caption(Child(frame, "ckShortLastPeriod")),
              "Take into account the a&ctual number of months in the last period");
    EXPECT_EQ(Caption(Child(frame, "ckAddToCreditSize")),
              "&Include the first payment in the amount of the loan");
    EXPECT_EQ(Caption(Child(frame, "rbAbsValue")), "the a&bsolute size of the fee:");
    EXPECT_EQ(Caption(Child(frame, "rbRelValue")), "the re&lative size of the fee:");
    EXPECT_EQ(Caption(Child(frame, "lbRelBaseValue")), "Base &value:");
    EXPECT_EQ(Caption(Child(frame, "lbRelValue")), "the si&ze of the fee (%):");

    ASSERT_TRUE(Child(frame, "cbPaymentPeriod"));
    EXPECT_EQ(Items(*Child(frame, "cbPaymentPeriod")),
              (std::vector<std::string>{"flat payment", "monthly", "quarterly", "six months",
                                        "annually"}));
    ASSERT_TRUE(Child(frame, "cbPaymentBind"));
    EXPECT_EQ(Items(*Child(frame, "cbPaymentBind")),
              (std::vector<std::string>{"prior to the period", "before the end of the period"}));
    ASSERT_TRUE(Child(frame, "cbRelBaseValue"));
    EXPECT_EQ(Items(*Child(frame, "cbRelBaseValue")),
              (std::vector<std::string>{"amount of loan", "balance of principal",
                                        "current loan payment", "purchase price"}));
    ASSERT_TRUE(Child(frame, "cbName"));
    const auto names = Items(*Child(frame, "cbName"));
    // Twelve fee names: index 7 and the two ends are checked, the rest are only counted.
    ASSERT_EQ(names.size(), 12u);
    EXPECT_EQ(names.front(), "Fee for application review");
    EXPECT_EQ(names[7], "Fee for transfer of funds for repayment of the loan");
    EXPECT_EQ(names.back(), "Auto Insurance");
}

TEST_F(EnglishCommissionTableTest, MoneyControlsAreListedWithoutAttributes) {
    // Their texts come from the string variables and the currency, not from the table.
    for (const char* name :
         {"lbAbsValue", "edAbsValue", "udAbsValue", "edRelValue", "udRelValue", "lbRelMinValue",
          "edRelMinValue", "udRelMinValue", "lbRelMaxValue", "edRelMaxValue", "udRelMaxValue"}) {
        const ComponentTranslation* element = Child(frame, name);
        ASSERT_TRUE(element) << name;
        // Both lists must be empty, not merely lack a Caption.
        EXPECT_TRUE(element->properties.empty()) << name;
        EXPECT_TRUE(element->items.empty()) << name;
    }
}

}  // namespace
}  // namespace vantrel::testing
