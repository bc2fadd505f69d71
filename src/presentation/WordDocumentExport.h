#pragma once

#include <chrono>
#include <stdexcept>
#include <stop_token>
#include <string>
#include <string_view>

namespace vantrel {

// How the word processor is run to make a .doc document out of an exported page.
struct WordProcessor {
    // LibreOffice's start program: a name looked up on PATH, or a path.
    std::string program = "soffice";
    // Where the private working folder is made; empty means TMPDIR, or /tmp without it.
    std::string temporaryRoot;
    // A conversion still running after this long is stopped and counts as failed.
    std::chrono::milliseconds timeLimit{120000};
};

// Why a word-processor export failed; each has its own message for the user.
enum class WordExportFailure {
    TemporaryFile,    // the private working folder or the page in it could not be made
    NoWordProcessor,  // the word processor is not installed
    Conversion,       // it ran but gave no document
    Storing,          // the document could not be written to the chosen file
    Cancelled,        // the user stopped it; nothing was written
};

class WordExportError : public std::runtime_error {
  public:
    WordExportError(WordExportFailure failure, const std::string& detail)
        : std::runtime_error(detail), failure_(failure) {}
    WordExportFailure failure() const { return failure_; }

  private:
    WordExportFailure failure_;
};

// Turns `exportedPage` (the bytes of an HTML export) into a Word 97 document at `targetPath`.
// The page and the word processor's profile live in a private folder made for this call and
// removed afterwards, whatever happens. The word processor runs headless with no shell between,
// never sees the target path, and must finish within the time limit. The result counts only
// when it is a non-empty compound document (it starts with D0 CF 11 E0); it then replaces the
// target atomically. On failure the target is untouched and WordExportError says why. A stop
// requested through `stop` ends the word processor with its helpers and fails as Cancelled,
// unless the document is already being stored.
void WriteWordDocumentExport(std::string_view exportedPage, const std::string& targetPath,
                             const WordProcessor& processor, std::stop_token stop = {});

}  // namespace vantrel
