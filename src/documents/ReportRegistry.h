#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "documents/DocumentFormat.h"
#include "documents/LoanDocument.h"
#include "documents/OfferComparisonDocument.h"
#include "documents/ReportTable.h"
#include "engine/Variants.h"
#include "localization/TrStrings.h"
#include "model/LoanState.h"

namespace vantrel {

struct EarlyRepaymentResult;  // engine/EarlyRepayment.h

// Every report the program shows, prints, exports or writes with the tool. A new report is a
// value here, a row in ReportRegistry.cpp, its writer and its stylesheets.
enum class Report {
    Result,
    FeeSummary,
    Schedule,
    FeePayments,
    Variants,
    EarlyRepayment,
    Charts,
    WholeReport,
    LoanConditions,
    About,
    Compare,
    FeeRates,  // what each fee adds to the effective rate
};

// How a report takes the loan's extra repayments.
enum class ExtrasUse : uint8_t {
    None,
    Required,      // the report compares the loan without and with them
    IfTheyFit,     // they join when the list fits the loan; their tab tells why it does not
    IfCalculable,  // drawn when they can be calculated at all, else the loan as scheduled
};

// What the builders of a report read besides the loan, so that the caller works out (and
// pays for) only that.
struct ReportNeeds {
    bool calculatedLoan = true;  // a schedule: false only for the fee summary and About
    bool variants = false;       // the variant set of the user's loan
    ExtrasUse extras = ExtrasUse::None;
    bool currencyName = false;  // the context names the currency ("USD - US Dollar")
    // The report compares offers given besides the loan (ReportSources::offers); without them
    // it shows the loan alone.
    bool offers = false;
};

// What a report's builders are given; the pointers are set where the report's needs ask.
struct ReportSources {
    const CalculationState& state;
    const DocumentContext& context;
    const DocumentFormatSettings& display;
    int groupPeriod = 0;
    const LoanVariants* variants = nullptr;
    const EarlyRepaymentResult* early = nullptr;
    std::span<const ComparedOffer> offers = {};
    std::optional<std::string_view> charts = std::nullopt;  // drawn under the comparison
};

using DocumentBuilder = std::string (*)(const ReportSources&);
using TableBuilder = ReportTable (*)(const ReportSources&);

// One report: its names in every place that names it, and how it is built.
struct ReportRow {
    Report report;
    std::string_view toolName;         // --document NAME of vantrel-report
    std::string_view viewStylesheet;   // the page a view shows ("RESULT_XSL"); empty: none
    std::string_view printStylesheet;  // print:NAME, and the print of its view; empty: none
    // The default name of its export; null for reports that are not exported.
    std::string TrStrings::*exportFileName;
    DocumentBuilder buildDocument;  // the document of the view; null: none
    TableBuilder buildTable;        // the spreadsheet export; null: not a table
    ReportNeeds needs;
    bool printCarriesCharts = false;  // the print page places the charts after the schedule
};

// The rows in the order of Report.
std::span<const ReportRow> ReportRows();
const ReportRow& RowOf(Report report);
std::optional<Report> ReportOfToolName(std::string_view toolName);
std::optional<Report> ReportOfPrintStylesheet(std::string_view printStylesheet);
bool IsTableReport(Report report);

// The print document of a report with a print stylesheet (BuildPrintDocument): every piece of
// the loan, the comparison when `sources.early` is given, and the `charts` fragment last.
std::string BuildPrintDocumentOf(Report report, const ReportSources& sources,
                                 std::optional<std::string_view> charts = std::nullopt);

// What every print document needs: all pieces, the comparison when the list fits.
ReportNeeds PrintNeeds();

}  // namespace vantrel
