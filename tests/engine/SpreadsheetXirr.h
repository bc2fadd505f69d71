#pragma once

// The effective rate's independent check: LibreOffice Calc's XIRR of a loan's dated payments.
// Calc, which the .doc export needs anyway, evaluates the sheet headlessly.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "EngineTestSupport.h"
#include "engine/FeeCharges.h"
#include "model/LoanState.h"

namespace vantrel::test {

namespace fs = std::filesystem;

// soffice with its spreadsheet component (libsclo beside the program).
inline bool HaveSpreadsheet() {
    return std::system(
               "p=$(command -v soffice) && p=$(readlink -f \"$p\") && "
               "test -e \"$(dirname \"$p\")/libsclo.so\"") == 0;
}

inline std::string Number(double x) {
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return text;
}

// The dated payments of a loan as XIRR wants them: what the borrower receives on the opening
// day as a negative amount, then everything paid on each payment date.
inline std::vector<std::pair<double, Date>> DatedFlows(const CalculationState& loan) {
    const PaymentSchedule& rows = loan.schedule;
    std::vector<std::pair<double, Date>> flows;
    flows.emplace_back(
        -(loan.inputs.CreditSize - FinancedCommissionSum(loan) - rows[0].outpayments),
        rows[0].date);
    for (size_t i = 1; i < rows.size(); ++i) flows.emplace_back(rows[i].outpayments, rows[i].date);
    return flows;
}

inline std::string ColumnName(size_t index) {
    return std::string(1, static_cast<char>('A' + index));
}

// A flat OpenDocument sheet: loan k has its amounts in column 2k and its dates in column 2k + 1;
// the first row ends with one XIRR per loan, as text with twelve decimals (a number cell would
// be exported with the display's few decimals). One sheet for all loans: one start of Calc.
inline std::string FlowSheet(const std::vector<CalculationState>& loans) {
    std::vector<std::vector<std::pair<double, Date>>> flows;
    size_t longest = 0;
    for (const CalculationState& loan : loans) {
        flows.push_back(DatedFlows(loan));
        longest = std::max(longest, flows.back().size());
    }
    std::ostringstream sheet;
    sheet << R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" )"
          << R"(xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" )"
          << R"(xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" office:version="1.2" )"
          << R"(office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
<office:body><office:spreadsheet><table:table table:name="Flows">
)";
    for (size_t row = 0; row < longest; ++row) {
        sheet << "<table:table-row>";
        for (const auto& loan : flows) {
            if (row < loan.size()) {
                sheet << "<table:table-cell office:value-type=\"float\" office:value=\""
                      << Number(loan[row].first) << "\"/><table:table-cell "
                      << "office:value-type=\"date\" office:date-value=\""
                      << DateText(loan[row].second) << "\"/>";
            } else {
                sheet << "<table:table-cell/><table:table-cell/>";
            }
        }
        if (row == 0) {
            for (size_t k = 0; k < flows.size(); ++k) {
                const std::string amounts = ColumnName(2 * k);
                const std::string dates = ColumnName(2 * k + 1);
                const std::string last = std::to_string(flows[k].size());
                sheet << "<table:table-cell table:formula=\"of:=TEXT(XIRR([." << amounts << "1:."
                      << amounts << last << "];[." << dates << "1:." << dates << last
                      << "]);&quot;0.000000000000&quot;)\"/>";
            }
        }
        sheet << "</table:table-row>\n";
    }
    sheet << "</table:table></office:spreadsheet></office:body></office:document>\n";
    return sheet.str();
}

// The XIRR of each loan as LibreOffice Calc computes it; empty when the conversion fails.
inline std::vector<double> SpreadsheetXirr(const std::vector<CalculationState>& loans,
                                           const fs::path& folder) {
    std::ofstream(folder / "flows.fods") << FlowSheet(loans);
    const std::string command = "cd '" + folder.string() +
                                "' && soffice -env:UserInstallation=file://" +
                                (folder / "profile").string() +
                                " --headless --norestore --nologo --convert-to csv flows.fods"
                                " >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream csv(folder / "flows.csv");
    std::string line;
    std::getline(csv, line);
    std::vector<std::string> cells;
    std::stringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    std::vector<double> rates;
    for (size_t k = 0; k < loans.size() && 2 * loans.size() + k < cells.size(); ++k) {
        std::string cell = cells[2 * loans.size() + k];
        if (!cell.empty() && cell.front() == '"') cell = cell.substr(1, cell.size() - 2);
        rates.push_back(std::strtod(cell.c_str(), nullptr));
    }
    return rates;
}

}  // namespace vantrel::test
