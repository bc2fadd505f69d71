#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/ReportRegistry.h"
#include "model/RateChange.h"
#include "model/TimeUtils.h"
#include "presentation/SpreadsheetExport.h"
#include "report/LoanInputOptions.h"
#include "session/ExtraRepaymentForm.h"

namespace vantrel {

// One --rate-change: the date read, the rate as typed (checked with the loan, in the user's
// decimal format like --rate) and what an annuity keeps.
struct RateChangeOption {
    Date date;
    std::string rateText;
    RateChangeAim aim = RateChangeAim::KeepPayment;
    std::string given;  // the option's value as given, for the messages

    bool operator==(const RateChangeOption&) const = default;
};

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
    // --rate-change in command-line order, added to the file's own list.
    std::vector<RateChangeOption> rateChanges;
    // --format: the table of the document as a spreadsheet instead of the document.
    std::optional<SpreadsheetFormat> spreadsheet;
    // --batch: a CSV file of loans, one per row, priced one by one (report/BatchPricing.h).
    std::optional<std::string> batchFile;
    // --compare: the loan-conditions files of the offers compared (document Report::Compare).
    std::vector<std::string> compareFiles;
};

// Reads the command line (without the program name). Throws UsageError.
ReportOptions ParseReportOptions(const std::vector<std::string>& arguments);

// The value of one --rate-change, DATE:RATE[:payment|term]. Throws UsageError.
RateChangeOption ParseRateChangeOption(const std::string& text);

const char* ReportUsage();

}  // namespace vantrel
