// The registry of reports: every name a report goes by, and what each row can build.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "PageTestSupport.h"
#include "documents/ReportRegistry.h"
#include "resources/Resources.h"

namespace vantrel::testing {
namespace {

// The names the views, the menus, the golden files and the tool's users know, spelled out.
struct NamedReport {
    Report report;
    // An empty name in any of the three string fields means the report has none of that kind.
    std::string_view toolName;
    std::string_view viewStylesheet;
    std::string_view printStylesheet;
    // Whether the report is a table report, the kind with a table builder.
    bool table;
};

// One entry per report, checked against ReportRows. Variants prints with its view stylesheet, and
// the whole report has only a print stylesheet and no tool name.
constexpr NamedReport kNamedReports[] = {
    {Report::Result, "result", "RESULT_XSL", "PRINT_RESULT_XSL", false},
    {Report::FeeSummary, "commission", "COMMISSION_XSL", "", false},
    {Report::Schedule, "schedule", "PAY_SHEDULE_XSL", "PRINT_PAY_SHEDULE_XSL", true},
    {Report::FeePayments, "fees", "PAY_COMMISSION_XSL", "PRINT_PAY_COMMISSION_XSL", true},
    {Report::Variants, "variants", "VARIANT_SET_XSL", "VARIANT_SET_XSL", true},
    {Report::EarlyRepayment, "early", "EARLY_REPAYMENT_XSL", "PRINT_EARLY_REPAYMENT_XSL", true},
    {Report::Charts, "chart", "", "", true},
    {Report::WholeReport, "", "", "PRINT_XSL", false},
    {Report::LoanConditions, "conditions", "", "", false},
    {Report::About, "about", "", "", false},
    {Report::Compare, "compare", "COMPARE_XSL", "", true},
    {Report::FeeRates, "fee-rates", "FEE_RATES_XSL", "", true},
};

class ReportRegistryRow : public ::testing::TestWithParam<NamedReport> {};

TEST_P(ReportRegistryRow, KeepsItsNamesAndBuildersFitThem) {
    const NamedReport& named = GetParam();
    const ReportRow& row = RowOf(named.report);
    EXPECT_EQ(row.report, named.report);
    EXPECT_EQ(row.toolName, named.toolName);
    EXPECT_EQ(row.viewStylesheet, named.viewStylesheet);
    EXPECT_EQ(row.printStylesheet, named.printStylesheet);
    EXPECT_EQ(IsTableReport(named.report), named.table);
    // buildTable is set for exactly the table reports, no more and no fewer.
    EXPECT_EQ(row.buildTable != nullptr, named.table);
    // A view stylesheet renders a document; a report printed or exported from a menu proposes
    // a file name.
    if (!row.viewStylesheet.empty()) {
        EXPECT_NE(row.buildDocument, nullptr);
    }
    if (!row.printStylesheet.empty()) {
        EXPECT_NE(row.exportFileName, nullptr);
    }
    if (!named.toolName.empty()) {
        // The reverse lookups must lead back to the same report; empty names are skipped since
        // several rows share them.
        EXPECT_EQ(ReportOfToolName(named.toolName), named.report);
    }
    if (!named.printStylesheet.empty()) {
        EXPECT_EQ(ReportOfPrintStylesheet(named.printStylesheet), named.report);
    }
}

TEST_P(ReportRegistryRow, StylesheetsAreEmbeddedForEveryLanguage) {
    const ReportRow& row = RowOf(GetParam().report);
    for (const std::string_view name : {row.viewStylesheet, row.printStylesheet}) {
        if (name.empty()) continue;
        for (const char* language : {"EN", "FR", "DE", "RU"}) {
            // Resources are looked up as the upper-case language, an underscore and the stylesheet
            // name, e.g. EN_RESULT_XSL.
            const std::string resource = std::string(language) + "_" + std::string(name);
            EXPECT_TRUE(FindResource(resource).has_value()) << resource;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Reports, ReportRegistryRow, ::testing::ValuesIn(kNamedReports),
                         [](const ::testing::TestParamInfo<NamedReport>& tested) {
                             // Names read as the report's number and its tool name, or "print" for
                             // the row without one; the fee-rates row, for instance, ends in
                             // _fee_rates once the hyphen is replaced.
                             std::string name =
                                 std::to_string(static_cast<int>(tested.param.report)) + "_" +
                                 std::string(tested.param.toolName.empty() ? "print"
                                                                           : tested.param.toolName);
                             // Test names take letters, digits and underscores only.
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

TEST(ReportRegistry, HasOneRowPerReportInOrder) {
    // Equal counts and each row's report equal to its index mean the rows follow the enum's order
    // with no gap or repeat.
    ASSERT_EQ(ReportRows().size(), std::size(kNamedReports));
    for (size_t i = 0; i < ReportRows().size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(ReportRows()[i].report), i);
    }
}

TEST(ReportRegistry, ToolNamesAndPrintStylesheetsAreUnique) {
    std::set<std::string_view> toolNames;
    std::set<std::string_view> printStylesheets;
    for (const ReportRow& row : ReportRows()) {
        // Empty names are skipped: many rows share the empty name, which stands for none.
        if (!row.toolName.empty()) {
            // insert answers false in second for a name already seen, flagging a repeat.
            EXPECT_TRUE(toolNames.insert(row.toolName).second) << row.toolName;
        }
        if (!row.printStylesheet.empty()) {
            EXPECT_TRUE(printStylesheets.insert(row.printStylesheet).second) << row.printStylesheet;
        }
    }
    // Neither the empty name nor "print", used only in test names, finds a report; nor does an
    // unknown name or a view stylesheet's name given as a print stylesheet.
    EXPECT_EQ(ReportOfToolName(""), std::nullopt);
    EXPECT_EQ(ReportOfToolName("print"), std::nullopt);
    EXPECT_EQ(ReportOfPrintStylesheet("CHARTS"), std::nullopt);
    EXPECT_EQ(ReportOfPrintStylesheet("RESULT_XSL"), std::nullopt);
}

// Each document built through the registry names the view stylesheet of its row, and each
// print document the print stylesheet.
TEST(ReportRegistry, DocumentsNameTheirRowsStylesheets) {
    // A German session that holds one fee of 100 and an extra repayment of 1000 from 2009-06-15
    // when the documents below are built.
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.ApplyLanguage("de");
    TCommission fee;
    fee.Name = "Review";
    fee.AbsValue = 100;
    session.SetCommissions({fee});
    session.Recalculate();
    ExtraRepayment extra;
    extra.from = MakeDate(2009, 6, 15);
    extra.amount = 1000;
    session.extraRepayments().Set({extra});
    ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();
    // The stylesheet reference as it appears in a German document, e.g.
    // href="/RT_HTML/DE_RESULT_XSL".
    const auto href = [](std::string_view stylesheet) {
        return "href=\"/RT_HTML/DE_" + std::string(stylesheet) + "\"";
    };
    for (const ReportRow& row : ReportRows()) {
        // Traces the report's number so a failing row can be told apart.
        SCOPED_TRACE(static_cast<int>(row.report));
        if (!row.viewStylesheet.empty()) {
            EXPECT_NE(session.Document(row.report).find(href(row.viewStylesheet)),
                      std::string::npos);
        }
        if (!row.printStylesheet.empty()) {
            EXPECT_NE(session.PrintDocument(row.report).find(href(row.printStylesheet)),
                      std::string::npos);
        }
    }
}

}  // namespace
}  // namespace vantrel::testing
