// vantrel-report: computes a loan exactly as the window does and writes one report document,
// without a display.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/AtomicFile.h"
#include "base/AtomicFileWriter.h"
#include "base/CsvReader.h"
#include "documents/LoanConditionsFile.h"
#include "engine/CalculationError.h"
#include "engine/RateChangeRules.h"
#include "model/NumberText.h"
#include "model/Rounding.h"
#include "presentation/CsvExport.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "presentation/XlsxExport.h"
#include "report/BatchPricing.h"
#include "report/ReportOptions.h"
#include "report/UserLocale.h"
#include "session/LoanSession.h"
#include "session/OfferComparison.h"

namespace {

using namespace vantrel;

enum ExitStatus {
    kSuccess = 0,
    kInvalidInput = 1,
    kCalculationFailed = 2,
    kFileNotOpened = 3,
    kUsage = 64,
    kInputNotRead = 66,
    kRenderFailed = 70,
    kOutputFailed = 74,
};

// Messages and the help go through stdio: the iostreams would set up their locales in every run.
void Print(std::FILE* stream, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stream);
}

// Standard output is checked as an -o file is: a write that did not reach it (a full disk, a
// file size limit, a closed pipe) is a failure with its reason, never a success. A document
// larger than stdio's buffer is written in parts, and a part that failed leaves nothing for
// fflush to report, so every step is checked.
void WriteStandardOutput(std::string_view text) {
    errno = 0;
    const size_t written = std::fwrite(text.data(), 1, text.size(), stdout);
    if (written != text.size() || std::fflush(stdout) != 0 || std::ferror(stdout)) {
        throw std::system_error(errno != 0 ? errno : EIO, std::generic_category());
    }
}

std::string ProgramPath() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    path.resize(length > 0 ? static_cast<size_t>(length) : 0);
    return path;
}

// The page could not be rendered (exit status 70); the window would keep its old page.
// `reason` tells why no page can be rendered at all (a missing library), or is empty.
class RenderFailed : public std::runtime_error {
  public:
    explicit RenderFailed(const std::string& reason)
        : std::runtime_error(reason.empty() ? "the page could not be rendered"
                                            : "the page could not be rendered: " + reason) {}
};

// Puts the options into the window fields and modes (ApplyLoanInputs) and the view settings.
void ApplyOptions(const ReportOptions& options, LoanSession& session) {
    ApplyLoanInputs(options, session, "--");
    session.groupPeriod = options.groupPeriod;
    session.variantPeriod = options.variantPeriod;
}

// The extra repayments of the command line after those of the file, checked against the loan
// as read: a wrong one fails like a field of the window (ExtraRepaymentError).
void AddExtraRepayments(const ReportOptions& options, LoanSession& session) {
    if (options.extras.empty()) return;
    ExtraRepaymentList list = session.extras();
    for (const ExtraRepaymentFormState& form : options.extras) {
        list.push_back(ReadExtraRepaymentForm(form, list.size(), session.strings(),
                                              session.display.decimalSeparator));
    }
    session.extraRepayments().Set(std::move(list));
}

// "--rate-change 2027-03-01:4.5: " for the messages about one change of the command line.
std::string RateChangePrefix(const RateChangeOption& option) {
    return "--rate-change " + option.given + ": ";
}

// The rate changes of the command line added to those of the file, in date order, checked
// against the loan as read by the one rule of the calculation; a wrong one is wrong usage that
// names the option. The loan is then calculated with them.
void AddRateChanges(const ReportOptions& options, LoanSession& session) {
    if (options.rateChanges.empty()) return;
    RateChangeList list = session.rateChanges().list();
    std::vector<const RateChangeOption*> origin(list.size(), nullptr);
    for (const RateChangeOption& option : options.rateChanges) {
        // Read as the loan's own rate is typed: the user's decimal format, rounded to hundredths.
        const std::optional<double> typed =
            ParseDecimal(TrimBlanks(option.rateText), session.display.decimalSeparator);
        const double percent = typed ? RoundMoney(*typed) : 0;
        if (!typed || !std::isfinite(percent)) {
            throw UsageError(RateChangePrefix(option) + "'" + option.rateText +
                             "' is not a rate in percent");
        }
        // Before the first entry of a later date, so that the list stays in date order.
        const auto later = std::upper_bound(
            list.begin(), list.end(), option.date,
            [](Date date, const RateChange& change) { return date < change.date; });
        const auto at = later - list.begin();
        list.insert(later, RateChange{option.date, percent / 100, option.aim});
        origin.insert(origin.begin() + at, &option);
    }
    const LoanInputs& loan = session.state().inputs;
    const std::optional<RateChangeProblem> problem =
        CheckRateChanges(list, loan.CreditDate, AddMonths(loan.CreditDate, loan.MaturityOfLoan));
    if (problem) {
        const RateChangeOption* option =
            problem->index < origin.size() ? origin[problem->index] : nullptr;
        const std::string prefix =
            option != nullptr ? RateChangePrefix(*option) : std::string("--rate-change: ");
        switch (problem->kind) {
            case RateChangeProblem::Kind::TooMany:
                throw UsageError("--rate-change: more than " + std::to_string(kMaxRateChanges) +
                                 " rate changes");
            case RateChangeProblem::Kind::NegativeRate:
                throw UsageError(prefix + "a rate cannot be negative");
            case RateChangeProblem::Kind::BeforeStart:
                throw UsageError(prefix + "the date is before the loan's start date");
            case RateChangeProblem::Kind::AfterLastPayment:
                throw UsageError(prefix + "the date is after the loan's last payment date");
            case RateChangeProblem::Kind::SameDate:
            case RateChangeProblem::Kind::NotInDateOrder:
                throw UsageError(prefix + "the loan has another rate change on that date");
            case RateChangeProblem::Kind::TermTooLong:
            case RateChangeProblem::Kind::PaymentBelowInterest:
                // Refusals of the calculation itself: the loan then fails as any refused one.
                break;
        }
    }
    session.rateChanges().Replace(std::move(list));
    session.Recalculate();
}

// A report that compares the loan with its extra repayments, asked for without any.
void RequireExtraRepayments(Report report, const LoanSession& session) {
    const ReportRow& row = RowOf(report);
    if (row.needs.extras == ExtrasUse::Required && session.extras().empty()) {
        throw UsageError("--document " + std::string(row.toolName) +
                         ": no extra repayments (--extra, --extra-every or the loan-conditions "
                         "file's list)");
    }
}

// The page the view of the chosen document shows, in the character set an HTML export writes.
// A failed calculation gives the view's error page. Throws CalculationError when the variant set
// was abandoned and RenderFailed when the stylesheet cannot render the document.
std::string BuildPage(const ReportOptions& options, LoanSession& session) {
    const std::optional<std::string> page =
        options.print ? session.PrintPage(options.document) : session.Page(options.document);
    if (!page) throw RenderFailed(StylesheetLibraryProblem());
    return EncodePageForExport(*page);
}

// The bytes of the chosen document as the view receives them: the XML document, or the message
// page the view shows instead. Throws CalculationError when the calculation failed or the
// variant set was abandoned.
std::string BuildOutput(const ReportOptions& options, LoanSession& session) {
    const TrStrings& strings = session.strings();
    const Report report = options.document;
    if (report == Report::About) return session.AboutPage();
    if (report == Report::FeeSummary && session.commissions().empty()) {
        return session.MessagePage(FeeSummaryNoticeBody(strings.TrStrNoCommission));
    }
    if (RowOf(report).needs.calculatedLoan && !session.CalculationSucceeded()) {
        throw CalculationError(CalculationFault::ArithmeticFault, session.errorText());
    }
    if (options.print) return session.PrintDocument(report);
    if (report == Report::FeePayments && !HasFeePayments(session.state())) {
        return session.MessagePage(FeePaymentsNoticeBody(strings.TrStrNoCommission));
    }
    if (report == Report::FeeRates && session.commissions().empty()) {
        return session.MessagePage(FeePaymentsNoticeBody(strings.TrStrNoCommission));
    }
    RequireExtraRepayments(report, session);
    return session.Document(report);
}

// --format: the table of the document as a spreadsheet, to the -o file or (CSV only) to
// standard output. Throws CalculationError when the loan was not calculated or the variant set
// was abandoned.
void WriteSpreadsheet(const ReportOptions& options, const LoanSession& session) {
    if (!session.CalculationSucceeded()) {
        throw CalculationError(CalculationFault::ArithmeticFault, session.errorText());
    }
    const Report report = options.document;
    RequireExtraRepayments(report, session);
    if (options.output) {
        session.ExportTable(report, *options.output, *options.spreadsheet);
        return;
    }
    WriteStandardOutput(CsvText(session.Table(report)));
}

// --batch: every row of the CSV file priced, to the -o file (replaced only when the whole batch
// is written) or to standard output; the rows' progress on standard error when it is a
// terminal.
int RunBatchFile(const ReportOptions& options) {
    const std::string& file = *options.batchFile;
    std::filebuf input;
    if (!input.open(file, std::ios::in | std::ios::binary)) {
        Print(stderr, "vantrel-report: cannot read " + file + ": " +
                          std::generic_category().message(errno != 0 ? errno : EIO) + "\n");
        return kInputNotRead;
    }
    BatchSettings settings;
    settings.language = options.language;
    settings.today = LocalToday();
    settings.folder = std::filesystem::path(file).parent_path().string();
    const bool showProgress = isatty(STDERR_FILENO) == 1;
    const auto progress = [&](size_t rows) {
        if (showProgress && rows % 1000 == 0) {
            Print(stderr, "\rvantrel-report: " + std::to_string(rows) + " loans priced");
            std::fflush(stderr);
        }
    };
    try {
        size_t rows = 0;
        if (options.output) {
            AtomicFileWriter writer(*options.output);
            rows = RunBatch(
                input, settings, [&](std::string_view text) { writer.Write(text); }, progress);
            writer.Commit();
        } else {
            rows = RunBatch(input, settings, WriteStandardOutput, progress);
        }
        if (showProgress && rows >= 1000) {
            Print(stderr, "\rvantrel-report: " + std::to_string(rows) + " loans priced\n");
        }
        return kSuccess;
    } catch (const CsvSyntaxError& error) {
        if (showProgress) Print(stderr, "\n");
        Print(stderr, "vantrel-report: " + file + ": " + error.what() + "\n");
        return kInvalidInput;
    } catch (const BatchColumnsError& error) {
        Print(stderr, "vantrel-report: " + file + ": " + error.what() + "\n");
        return kInvalidInput;
    } catch (const std::system_error& error) {
        if (showProgress) Print(stderr, "\n");
        Print(stderr, "vantrel-report: cannot write the output: " + error.code().message() + "\n");
        return kOutputFailed;
    }
}

// --compare: the offers of the files side by side, as a document, page or table. A file that
// cannot be read or a loan that is refused keeps its column with the reason: the comparison is
// still written, and says why.
void WriteComparison(const ReportOptions& options, const LoanSession& session, Date today) {
    const OfferComparison comparison(session,
                                     ReadComparedOffers(options.compareFiles, session, today));
    if (options.spreadsheet) {
        if (options.output) {
            WriteSpreadsheetExport(comparison.Table(), *options.output, *options.spreadsheet,
                                   session.display);
        } else {
            WriteStandardOutput(CsvText(comparison.Table()));
        }
        return;
    }
    std::string output;
    if (options.html) {
        const std::optional<std::string> page = comparison.Page();
        if (!page) throw RenderFailed(StylesheetLibraryProblem());
        output = EncodePageForExport(*page);
    } else {
        output = comparison.Document();
    }
    if (options.output) {
        WriteFileAtomically(*options.output, output);
    } else {
        WriteStandardOutput(output);
    }
}

int Run(const std::vector<std::string>& arguments) {
    ReportOptions options;
    try {
        options = ParseReportOptions(arguments);
    } catch (const UsageError& error) {
        Print(stderr, "vantrel-report: " + std::string(error.what()) + "\n" +
                          "Try 'vantrel-report --help'.\n");
        return kUsage;
    }
    if (options.help) {
        // Checked at every step: a help longer than stdio's buffer is written in parts.
        try {
            WriteStandardOutput(ReportUsage());
        } catch (const std::system_error& error) {
            Print(stderr,
                  "vantrel-report: cannot write the output: " + error.code().message() + "\n");
            return kOutputFailed;
        }
        return kSuccess;
    }
    if (options.batchFile) return RunBatchFile(options);

    DocumentFormatSettings display = UserDisplaySettings();
    if (options.decimalSeparator) display.decimalSeparator = *options.decimalSeparator;
    if (options.dateSeparator) display.dateSeparator = *options.dateSeparator;
    if (options.shortDateFormat) display.shortDateFormat = *options.shortDateFormat;

    // The start date the session opens with; the options set it again. Today is looked up only
    // when it is not given, since that reads the time-zone file.
    LoanSession session(options.start ? *options.start : LocalToday(), display);
    session.programPath = ProgramPath();
    std::string openingFile;  // the file being read, named when it does not open
    try {
        session.ApplyLanguage(options.language);
        if (options.document == Report::Compare) {
            WriteComparison(options, session, options.start ? *options.start : LocalToday());
            return kSuccess;
        }
        if (options.loanFile) {
            openingFile = *options.loanFile;
            session.files().Load(*options.loanFile);
        }
        if (options.feesFile) {
            openingFile = *options.feesFile;
            session.SetCommissions(session.files().ReadFees(*options.feesFile));
        }
        openingFile.clear();
        ApplyOptions(options, session);
        session.Recalculate();
        AddRateChanges(options, session);
        AddExtraRepayments(options, session);
        if (options.spreadsheet) {
            WriteSpreadsheet(options, session);
            return kSuccess;
        }
        const std::string output =
            options.html ? BuildPage(options, session) : BuildOutput(options, session);
        if (options.output) {
            WriteFileAtomically(*options.output, output);
        } else {
            WriteStandardOutput(output);
        }
        // A view of the loan shows the error page when the calculation fails; the page is
        // written, and the status still tells that the loan was not calculated.
        const bool showsTheLoan = RowOf(options.document).needs.calculatedLoan;
        if (options.html && showsTheLoan && !session.CalculationSucceeded()) {
            Print(stderr, MessagePlainText(session.errorText()) + "\n");
            return kCalculationFailed;
        }
        return kSuccess;
    } catch (const UsageError& error) {
        Print(stderr, "vantrel-report: " + std::string(error.what()) + "\n");
        return kUsage;
    } catch (const LoanFileError& error) {
        Print(stderr, session.strings().TrStrLoadFileError + "\n" +
                          "vantrel-report: " + FileFailureReason(openingFile, error.what()) + "\n");
        return kFileNotOpened;
    } catch (const ValidationError& error) {
        Print(stderr, MessagePlainText(error.what()) + "\n");
        return kInvalidInput;
    } catch (const CalculationError& error) {
        Print(stderr, MessagePlainText(error.what()) + "\n");
        return kCalculationFailed;
    } catch (const RenderFailed& error) {
        Print(stderr, "vantrel-report: " + std::string(error.what()) + "\n");
        return kRenderFailed;
    } catch (const std::system_error& error) {
        Print(stderr, "vantrel-report: cannot write the output: " + error.code().message() + "\n");
        return kOutputFailed;
    } catch (const std::invalid_argument& error) {
        // A table that cannot be written faithfully (a number that is not finite).
        Print(stderr,
              "vantrel-report: cannot write the output: " + std::string(error.what()) + "\n");
        return kOutputFailed;
    } catch (const SpreadsheetError& error) {
        Print(stderr,
              "vantrel-report: cannot write the output: " + std::string(error.what()) + "\n");
        return kOutputFailed;
    }
}

}  // namespace

int main(int argc, char** argv) {
    vantrel::IgnoreFileSizeLimitSignal();
    int status = Run(std::vector<std::string>(argv + 1, argv + argc));
    // Every file is written and closed by now; what waits in stdio's buffer (the help) is
    // written when standard output is closed, which also tells of a failed write.
    errno = 0;
    if (std::fclose(stdout) != 0 && status == kSuccess) {
        const int error = errno != 0 ? errno : EIO;
        Print(stderr, "vantrel-report: cannot write the output: " +
                          std::generic_category().message(error) + "\n");
        status = kOutputFailed;
    }
    // Ending the process here skips the teardown of the libraries and of static objects, which
    // frees nothing the system would not, and costs a short run a tenth of its time in pages
    // touched for it alone.
    std::fflush(stderr);
    std::_Exit(status);
}
