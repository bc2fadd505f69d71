/*
 * Tests the functions that turn a calculated loan into XML documents. The fixture fills loan
 * inputs and fees, then runs DeriveLoanAmounts and Calculate to get a CalculationState. Each
 * builder takes that state with a DocumentContext and DocumentFormatSettings and returns
 * windows-1252 text with CR LF line ends, a stylesheet instruction and a credit root. Which child
 * parts the root holds depends on the document kind. The output is parsed with libxml2 to prove it
 * is well-formed and that fee names survive the code page. Further tests check schedule grouping,
 * variant steps, appended charts, the file conventions and HasFeePayments.
 */
#include <gtest/gtest.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "documents/LoanDocument.h"
#include "engine/Calculation.h"
#include "engine/LoanAmounts.h"
#include "engine/Variants.h"

namespace vantrel {
namespace {

using document_test::CountOf;
using document_test::EnglishStrings;
using document_test::SplitLines;

// A 12-month annuity with a fee paid at the start, a financed fee, a monthly fee with a name in
// another script and markup characters, and a quarterly fee charged at the period ends.
class DocumentBuildersTest : public testing::Test {
  protected:
    // DeriveLoanAmounts runs on the state before Calculate. Calculate returns a new state, which
    // replaces the fixture's copy.
    void SetUp() override {
        LoanInputs& loan = state.inputs;
        loan.BaseValue = 125000;
        loan.EnteredRelativeNumber = 0.2;
        loan.MaturityOfLoan = 12;
        loan.LoanInterestRate = 0.12;
        loan.CreditDate = MakeDate(2009, 1, 15);
        // The third name holds Cyrillic letters that windows-1252 lacks, plus & and <, so both
        // reference conversion and escaping are exercised by
        // FeeNamesSurviveTheWindows1252Document.
        state.commissions = {
            TCommission{.Name = "Application", .AbsValue = 100},
            TCommission{.Name = "Arrangement", .AddToCreditSize = true, .AbsValue = 1000},
            TCommission{.Name = "Страховка & <жизни>",
                        .PaymentPeriod = 1,
                        .ValueType = 1,
                        .RelBaseValue = 1,
                        .RelValue = 0.1,
                        .RelMinValue = 10},
            TCommission{.Name = "Account", .PaymentPeriod = 2, .PaymentBind = 1, .AbsValue = 15}};
        DeriveLoanAmounts(state);
        state = Calculate(state);
    }

    TrStrings strings = EnglishStrings();
    // The language code "EN" becomes the prefix of the stylesheet file name in the href.
    DocumentContext context{strings, "EN", "USD", "USD - US Dollar"};
    // Display conventions: dot decimals, slash date separator, day-first dates.
    // LoanConditionsFileUsesTheFileConventions replaces them to show the file ignores them.
    DocumentFormatSettings display{".", "/", "dd/mm/yyyy"};
    CalculationState state;
};

using XmlDocument = std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)>;

// Returns a null pointer when the text is not well-formed, which tests assert against. The deleter
// frees the tree.
XmlDocument Parse(const std::string& bytes) {
    return XmlDocument(xmlReadMemory(bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr,
                                     XML_PARSE_NONET),
                       &xmlFreeDoc);
}

// Collects only element children, skipping the text nodes that the CR LF line ends leave between
// parts.
std::vector<std::string> ChildElementNames(xmlNode* parent) {
    std::vector<std::string> names;
    for (xmlNode* child = parent->children; child != nullptr; child = child->next) {
        if (child->type == XML_ELEMENT_NODE) {
            names.emplace_back(reinterpret_cast<const char*>(child->name));
        }
    }
    return names;
}

// build wraps each builder in one signature so differing builders can share the parameterized
// test. stylesheet is the file name after "EN_" in the href. pieces are the expected child element
// names, in order.
struct BuilderCase {
    const char* name;
    std::function<std::string(const CalculationState&, const DocumentContext&,
                              const DocumentFormatSettings&)>
        build;
    const char* stylesheet;
    std::vector<std::string> pieces;
};

std::ostream& operator<<(std::ostream& out, const BuilderCase& c) {
    return out << c.name;
}

class DocumentKindTest : public DocumentBuildersTest,
                         public testing::WithParamInterface<BuilderCase> {};

// The four lines checked are the declaration, the stylesheet instruction, the opening root and the
// closing root.
TEST_P(DocumentKindTest, FrameAndPiecesInOrder) {
    const BuilderCase& c = GetParam();
    const std::string document = c.build(state, context, display);
    const std::vector<std::string> lines = SplitLines(document);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0], R"(<?xml version="1.0" encoding="windows-1252"?>)");
    EXPECT_EQ(lines[1], std::string(R"(<?xml-stylesheet type="text/xsl" href="/RT_HTML/EN_)") +
                            c.stylesheet + R"("?>)");
    EXPECT_EQ(lines[2], "<credit>");
    EXPECT_EQ(lines.back(), "</credit>");
    EXPECT_TRUE(document.ends_with("</credit>\r\n"));
    // Equal counts of "\n" and "\r\n" mean no line ends in a bare LF.
    EXPECT_EQ(CountOf(document, "\n"), CountOf(document, "\r\n")) << "every line ends with CR LF";
    const XmlDocument doc = Parse(document);
    ASSERT_NE(doc, nullptr) << "not well-formed:\n" << document;
    xmlNode* root = xmlDocGetRootElement(doc.get());
    EXPECT_STREQ(reinterpret_cast<const char*>(root->name), "credit");
    EXPECT_EQ(ChildElementNames(root), c.pieces);
}

// Schedule is grouped by 3, and Variants use a step of 2. The print document takes its stylesheet
// name as an argument and carries all four parts.
INSTANTIATE_TEST_SUITE_P(
    Kinds, DocumentKindTest,
    testing::Values(
        BuilderCase{"Result",
                    [](const CalculationState& s, const DocumentContext& c,
                       const DocumentFormatSettings& d) { return BuildResultDocument(s, c, d); },
                    "RESULT_XSL",
                    {"out_params"}},
        BuilderCase{
            "FeeSummary",
            [](const CalculationState& s, const DocumentContext& c,
               const DocumentFormatSettings& d) { return BuildCommissionDocument(s, c, d); },
            "COMMISSION_XSL",
            {"commissions"}},
        BuilderCase{
            "Schedule",
            [](const CalculationState& s, const DocumentContext& c,
               const DocumentFormatSettings& d) { return BuildScheduleDocument(s, c, d, 3); },
            "PAY_SHEDULE_XSL",
            {"pay_schedule"}},
        BuilderCase{
            "FeePayments",
            [](const CalculationState& s, const DocumentContext& c,
               const DocumentFormatSettings& d) { return BuildFeePaymentsDocument(s, c, d); },
            "PAY_COMMISSION_XSL",
            {"commissions", "pay_schedule"}},
        BuilderCase{"Variants",
                    [](const CalculationState& s, const DocumentContext& c,
                       const DocumentFormatSettings& d) {
                        return BuildVariantsDocument(s, c, d, ComputeVariantSet(s, 2));
                    },
                    "VARIANT_SET_XSL",
                    {"variant_set"}},
        BuilderCase{"PrintSchedule",
                    [](const CalculationState& s, const DocumentContext& c,
                       const DocumentFormatSettings& d) {
                        return BuildPrintDocument(s, c, d, "PRINT_PAY_SHEDULE_XSL", 3,
                                                  ComputeVariantSet(s, 1));
                    },
                    "PRINT_PAY_SHEDULE_XSL",
                    {"out_params", "commissions", "pay_schedule", "variant_set"}},
        BuilderCase{
            "LoanConditionsFile",
            [](const CalculationState& s, const DocumentContext& c,
               const DocumentFormatSettings& d) { return BuildLoanConditionsDocument(s, c, d); },
            "PRINT_RESULT_XSL",
            {"out_params", "commissions"}}),
    [](const testing::TestParamInfo<BuilderCase>& tested) { return tested.param.name; });

// With 12 months, grouping by 3 gives 12 / 3 = 4 totals, and grouping 0 gives none. The fee
// payments document has no grouping argument and has no totals.
TEST_F(DocumentBuildersTest, ScheduleDocumentIsGroupedFeePaymentsDocumentNever) {
    EXPECT_EQ(CountOf(BuildScheduleDocument(state, context, display, 3), "int_total="), 4u);
    EXPECT_EQ(CountOf(BuildScheduleDocument(state, context, display, 0), "int_total="), 0u);
    EXPECT_EQ(CountOf(BuildFeePaymentsDocument(state, context, display), "int_total="), 0u);
}

// Grouping by 6 gives two totals. Variant step 3 lists maturities 3 and 12 but not 4. The last two
// checks show that building variants left the fixture's 12-month loan and its 13-row schedule as
// they were.
TEST_F(DocumentBuildersTest, PrintDocumentUsesTheGroupingAndVariantStep) {
    const std::string text =
        BuildPrintDocument(state, context, display, "PRINT_XSL", 6, ComputeVariantSet(state, 3));
    EXPECT_EQ(CountOf(text, "int_total="), 2u);
    EXPECT_NE(text.find(R"(<variant maturity_of_loan="3" )"), std::string::npos);
    EXPECT_EQ(text.find(R"(<variant maturity_of_loan="4" )"), std::string::npos);
    EXPECT_NE(text.find(R"(<variant maturity_of_loan="12" )"), std::string::npos);
    EXPECT_EQ(state.inputs.MaturityOfLoan, 12);
    EXPECT_EQ(state.schedule.size(), 13u);
}

// The charts of the whole report go in as its last part, in the document's character set.
TEST_F(DocumentBuildersTest, PrintDocumentCarriesTheChartsLastWhenGiven) {
    // Building once without charts gives the reference text that the version with charts must
    // extend.
    const LoanVariants variants = ComputeVariantSet(state, 1);
    const std::string without =
        BuildPrintDocument(state, context, display, "PRINT_XSL", 0, variants);
    EXPECT_EQ(without.find("<charts>"), std::string::npos);
    const std::string with =
        BuildPrintDocument(state, context, display, "PRINT_XSL", 0, variants, nullptr,
                           "<svg><text>Zins \u2013 \u20AC</text></svg>");
    // The en dash and euro sign of the UTF-8 chart text arrive as single windows-1252 bytes, not
    // as references.
    const std::string part = "<charts><svg><text>Zins \x96 \x80</text></svg></charts>\r\n";
    // Everything before them is the document without them.
    const std::string end = "</credit>\r\n";
    ASSERT_TRUE(without.ends_with(end));
    // The whole difference is the charts part, inserted just before the closing root line.
    EXPECT_EQ(with, without.substr(0, without.size() - end.size()) + part + end);
    EXPECT_NE(Parse(with), nullptr);
}

TEST_F(DocumentBuildersTest, FeeNamesSurviveTheWindows1252Document) {
    // The parser reads the windows-1252 bytes back into UTF-8. The Cyrillic name arriving intact
    // shows it was written as references, with & and < escaped.
    const XmlDocument doc = Parse(BuildCommissionDocument(state, context, display));
    ASSERT_NE(doc, nullptr);
    xmlNode* commissions = xmlDocGetRootElement(doc.get())->children;
    while (commissions->type != XML_ELEMENT_NODE) commissions = commissions->next;
    std::vector<std::string> names;
    for (xmlNode* fee = commissions->children; fee != nullptr; fee = fee->next) {
        if (fee->type != XML_ELEMENT_NODE) continue;
        xmlChar* name = xmlGetProp(fee, BAD_CAST "Name");
        names.emplace_back(reinterpret_cast<const char*>(name));
        xmlFree(name);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Application", "Arrangement", "Страховка & <жизни>",
                                               "Account"}));
}

TEST_F(DocumentBuildersTest, LoanConditionsFileUsesTheFileConventions) {
    // Display asks for a dash separator and month-first dates. The expected file text still uses
    // comma decimals padded to ten characters and a day-first date with dots.
    display = {".", "-", "mm/dd/yyyy"};
    const std::string text = BuildLoanConditionsDocument(state, context, display);
    EXPECT_NE(text.find(R"(value=" 125000,00")"), std::string::npos);
    EXPECT_NE(text.find(R"(value="15.1.2009")"), std::string::npos);
    EXPECT_EQ(text.find("pay_schedule"), std::string::npos);
}

TEST_F(DocumentBuildersTest, HasFeePaymentsWhenChargedOrFinanced) {
    EXPECT_TRUE(HasFeePayments(state));

    // A copy with no fees is recomputed in the same order as the fixture before being asked.
    CalculationState noFees = state;
    noFees.commissions.clear();
    DeriveLoanAmounts(noFees);
    noFees = Calculate(noFees);
    EXPECT_FALSE(HasFeePayments(noFees));

    // A financed single fee is charged on no row, but it is still a fee payment.
    CalculationState financedOnly = noFees;
    financedOnly.commissions = {
        TCommission{.Name = "Arrangement", .AddToCreditSize = true, .AbsValue = 1000}};
    DeriveLoanAmounts(financedOnly);
    financedOnly = Calculate(financedOnly);
    EXPECT_TRUE(HasFeePayments(financedOnly));
}

}  // namespace
}  // namespace vantrel
