// Feeds arbitrary bytes to the whole program as a file the user opens: the loan is read and
// calculated, every document, table and the charts are built, the loan is saved, and the saved
// file must open again to the same inputs. Refusing the file, an input or the calculation is an
// expected answer; any other exception, a saved file that does not open or opens to other
// inputs, a crash, a leak or a sanitizer report is a finding.
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

#include "documents/LoanConditionsFile.h"
#include "documents/ReportRegistry.h"
#include "engine/CalculationError.h"
#include "session/ExtraRepaymentForm.h"
#include "session/LoanSession.h"

namespace {

using namespace vantrel;

[[noreturn]] void Finding(const std::string& what) {
    std::fprintf(stderr, "finding: %s\n", what.c_str());
    std::abort();
}

// A folder of this process for the input and the saved file, made once.
const std::string& Folder() {
    static const std::string folder = [] {
        std::string pattern = "/tmp/vantrel-fuzz-XXXXXX";
        if (const char* root = std::getenv("TMPDIR"); root && *root) {
            pattern = std::string(root) + "/vantrel-fuzz-XXXXXX";
        }
        if (::mkdtemp(pattern.data()) == nullptr) Finding("cannot make a folder");
        return pattern;
    }();
    return folder;
}

LoanSession NewSession() {
    LoanSession session(MakeDate(2026, 1, 15), DocumentFormatSettings{".", "/", "dd/mm/yyyy"});
    session.ApplyLanguage("en");
    return session;
}

// Every document, table and the charts a calculated loan has; the refusals the user would see
// (a variant set or extra repayments that cannot be calculated) are expected.
void BuildEverything(LoanSession& session) {
    for (const ReportRow& row : ReportRows()) {
        try {
            if (row.buildDocument != nullptr) (void)session.Document(row.report);
            if (!row.printStylesheet.empty()) (void)session.PrintDocument(row.report);
            if (row.buildTable != nullptr) (void)session.Table(row.report);
        } catch (const CalculationError&) {
        } catch (const ExtraRepaymentError&) {
        } catch (const std::runtime_error& refused) {
            // The comparison and its table without extra repayments are refused in the
            // user's words; nothing else may be.
            if (row.report != Report::EarlyRepayment || !session.extras().empty()) throw;
        }
    }
    (void)session.LoanConditionsDocument();
    (void)session.ChartsPage();
}

// What the user typed and chose, as the calculation read it.
bool SameInputs(const LoanSession& a, const LoanSession& b) {
    const LoanInputs& x = a.state().inputs;
    const LoanInputs& y = b.state().inputs;
    return x.BaseValue == y.BaseValue && x.InitialValue == y.InitialValue &&
           x.RelativeNumber == y.RelativeNumber && x.MaturityOfLoan == y.MaturityOfLoan &&
           x.LoanInterestRate == y.LoanInterestRate &&
           x.LoanDisbursementMode == y.LoanDisbursementMode && x.CreditDate == y.CreditDate &&
           x.CreditSize == y.CreditSize && a.modes().initial == b.modes().initial &&
           a.CurrencyCode() == b.CurrencyCode() && a.commissions() == b.commissions() &&
           a.extras() == b.extras() && a.rateChanges().list() == b.rateChanges().list();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string input = Folder() + "/input.crd";
    const std::string saved = Folder() + "/saved.crd";
    {
        std::ofstream out(input, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
        if (!out) Finding("cannot write the input");
    }
    LoanSession session = NewSession();
    try {
        session.files().Load(input);
    } catch (const LoanFileError&) {
        return 0;
    }
    if (!session.CalculationSucceeded()) return 0;
    BuildEverything(session);

    session.files().Save(saved);
    LoanSession reopened = NewSession();
    try {
        reopened.files().Load(saved);
    } catch (const LoanFileError& error) {
        Finding(std::string("the saved file does not open: ") + error.what());
    }
    if (!reopened.CalculationSucceeded()) Finding("the saved loan is not calculated");
    if (!SameInputs(session, reopened)) Finding("the saved file opens to other inputs");
    return 0;
}
