#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "documents/ReportRegistry.h"
#include "model/TimeUtils.h"
#include "presentation/SpreadsheetExport.h"
#include "session/ExtraRepaymentForm.h"

namespace vantrel {

// Wrong usage of the tool (exit status 64).
class UsageError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A typed field text with the input mode it sets, as the window's mode buttons would.
struct ModedText {
    std::string text;
    int mode = 0;  // index of the mode in its pair (0 = first button)
};

struct ReportOptions {
    std::optional<std::string> loanFile;
    std::optional<std::string> currency;
    std::optional<ModedText> value;        // 0 price, 1 wished annuity payment
    std::optional<ModedText> downPayment;  // 0 percent, 1 amount
    std::optional<ModedText> term;         // 0 months, 1 years
    std::optional<std::string> rate;
    std::optional<int> repaymentType;
    std::optional<Date> start;
    std::optional<std::string> feesFile;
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
    // --compare: the loan-conditions files of the offers compared (document Report::Compare).
    std::vector<std::string> compareFiles;
};

// Reads the command line (without the program name). Throws UsageError.
ReportOptions ParseReportOptions(const std::vector<std::string>& arguments);

const char* ReportUsage();

}  // namespace vantrel
