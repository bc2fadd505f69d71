#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/ReportRegistry.h"
#include "model/TimeUtils.h"
#include "presentation/SpreadsheetExport.h"
#include "report/LoanInputOptions.h"
#include "session/ExtraRepaymentForm.h"

namespace vantrel {

// The loan inputs (LoanInputOptions) and what the tool does with the loan.
struct ReportOptions : LoanInputOptions {
    std::optional<std::string> loanFile;
    std::string language = "en";
    std::optional<std::string> decimalSeparator;
    std::optional<std::string> dateSeparator;
    std::optional<std::string> shortDateFormat;
    int groupPeriod = 0;
    int variantPeriod = 1;
    // The report the tool writes (--document NAME), or with `print` its print document
    // (--document print:NAME).
    Report document = Report::Result;
    bool print = false;
    bool html = false;
    std::optional<std::string> output;
    bool help = false;
    // --extra and --extra-every in command-line order, added after the file's own list; the
    // amounts as typed.
    std::vector<ExtraRepaymentFormState> extras;
    // --format: the table of the document as a spreadsheet instead of the document.
    std::optional<SpreadsheetFormat> spreadsheet;
    // --batch: a CSV file of loans, one per row, priced one by one (report/BatchPricing.h).
    std::optional<std::string> batchFile;
};

// Reads the command line (without the program name). Throws UsageError.
ReportOptions ParseReportOptions(const std::vector<std::string>& arguments);

const char* ReportUsage();

}  // namespace vantrel
