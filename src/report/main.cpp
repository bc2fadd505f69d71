// vantrel-report: computes a loan exactly as the window does and writes one report document,
// without a display.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "base/AtomicFile.h"
#include "documents/LoanConditionsFile.h"
#include "engine/CalculationError.h"
#include "presentation/CsvExport.h"
#include "presentation/MessagePage.h"
#include "presentation/ReportRenderer.h"
#include "presentation/XlsxExport.h"
#include "report/ReportOptions.h"
#include "report/UserLocale.h"
#include "session/LoanSession.h"

namespace {

using namespace vantrel;

enum ExitStatus {
    kSuccess = 0,
    kInvalidInput = 1,
    kCalculationFailed = 2,
    kFileNotOpened = 3,
    kUsage = 64,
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

// "<file>: <reason>" for a file that does not open; a reason that names the file already (a
// system error) is not prefixed twice.
std::string FileFailureReason(const std::string& file, const std::string& reason) {
    if (file.empty() || reason.starts_with(file + ": ")) return reason;
    return file + ": " + reason;
}

// Puts the options into the window fields and modes, in an order that makes their order on the
// command line irrelevant: the repayment type resets the price mode, so it comes first.
void ApplyOptions(const ReportOptions& options, LoanSession& session) {
    if (options.repaymentType) session.form().ApplyRepaymentType(*options.repaymentType);
    if (options.currency && !session.form().SelectCurrency(*options.currency)) {
        throw UsageError("--currency: unknown currency code '" + *options.currency + "'");
    }
    if (options.value) {
        if (options.value->mode == 1 && session.form().repaymentTypeIndex != kAnnuity) {
            throw UsageError("--annuity-payment needs the annuity repayment type (--type 0)");
        }
        session.form().baseValueText = options.value->text;
        session.form().SetValueMode(options.value->mode == 1 ? ValueMode::AnnuityValueInput
                                                             : ValueMode::BaseValueInput);
    }
    if (options.downPayment) {
        session.form().relativeNumberText = options.downPayment->text;
        session.form().SetInitialMode(options.downPayment->mode == 1 ? InitialMode::AmountInput
                                                                     : InitialMode::PercentInput);
    }
    if (options.term) {
        session.form().maturityText = options.term->text;
        session.form().SetTimeMode(options.term->mode == 1 ? TimeMode::YearsInput
                                                           : TimeMode::MonthsInput);
    }
    if (options.rate) session.form().rateText = *options.rate;
    if (options.start) session.form().openDate = *options.start;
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
        Print(stdout, ReportUsage());
        return kSuccess;
    }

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
