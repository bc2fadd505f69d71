// HTML export of the printable reports, and which file names make a word-processor document.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "PageTestSupport.h"
#include "presentation/ReportExport.h"
#include "presentation/ReportRenderer.h"
#include "support/FileSizeLimit.h"
#include "support/ReadAll.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

struct PathCase {
    const char* path;
    bool word;
};

class WordDocumentPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(WordDocumentPath, OnlyTheDocExtensionInAnyCase) {
    EXPECT_EQ(IsWordDocumentPath(GetParam().path), GetParam().word) << GetParam().path;
}

// Only a final .doc extension in any letter case counts, even a bare ".doc" file name; .docx,
// .doc.htm, a folder named a.doc and a name merely ending in doc do not.
INSTANTIATE_TEST_SUITE_P(
    Names, WordDocumentPath,
    ::testing::Values(PathCase{"/home/a/report.doc", true}, PathCase{"/home/a/report.DOC", true},
                      PathCase{"report.Doc", true}, PathCase{"/x/.doc", true},
                      PathCase{"/home/a/report.htm", false}, PathCase{"/home/a/report.html", false},
                      PathCase{"/home/a/report.txt", false}, PathCase{"/home/a/report", false},
                      PathCase{"/home/a/report.docx", false},
                      PathCase{"/home/a/report.doc.htm", false},
                      PathCase{"/home/a.doc/report", false}, PathCase{"/home/a/reportdoc", false}));

class TempFolder {
  public:
    TempFolder() {
        // mkdtemp replaces the trailing XXXXXX in place, so the pattern is kept in a writable
        // string whose buffer it edits.
        std::string pattern = (fs::temp_directory_path() / "vantrel-export-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    // Removes the folder together with every file a test wrote into it.
    ~TempFolder() { fs::remove_all(path_); }
    const fs::path& path() const { return path_; }

  private:
    fs::path path_;
};

struct ExportCase {
    const char* language;
    const char* stylesheet;
};

// Google Test prints a parameter through this, so a failing case reads as e.g. "ru PRINT_XSL"
// rather than as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* out) {
    *out << c.language << " " << c.stylesheet;
}

class HtmlExport : public ::testing::TestWithParam<ExportCase> {};

// The file holds the page in the language's code page: read back by the charset it declares it
// is the very page the view shows, tables and texts alike.
TEST_P(HtmlExport, WritesTheViewsPageInTheDeclaredCodePage) {
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.files().Load(VANTREL_SOURCE_DIR "/examples/example.crd");
    session.ApplyLanguage(GetParam().language);
    // The lookup is dereferenced unchecked, so every stylesheet named by EveryPrintableReport must
    // map to a report.
    const std::optional<std::string> page =
        session.PrintPage(*ReportOfPrintStylesheet(GetParam().stylesheet));
    ASSERT_TRUE(page);

    const TempFolder folder;
    const fs::path file = folder.path() / "report.htm";
    WriteHtmlExport(*page, file.string());
    const std::string bytes = ReadAll(file);

    // Russian pages are written in windows-1251, the other three languages in windows-1252.
    const std::string charset =
        std::string(GetParam().language) == "ru" ? "windows-1251" : "windows-1252";
    EXPECT_EQ(MetaCharset(bytes), charset);
    // rfind from position 0 looks for the text only at the very start of the file.
    EXPECT_EQ(bytes.rfind("<?xml", 0), std::string::npos) << "nothing is added before the page";
    // The file has no XML declaration, so one naming the expected charset is put in front for the
    // parser to decode it by, and a page root joins its several top elements.
    const XmlTree exported("<?xml version=\"1.0\" encoding=\"" + charset + "\"?><page>" + bytes +
                           "</page>");
    const XmlTree shown = XmlTree::FromPage(*page);
    ASSERT_TRUE(exported.ok());
    ASSERT_TRUE(shown.ok());
    EXPECT_GT(shown.Count("//TABLE"), 0);
    EXPECT_EQ(exported.Count("//TABLE"), shown.Count("//TABLE"));
    EXPECT_EQ(exported.Count("//TR"), shown.Count("//TR"));
    // String normalises whitespace, so the whole texts compare without regard to line breaks or
    // indentation.
    EXPECT_EQ(exported.String("/page"), shown.String("/page"));
    EXPECT_EQ(exported.String("//title"), shown.String("//title"));
}

// Four languages times five stylesheets: 20 cases.
std::vector<ExportCase> EveryPrintableReport() {
    std::vector<ExportCase> cases;
    for (const char* language : {"en", "fr", "de", "ru"}) {
        for (const char* stylesheet : {"PRINT_XSL", "PRINT_RESULT_XSL", "PRINT_PAY_SHEDULE_XSL",
                                       "PRINT_PAY_COMMISSION_XSL", "VARIANT_SET_XSL"}) {
            cases.push_back({language, stylesheet});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Reports, HtmlExport, ::testing::ValuesIn(EveryPrintableReport()));

TEST(HtmlExportFailure, MissingFolderFailsWithTheSystemsReason) {
    const TempFolder folder;
    const fs::path file = folder.path() / "missing" / "report.htm";
    try {
        WriteHtmlExport("<html></html>", file.string());
        ADD_FAILURE() << "no error";
    } catch (const std::system_error& failure) {
        // The write must fail with the system's ENOENT and leave no file behind.
        EXPECT_EQ(failure.code(), std::errc::no_such_file_or_directory);
    }
    EXPECT_FALSE(fs::exists(file));
}

// A file-size limit makes the write stop half-way, as a full disk would, also for root.
TEST(HtmlExportFailure, WriteStoppingHalfWayKeepsTheOldFile) {
    const TempFolder folder;
    const fs::path file = folder.path() / "report.htm";
    std::ofstream(file) << "old export";
    {
        // The limit holds only in this block, so ReadAll below runs without it; the 4109-byte page
        // is well past 1024 bytes.
        const FileSizeLimit limit(1024);
        EXPECT_THROW(WriteHtmlExport("<html>" + std::string(4096, 'x') + "</html>", file.string()),
                     std::system_error);
    }
    EXPECT_EQ(ReadAll(file), "old export");
    // One entry only: the failed write left no other file beside the old one.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1);
}

}  // namespace
}  // namespace vantrel::testing
