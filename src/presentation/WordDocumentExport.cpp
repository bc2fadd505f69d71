/*
 * Turns an exported HTML page into a Word 97 document by running the word processor headless on it
 * inside a private folder. WriteWordDocumentExport makes that folder with a fresh profile, writes
 * the prepared page and the profile settings, and finds the program. It then runs the program
 * under the time limit and the stop token. The outcome is judged in a fixed order: cancellation, a
 * program that could not be found or run, an abnormal end, and finally the output file's leading
 * bytes. Only a file that passes is handed to WriteFileAtomically; each failure checked here
 * becomes a WordExportError of one kind.
 */
#include "presentation/WordDocumentExport.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "base/AtomicFile.h"
#include "base/ChildProcess.h"
#include "base/PrivateFolder.h"
#include "presentation/WordProcessorPage.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// A fresh profile with two settings: no first-start work, and the profile counts as already
// used by this version (any version below 9999), which skips the graphics self-test that
// otherwise takes some seconds on every start with a new profile.
constexpr char kProfileSettings[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
    "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
    "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
    "<item oor:path=\"/org.openoffice.Setup/Product\"><prop oor:name=\"ooSetupLastVersion\" "
    "oor:op=\"fuse\"><value>9999.9</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\"><prop oor:name=\"FirstRun\" "
    "oor:op=\"fuse\"><value>false</value></prop></item>\n"
    "</oor:items>\n";

// Compared with the first four bytes of the converted file. A file shorter than four bytes, or one
// that could not be read, fails before the comparison.
constexpr char kCompoundDocumentSignature[] = "\xD0\xCF\x11\xE0";

// The conversion's private folder, or the export's failure to make one.
PrivateFolder MakeConversionFolder(const WordProcessor& processor) {
    // A PrivateFolderError is rethrown as TemporaryFile, so callers of the export handle a single
    // exception type.
    try {
        return PrivateFolder(TemporaryRoot(processor.temporaryRoot), "vantrel-export");
    } catch (const PrivateFolderError& error) {
        throw WordExportError(WordExportFailure::TemporaryFile, error.what());
    }
}

// The stream is checked only after close. A failed open, a short write or a failed flush therefore
// all end in the same TemporaryFile error.
void WriteNewFile(const fs::path& path, std::string_view bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        throw WordExportError(WordExportFailure::TemporaryFile, "cannot write " + path.string());
    }
}

// A file URL for the word processor's -env:UserInstallation: every byte outside the unreserved
// set and "/" is percent-encoded.
std::string FileUrl(const fs::path& path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path.string()) {
        const bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~' ||
                           c == '/';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

// Gives an empty string when the file cannot be opened. A missing output therefore fails the
// signature check and counts as a Conversion failure, not a read error.
std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {};
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Signal numbers and exit statuses are shown as plain numbers. NotStarted adds the system's text
// for the saved errno.
std::string DescribeOutcome(const ProgramOutcome& outcome) {
    switch (outcome.kind) {
        case ProgramOutcome::Kind::Exited:
            return "the word processor exited with status " + std::to_string(outcome.status);
        case ProgramOutcome::Kind::Signalled:
            return "the word processor was stopped by signal " + std::to_string(outcome.status);
        case ProgramOutcome::Kind::TimedOut:
            return "the word processor did not finish in time";
        case ProgramOutcome::Kind::Cancelled:
            return "the word processor was stopped on request";
        case ProgramOutcome::Kind::NotStarted:
            return std::string("the word processor could not be started: ") +
                   std::strerror(outcome.error);
    }
    // Reached only for a kind outside the enum; the message is then empty.
    return {};
}

}  // namespace

void WriteWordDocumentExport(std::string_view exportedPage, const std::string& targetPath,
                             const WordProcessor& processor, std::stop_token stop) {
    // The folder object lives until the function returns, and the page, the profile and the output
    // all lie inside it.
    const PrivateFolder folder = MakeConversionFolder(processor);
    // The converted file is looked for under this page's name with the doc extension, as
    // vantrel.doc in the output folder.
    const fs::path page = folder.path() / "vantrel.htm";
    const fs::path profile = folder.path() / "profile";
    const fs::path output = folder.path() / "out";
    std::error_code error;
    // The error_code overload is used so that a failure becomes a TemporaryFile error rather than
    // a filesystem_error.
    fs::create_directories(profile / "user", error);
    if (error) {
        throw WordExportError(WordExportFailure::TemporaryFile,
                              "cannot make " + profile.string() + ": " + error.message());
    }
    WriteNewFile(page, PageForWordProcessor(exportedPage));
    // The settings go into the profile that the -env:UserInstallation URL points at. They must
    // exist before the program starts, or it begins with a new, untuned profile.
    WriteNewFile(profile / "user" / "registrymodifications.xcu", kProfileSettings);

    // An empty result means the name was not found, which is reported before any process is
    // started.
    const std::string program = FindProgram(processor.program);
    if (program.empty()) {
        throw WordExportError(WordExportFailure::NoWordProcessor,
                              processor.program + " was not found");
    }
    // The page's markup decides its type: without the input filter a page that does not start
    // with <html> would be read as plain text.
    const ProgramOutcome outcome = RunProgram(
        {program, "-env:UserInstallation=" + FileUrl(profile), "--headless", "--norestore",
         "--nologo", "--nodefault", "--nolockcheck", "--infilter=HTML (StarWriter)", "--convert-to",
         "doc:MS Word 97", "--outdir", output.string(), page.string()},
        processor.timeLimit, stop);
    // The stop is checked first and also on its own. A stop requested after the program exited
    // normally still cancels, before anything is stored.
    if (outcome.kind == ProgramOutcome::Kind::Cancelled || stop.stop_requested()) {
        throw WordExportError(WordExportFailure::Cancelled, "the conversion was cancelled");
    }
    // ENOENT and EACCES mean the program is missing or cannot be executed. Any other start failure
    // falls through to Conversion below.
    if (outcome.kind == ProgramOutcome::Kind::NotStarted &&
        (outcome.error == ENOENT || outcome.error == EACCES)) {
        throw WordExportError(WordExportFailure::NoWordProcessor, DescribeOutcome(outcome));
    }
    // This covers Signalled, TimedOut and the remaining NotStarted cases.
    if (outcome.kind != ProgramOutcome::Kind::Exited) {
        throw WordExportError(WordExportFailure::Conversion, DescribeOutcome(outcome));
    }
    // The word processor exits with 0 also when it made nothing: only the file tells.
    const std::string document = ReadWholeFile(output / "vantrel.doc");
    // compare(0, 4, ...) reads the signature up to its terminating zero, so exactly four bytes are
    // compared.
    if (document.size() < 4 || document.compare(0, 4, kCompoundDocumentSignature) != 0) {
        throw WordExportError(WordExportFailure::Conversion,
                              "no Word document was made (" + DescribeOutcome(outcome) + ")");
    }
    // Only failures of the final store are reported as Storing. Every earlier failure leaves the
    // target as it was.
    try {
        WriteFileAtomically(targetPath, document);
    } catch (const std::system_error& failure) {
        throw WordExportError(WordExportFailure::Storing, failure.what());
    }
}

}  // namespace vantrel
