/*
 * Keeps one table of reports and answers lookups from it by report, tool name and print
 * stylesheet. Each row holds the report's tool name, view and print stylesheets, export file name,
 * document and table builders, and what those builders need. RowOf indexes the array by the enum
 * value, so the rows must stay in the order of Report. Builders receive a ReportSources that the
 * caller fills according to the row's needs, and a builder whose source is missing throws
 * std::logic_error. Every print goes through one BuildPrintDocument call that differs only by
 * stylesheet.
 */
#include "documents/ReportRegistry.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <vector>

#include "documents/EarlyRepaymentDocument.h"
#include "documents/FeeRatesDocument.h"
#include "documents/ReportTables.h"

namespace vantrel {
namespace {

const EarlyRepaymentResult& EarlyOf(const ReportSources& s) {
    // A null pointer means the caller did not compute the extras that the row's needs ask for.
    // Throwing stops the build before the pointer is read.
    if (s.early == nullptr) throw std::logic_error("the comparison needs extra repayments");
    return *s.early;
}

const LoanVariants& VariantsOf(const ReportSources& s) {
    if (s.variants == nullptr) throw std::logic_error("the report needs the variant set");
    return *s.variants;
}

// The offers of a comparison, or the loan alone as the one offer.
std::vector<ComparedOffer> LoanAsOffer(const ReportSources& s) {
    // The loan is copied into the offer's optional. The failure and currency code stay empty, and
    // no fee contributions are attached.
    return {ComparedOffer{s.context.strings.TrStrCompareCurrentLoan, s.state, {}, {}}};
}

std::string BuildComparison(const ReportSources& s) {
    // Offers given besides the loan are compared as they are. With none, the loan is shown as the
    // single offer, and the charts fragment is passed either way.
    if (!s.offers.empty()) {
        return BuildOfferComparisonDocument(s.offers, s.context, s.display, s.charts);
    }
    return BuildOfferComparisonDocument(LoanAsOffer(s), s.context, s.display, s.charts);
}

ReportTable BuildComparisonTable(const ReportSources& s) {
    if (!s.offers.empty()) return BuildOfferComparisonTable(s.offers, s.context, s.display);
    return BuildOfferComparisonTable(LoanAsOffer(s), s.context, s.display);
}

// kLoan asks only for a calculated schedule. kFeesOnly and kNothing both leave the schedule out
// and are named apart for the rows that use them.
constexpr ReportNeeds kLoan{};
constexpr ReportNeeds kLoanNamingTheCurrency{.currencyName = true};
constexpr ReportNeeds kFeesOnly{.calculatedLoan = false};
constexpr ReportNeeds kNothing{.calculatedLoan = false};

// There are twelve rows, one per Report value and in the same order. An empty stylesheet or tool
// name, or a null builder or export name, means the report lacks that way of being shown. The
// charts table accepts a null early pointer, as its needs are IfCalculable.
const std::array kRows = {
    ReportRow{
        .report = Report::Result,
        .toolName = "result",
        .viewStylesheet = "RESULT_XSL",
        .printStylesheet = "PRINT_RESULT_XSL",
        .exportFileName = &TrStrings::TrStrSaveToFileTermsOfCredit,
        .buildDocument =
            [](const ReportSources& s) {
                return BuildResultDocument(s.state, s.context, s.display);
            },
        .buildTable = nullptr,
        .needs = kLoanNamingTheCurrency,
    },
    ReportRow{
        .report = Report::FeeSummary,
        .toolName = "commission",
        .viewStylesheet = "COMMISSION_XSL",
        .printStylesheet = {},  // its view prints the result's print
        .exportFileName = nullptr,
        .buildDocument =
            [](const ReportSources& s) {
                return BuildCommissionDocument(s.state, s.context, s.display);
            },
        .buildTable = nullptr,
        .needs = kFeesOnly,
    },
    ReportRow{
        .report = Report::Schedule,
        .toolName = "schedule",
        .viewStylesheet = "PAY_SHEDULE_XSL",
        .printStylesheet = "PRINT_PAY_SHEDULE_XSL",
        .exportFileName = &TrStrings::TrStrSaveToFileRepaymentSchedule,
        .buildDocument =
            [](const ReportSources& s) {
                // The page and the table get the same groupPeriod, so their group totals fall
                // after the same rows.
                return BuildScheduleDocument(s.state, s.context, s.display, s.groupPeriod);
            },
        .buildTable =
            [](const ReportSources& s) {
                return BuildScheduleTable(s.state, s.context, s.display, s.groupPeriod);
            },
        .needs = kLoan,
    },
    ReportRow{
        .report = Report::FeePayments,
        .toolName = "fees",
        .viewStylesheet = "PAY_COMMISSION_XSL",
        .printStylesheet = "PRINT_PAY_COMMISSION_XSL",
        .exportFileName = &TrStrings::TrStrSaveToFileCommission,
        .buildDocument =
            [](const ReportSources& s) {
                return BuildFeePaymentsDocument(s.state, s.context, s.display);
            },
        .buildTable =
            [](const ReportSources& s) { return BuildFeePaymentsTable(s.state, s.context); },
        .needs = kLoan,
    },
    ReportRow{
        .report = Report::Variants,
        .toolName = "variants",
        .viewStylesheet = "VARIANT_SET_XSL",
        .printStylesheet = "VARIANT_SET_XSL",  // the page prints as it is
        .exportFileName = &TrStrings::TrStrSaveToFileRepaymentVariants,
        .buildDocument =
            [](const ReportSources& s) {
                return BuildVariantsDocument(s.state, s.context, s.display, VariantsOf(s));
            },
        .buildTable =
            [](const ReportSources& s) {
                return BuildVariantsTable(s.state, s.context, VariantsOf(s));
            },
        .needs = {.variants = true},
    },
    ReportRow{
        .report = Report::EarlyRepayment,
        .toolName = "early",
        .viewStylesheet = "EARLY_REPAYMENT_XSL",
        .printStylesheet = "PRINT_EARLY_REPAYMENT_XSL",
        .exportFileName = &TrStrings::TrStrSaveToFileEarlyRepayment,
        .buildDocument =
            [](const ReportSources& s) {
                // EarlyOf is called by both the document and the table builder, since the
                // comparison needs the extras (ExtrasUse::Required).
                return BuildEarlyRepaymentDocument(s.state, EarlyOf(s), s.context, s.display);
            },
        .buildTable =
            [](const ReportSources& s) { return BuildEarlyRepaymentTable(EarlyOf(s), s.context); },
        .needs = {.extras = ExtrasUse::Required},
    },
    ReportRow{
        .report = Report::Charts,
        .toolName = "chart",
        .viewStylesheet = {},   // a page drawn without a stylesheet
        .printStylesheet = {},  // printed as its page
        .exportFileName = &TrStrings::TrStrSaveToFileCharts,
        .buildDocument = nullptr,
        .buildTable =
            [](const ReportSources& s) { return BuildChartDataTable(s.state, s.early, s.context); },
        .needs = {.extras = ExtrasUse::IfCalculable},
    },
    ReportRow{
        .report = Report::WholeReport,
        .toolName = {},  // print:PRINT_XSL
        .viewStylesheet = {},
        .printStylesheet = "PRINT_XSL",
        .exportFileName = &TrStrings::TrStrSaveToFileReport,
        .buildDocument = nullptr,
        .buildTable = nullptr,
        .needs = {},
        .printCarriesCharts = true,
    },
    ReportRow{
        .report = Report::LoanConditions,
        .toolName = "conditions",
        .viewStylesheet = {},
        .printStylesheet = {},
        .exportFileName = nullptr,
        .buildDocument =
            [](const ReportSources& s) {
                return BuildLoanConditionsDocument(s.state, s.context, s.display);
            },
        .buildTable = nullptr,
        .needs = kLoanNamingTheCurrency,
    },
    ReportRow{
        .report = Report::About,
        .toolName = "about",
        .viewStylesheet = {},
        .printStylesheet = {},
        .exportFileName = nullptr,
        .buildDocument = nullptr,
        .buildTable = nullptr,
        .needs = kNothing,
    },
    ReportRow{
        .report = Report::Compare,
        .toolName = "compare",
        .viewStylesheet = "COMPARE_XSL",
        .printStylesheet = {},  // printed as its page
        .exportFileName = &TrStrings::TrStrSaveToFileCompare,
        .buildDocument = BuildComparison,
        .buildTable = BuildComparisonTable,
        .needs = {.offers = true},
    },
    ReportRow{
        .report = Report::FeeRates,
        .toolName = "fee-rates",
        .viewStylesheet = "FEE_RATES_XSL",
        .printStylesheet = {},  // printed as its page
        .exportFileName = &TrStrings::TrStrSaveToFileFeeRates,
        .buildDocument =
            [](const ReportSources& s) {
                // The contributions are computed from the state each time a builder runs; the
                // document and the table do not share them.
                return BuildFeeRatesDocument(s.state, ContributionsOf(s.state), s.context,
                                             s.display);
            },
        .buildTable =
            [](const ReportSources& s) {
                return BuildFeeRatesTable(s.state, ContributionsOf(s.state), s.context);
            },
        .needs = kLoan,
    },
};

}  // namespace

std::span<const ReportRow> ReportRows() {
    return kRows;
}

const ReportRow& RowOf(Report report) {
    return kRows[static_cast<size_t>(report)];
}

std::optional<Report> ReportOfToolName(std::string_view toolName) {
    // Rows with an empty tool name, such as the whole report, are skipped, so an empty query finds
    // nothing. The first matching row wins.
    const auto row = std::ranges::find_if(
        kRows, [&](const ReportRow& r) { return !r.toolName.empty() && r.toolName == toolName; });
    if (row == kRows.end()) return std::nullopt;
    return row->report;
}

std::optional<Report> ReportOfPrintStylesheet(std::string_view printStylesheet) {
    // Searches the same way by print stylesheet. The whole report is reached only this way, since
    // it has no tool name.
    const auto row = std::ranges::find_if(kRows, [&](const ReportRow& r) {
        return !r.printStylesheet.empty() && r.printStylesheet == printStylesheet;
    });
    if (row == kRows.end()) return std::nullopt;
    return row->report;
}

bool IsTableReport(Report report) {
    // A report is a table report exactly when its row has a table builder: the schedule, fee
    // payments, variants, early repayment, charts, comparison and fee rates.
    return RowOf(report).buildTable != nullptr;
}

ReportNeeds PrintNeeds() {
    // calculatedLoan keeps its default of true, and the extras join only as IfTheyFit.
    return {.variants = true, .extras = ExtrasUse::IfTheyFit, .currencyName = true};
}

std::string BuildPrintDocumentOf(Report report, const ReportSources& sources,
                                 std::optional<std::string_view> charts) {
    // Only Result, Schedule, FeePayments, Variants, EarlyRepayment and WholeReport have a print
    // stylesheet; the others throw here.
    const std::string_view stylesheet = RowOf(report).printStylesheet;
    if (stylesheet.empty()) throw std::logic_error("the report has no print document");
    // Every print requires the variant set and throws without it, while the extras may be null.
    // The row's own builders are not used; its stylesheet alone picks the layout.
    return BuildPrintDocument(sources.state, sources.context, sources.display, stylesheet,
                              sources.groupPeriod, VariantsOf(sources), sources.early, charts);
}

}  // namespace vantrel
