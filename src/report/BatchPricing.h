#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "documents/DocumentFormat.h"
#include "documents/ReportTable.h"
#include "model/Commission.h"
#include "model/TimeUtils.h"
#include "report/LoanInputOptions.h"

namespace vantrel {

// A batch file whose columns cannot be priced: unknown or repeated names.
class LoanFiles;

class BatchColumnsError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The columns written after the input columns of a batch file, in order.
inline constexpr std::string_view kBatchResultNames[] = {
    "loan-amount", "regular-payment", "last-payment-date", "total-interest",
    "total-fees",  "total-paid",      "effective-rate",    "error"};

// What every loan of a batch shares: the interface language of the messages, the start date
// of a row without one, and the folder the fee files are named from.
struct BatchSettings {
    std::string language = "en";
    Date today;
    std::string folder;  // of the batch file; "" for the working folder
};

// The figures of one row: the cells of LoanFiguresCells, or an error naming the column.
struct BatchRowResult {
    std::vector<TableCell> figures;  // empty when refused
    std::string error;
};

// Prices the rows of a batch file, each as the tool prices the loan of its options: the columns
// are the tool's loan inputs (kLoanInputNames), a cell is the text of its option and an empty
// cell leaves the option out. Only the row being priced is held.
class BatchPricer {
  public:
    // Throws BatchColumnsError naming every unknown column, or a repeated one.
    BatchPricer(std::vector<std::string> header, BatchSettings settings);

    const std::vector<std::string>& header() const { return header_; }
    // The header line of the output: the input columns, then kBatchResultNames.
    std::string HeaderLine() const;
    // The loan of a row of cells (one per column; missing ones are empty).
    BatchRowResult Price(const std::vector<std::string>& cells) const;
    // Appends the output line of a row: its cells as given, then its figures or error.
    void AppendRowLine(std::string& out, const std::vector<std::string>& cells) const;

  private:
    LoanInputOptions ReadRow(const std::vector<std::string>& cells) const;
    // The fees of a file named in a row; throws LoanFileError as the tool's --fees does.
    const CommissionList& Fees(const std::string& path, const LoanFiles& files) const;

    std::vector<std::string> header_;
    BatchSettings settings_;
    // The file last read and what it gave, since rows of one batch mostly name the same file.
    mutable std::string feesPath_;
    mutable CommissionList fees_;
    mutable std::optional<std::string> feesError_;
};

// Reads the batch file from `input`, prices each row and hands the output to `write` in pieces
// of whole lines, `progress` after every row with the number of rows priced. Returns the number
// of rows. Throws CsvSyntaxError (with the line) for a text that is not CSV, no header row or a
// row with more fields than the header, and BatchColumnsError; what `write` throws passes on.
size_t RunBatch(std::streambuf& input, const BatchSettings& settings,
                const std::function<void(std::string_view)>& write,
                const std::function<void(size_t)>& progress);

}  // namespace vantrel
