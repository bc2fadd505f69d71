/*
 * Prices a CSV batch of loans row by row. RunBatch reads the header row and builds a BatchPricer,
 * which refuses unknown or repeated column names. Each later non-blank row is passed to
 * AppendRowLine, which copies the row's cells and then appends either the figures from Price or
 * empty figure fields and an error that names the column at fault. Price reads the cells into loan
 * options and runs them through a LoanSession as the tool does, turning usage, validation and
 * calculation failures into a refused result instead of an exception. The fees of the last file
 * named are kept in mutable members and reused by later rows.
 */
#include "report/BatchPricing.h"

#include <algorithm>
#include <cmath>

#include "base/CsvReader.h"
#include "documents/LoanConditionsFile.h"
#include "documents/LoanFiguresRow.h"
#include "engine/Calculation.h"
#include "engine/CalculationError.h"
#include "presentation/CsvFields.h"
#include "presentation/MessagePage.h"
#include "session/LoanSession.h"

namespace vantrel {
namespace {

// The columns of the inputs a row gives in the modes it chose.
std::string ValueColumn(const InputModes& modes) {
    return modes.value == ValueMode::AnnuityValueInput ? "annuity-payment" : "base-value";
}

std::string DownPaymentColumn(const InputModes& modes) {
    return modes.initial == InitialMode::AmountInput ? "down-amount" : "down-percent";
}

std::string TermColumn(const InputModes& modes) {
    return modes.time == TimeMode::YearsInput ? "term-years" : "term-months";
}

// The inputs a whole calculation depends on, for a fault of the formulas themselves.
std::string LoanColumns(const InputModes& modes) {
    return ValueColumn(modes) + ", " + TermColumn(modes) + ", rate";
}

// With no field the fault lies in the loan as a whole, so the message names every column it
// depends on. The return after the switch covers a value outside the listed cases.
std::string ColumnOfField(std::optional<InputField> field, const InputModes& modes) {
    if (!field) return LoanColumns(modes);
    switch (*field) {
        case InputField::RelativeNumber:
            return DownPaymentColumn(modes);
        case InputField::MaturityOfLoan:
            return TermColumn(modes);
        case InputField::LoanInterestRate:
            return "rate";
        case InputField::LoanDisbursementMode:
            return "type";
        case InputField::BaseValue:
            return ValueColumn(modes);
    }
    return LoanColumns(modes);
}

std::string ColumnOfFault(std::optional<CalculationFault> fault, const InputModes& modes) {
    // For example, DownPaymentNotBelowPrice in amount mode gives "down-amount", and in percent
    // mode "down-percent".
    if (fault == CalculationFault::DownPaymentNotBelowPrice) return DownPaymentColumn(modes);
    if (fault == CalculationFault::TermTooLong) return TermColumn(modes);
    return LoanColumns(modes);
}

// Two columns that set the same field in different modes.
constexpr std::pair<std::string_view, std::string_view> kExclusiveColumns[] = {
    {"base-value", "annuity-payment"},
    {"down-percent", "down-amount"},
    {"term-months", "term-years"}};

// The kind of refusal of a loan whose calculation failed: the session keeps only its text, and
// the engine refuses the same inputs again the same way (they are not changed by failing).
std::optional<CalculationFault> RefusalOf(const CalculationState& loan) {
    // The calculation is run again only to learn the fault's kind, and its result is dropped.
    try {
        (void)Calculate(loan);
    } catch (const CalculationError& error) {
        return error.fault();
    }
    return std::nullopt;
}

BatchRowResult Refused(std::string error) {
    return BatchRowResult{{}, std::move(error)};
}

}  // namespace

BatchPricer::BatchPricer(std::vector<std::string> header, BatchSettings settings)
    : header_(std::move(header)), settings_(std::move(settings)) {
    // Every unknown name is gathered before throwing, so that one message lists them all. The
    // check for repeats runs only after every name is known.
    std::string unknown;
    for (const std::string& name : header_) {
        if (IsLoanInputName(name)) continue;
        if (!unknown.empty()) unknown += ", ";
        unknown += "'" + name + "'";
    }
    if (!unknown.empty()) {
        throw BatchColumnsError("unknown columns " + unknown + " (the columns are named as the " +
                                "loan options without their dashes, e.g. base-value)");
    }
    for (size_t i = 0; i < header_.size(); ++i) {
        // Each name is compared only with the names after it, so the first repeated name in header
        // order is the one reported.
        if (std::find(header_.begin() + static_cast<std::ptrdiff_t>(i) + 1, header_.end(),
                      header_[i]) != header_.end()) {
            throw BatchColumnsError("the column '" + header_[i] + "' is given twice");
        }
    }
}

std::string BatchPricer::HeaderLine() const {
    std::string line;
    for (const std::string& name : header_) {
        AppendCsvFieldAsGiven(line, name);
        line += ',';
    }
    // The result names need no quoting. Their list holds no repeats, so only its last entry
    // matches the comparison and ends the line.
    for (const std::string_view name : kBatchResultNames) {
        line += name;
        line += name == kBatchResultNames[std::size(kBatchResultNames) - 1] ? "\r\n" : ",";
    }
    return line;
}

LoanInputOptions BatchPricer::ReadRow(const std::vector<std::string>& cells) const {
    LoanInputOptions inputs;
    // A column counts as given only when the header has it, the row reaches it and its cell is not
    // empty. A row may therefore have a base-value column that is empty next to a filled
    // annuity-payment.
    const auto given = [&](std::string_view name) {
        const auto column = std::find(header_.begin(), header_.end(), name);
        const auto index = static_cast<size_t>(column - header_.begin());
        return column != header_.end() && index < cells.size() && !cells[index].empty();
    };
    for (const auto& [first, second] : kExclusiveColumns) {
        if (given(first) && given(second)) {
            throw UsageError(std::string(first) + ", " + std::string(second) +
                             ": give one of them, not both");
        }
    }
    // Cells beyond the header are skipped, and empty cells leave their option unset.
    for (size_t i = 0; i < header_.size() && i < cells.size(); ++i) {
        if (!cells[i].empty()) ReadLoanInput(header_[i], header_[i], cells[i], inputs);
    }
    return inputs;
}

const CommissionList& BatchPricer::Fees(const std::string& path, const LoanFiles& files) const {
    // The cache is cleared before reading and the path is stored after it, so a failed read is
    // remembered too. Every later row naming that file then throws the same message without
    // reading the file again.
    if (path != feesPath_) {
        feesPath_.clear();
        fees_.clear();
        feesError_.reset();
        try {
            fees_ = files.ReadFees(path);
        } catch (const LoanFileError& error) {
            feesError_ = error.what();
        }
        feesPath_ = path;
    }
    if (feesError_) throw LoanFileError(*feesError_);
    return fees_;
}

BatchRowResult BatchPricer::Price(const std::vector<std::string>& cells) const {
    LoanInputOptions inputs;
    try {
        inputs = ReadRow(cells);
    } catch (const UsageError& error) {
        return Refused(error.what());
    }
    // The tool's own steps (main.cpp): a session with the start date, the language, the fees,
    // the inputs, the calculation. Numbers are read with a point, whatever the user's locale.
    LoanSession session(inputs.start ? *inputs.start : settings_.today, DocumentFormatSettings{});
    try {
        session.ApplyLanguage(settings_.language);
        if (inputs.feesFile) {
            const std::string& name = *inputs.feesFile;
            // A relative fee file is named from the batch file's folder: folder "/data" and name
            // "fees.csv" give "/data/fees.csv". An absolute name, or an empty folder, leaves the
            // name as it is.
            const std::string path = settings_.folder.empty() || name.starts_with('/')
                                         ? name
                                         : settings_.folder + "/" + name;
            try {
                session.SetCommissions(Fees(path, session.files()));
            } catch (const LoanFileError& error) {
                return Refused("fees: " + FileFailureReason(path, error.what()));
            }
        }
        ApplyLoanInputs(inputs, session, "");
        session.Recalculate();
    } catch (const UsageError& error) {
        return Refused(error.what());
    } catch (const ValidationError& error) {
        // The column is chosen in the session's modes after the row's inputs were applied, so
        // down-amount or down-percent follows what the row gave.
        return Refused(ColumnOfField(error.field(), session.modes()) + ": " +
                       MessagePlainText(error.what()));
    }
    // A failed calculation does not throw out of Recalculate, and the session keeps only its text.
    // RefusalOf recovers the kind, which picks the column.
    if (!session.CalculationSucceeded()) {
        return Refused(ColumnOfFault(RefusalOf(session.state()), session.modes()) + ": " +
                       MessagePlainText(session.errorText()));
    }
    BatchRowResult result{LoanFiguresCells(session.state()), {}};
    for (const TableCell& cell : result.figures) {
        // A calculation that succeeded can still yield an infinite or NaN figure, and such a row
        // is refused.
        if (!std::isfinite(cell.number)) {
            return Refused(LoanColumns(session.modes()) + ": a result is not a finite number");
        }
    }
    return result;
}

void BatchPricer::AppendRowLine(std::string& out, const std::vector<std::string>& cells) const {
    for (const std::string& cell : cells) {
        AppendCsvFieldAsGiven(out, cell);
        out += ',';
    }
    const BatchRowResult result = Price(cells);
    if (result.figures.empty()) {
        // One comma fewer than the result names leaves every figure field empty, and the error
        // goes in the last field.
        out.append(std::size(kBatchResultNames) - 1, ',');
        AppendCsvText(out, result.error);
    } else {
        // Each figure is followed by a comma, so the field after the last figure, the error, stays
        // empty.
        for (const TableCell& cell : result.figures) {
            AppendCsvCell(out, cell);
            out += ',';
        }
    }
    out += "\r\n";
}

size_t RunBatch(std::streambuf& input, const BatchSettings& settings,
                const std::function<void(std::string_view)>& write,
                const std::function<void(size_t)>& progress) {
    // Output is collected and handed to write once it reaches 64 KiB, always at the end of a whole
    // line. The final write may be empty.
    constexpr size_t kWriteSize = 64 * 1024;
    // A blank line reads as a record of a single empty field.
    const auto blank = [](const std::vector<std::string>& record) {
        return record.size() == 1 && record[0].empty();
    };
    CsvReader reader(input);
    std::vector<std::string> record;
    if (!reader.Next(record) || blank(record)) {
        throw CsvSyntaxError(1, "no header row naming the columns");
    }
    const BatchPricer pricer(record, settings);
    const size_t columns = pricer.header().size();
    std::string out = pricer.HeaderLine();
    size_t rows = 0;
    while (reader.Next(record)) {
        if (blank(record)) continue;  // an empty line between loans
        // A row with too many fields stops the whole batch, while a short row is padded with empty
        // cells.
        if (record.size() > columns) {
            throw CsvSyntaxError(reader.recordLine(),
                                 std::to_string(record.size()) + " fields, more than the " +
                                     std::to_string(columns) + " columns of the header");
        }
        record.resize(columns);
        pricer.AppendRowLine(out, record);
        // Progress is reported after each row is priced, before any write of the buffer.
        progress(++rows);
        if (out.size() >= kWriteSize) {
            write(out);
            out.clear();
        }
    }
    write(out);
    return rows;
}

}  // namespace vantrel
