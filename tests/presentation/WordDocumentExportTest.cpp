// Word 97 documents made by the word processor from an exported page: real conversions, and
// stand-in programs for the ways a conversion fails.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <stop_token>
#include <string>
#include <thread>

#include "PageTestSupport.h"
#include "base/ChildProcess.h"
#include "presentation/ReportExport.h"
#include "presentation/ReportRenderer.h"
#include "presentation/WordDocumentExport.h"
#include "support/ReadAll.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

class WordDocumentExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "vantrel-word-test-XXXXXX").string();
        folder_ = ::mkdtemp(pattern.data());
        fs::create_directory(TemporaryRoot());
        processor_.temporaryRoot = TemporaryRoot().string();
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path TemporaryRoot() const { return folder_ / "tmp"; }
    fs::path File(const char* name) const { return folder_ / name; }

    // A stand-in word processor: a shell script given the converter's arguments.
    std::string FakeProgram(const std::string& body) {
        const fs::path script = folder_ / ("fake-" + std::to_string(++fakes_));
        std::ofstream(script) << "#!/bin/sh\n"
                                 "for a in \"$@\"; do [ \"$prev\" = --outdir ] && out=$a; "
                                 "prev=$a; done\n"
                              << body << "\n";
        fs::permissions(script, fs::perms::owner_all);
        return script.string();
    }

    // The private working folder is gone after every export, whatever happened.
    void ExpectNothingLeftBehind() const { EXPECT_TRUE(fs::is_empty(TemporaryRoot())); }

    WordExportFailure FailureOf(const std::string& page, const fs::path& target) {
        try {
            WriteWordDocumentExport(page, target.string(), processor_);
        } catch (const WordExportError& error) {
            return error.failure();
        }
        ADD_FAILURE() << "the export succeeded";
        return WordExportFailure::TemporaryFile;
    }

    fs::path folder_;
    WordProcessor processor_;
    int fakes_ = 0;
};

// The report's tables come back out of the .doc: every section heading in order, the figures,
// the fee and each payment date. The test converts the documents back to text with the same
// word processor.
TEST_F(WordDocumentExportTest, DocumentHoldsTheReportsTables) {
    if (FindProgram("soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.files().Load(VANTREL_SOURCE_DIR "/examples/example.crd");
    struct Report {
        const char* language;
        const char* file;
        std::vector<std::string> inOrder;
    };
    const std::vector<Report> reports = {
        {"en",
         "report-en.doc",
         {"Loan terms", "Annuity payment size (USD)", "580.68", "Types of fees",
          "Fee for application review", "Loan repayment schedule", "05/03/2008", "05/04/2008",
          "05/03/2009", "7069.81", "Commission fees", "100.00"}},
        // "Условия кредита", "График погашения кредита" in UTF-8: the windows-1251 page is
        // read by its meta element.
        {"ru",
         "report-ru.DOC",
         {"\xD0\xA3\xD1\x81\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xB8\xD1\x8F \xD0\xBA\xD1\x80\xD0\xB5"
          "\xD0\xB4\xD0\xB8\xD1\x82\xD0\xB0",
          "580.68",
          "\xD0\x93\xD1\x80\xD0\xB0\xD1\x84\xD0\xB8\xD0\xBA \xD0\xBF\xD0\xBE\xD0\xB3\xD0\xB0"
          "\xD1\x88\xD0\xB5\xD0\xBD\xD0\xB8\xD1\x8F \xD0\xBA\xD1\x80\xD0\xB5\xD0\xB4\xD0\xB8"
          "\xD1\x82\xD0\xB0",
          "05/03/2009", "7069.81"}},
    };
    std::vector<std::string> arguments = {
        "soffice",      "-env:UserInstallation=file://" + (folder_ / "readback-profile").string(),
        "--headless",   "--norestore",
        "--convert-to", "txt:Text (encoded):UTF8",
        "--outdir",     (folder_ / "text").string()};
    for (const Report& report : reports) {
        session.ApplyLanguage(report.language);
        const std::optional<std::string> page = session.PrintPage(vantrel::Report::WholeReport);
        ASSERT_TRUE(page);
        ASSERT_TRUE(IsWordDocumentPath(report.file));
        WriteWordDocumentExport(EncodePageForExport(*page), File(report.file).string(), processor_);
        const std::string document = ReadAll(File(report.file));
        ASSERT_GT(document.size(), 512u);
        EXPECT_EQ(document.substr(0, 4), "\xD0\xCF\x11\xE0");
        ExpectNothingLeftBehind();
        arguments.push_back(File(report.file).string());
    }

    ASSERT_TRUE(RunProgram(arguments, 120s).Succeeded());
    for (const Report& report : reports) {
        const std::string text =
            ReadAll(folder_ / "text" / fs::path(report.file).replace_extension(".txt"));
        EXPECT_EQ(text.find('<'), std::string::npos) << "markup was taken for text";
        size_t at = 0;
        for (const std::string& part : report.inOrder) {
            const size_t found = text.find(part, at);
            EXPECT_NE(found, std::string::npos) << report.language << ": " << part;
            if (found != std::string::npos) at = found + part.size();
        }
    }
}

// Every figure of the report (loan-term values, amounts, dates, order numbers) stays whole on
// the document's page, right where the report has it on one line: the .doc is converted to PDF
// by the same word processor and read back as text line by line.
TEST_F(WordDocumentExportTest, FiguresAreNotBrokenAcrossLines) {
    if (FindProgram("soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    if (FindProgram("pdftotext").empty()) GTEST_SKIP() << "pdftotext is not installed";
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.files().Load(VANTREL_SOURCE_DIR "/examples/example.crd");
    const std::vector<std::string> languages = {"en", "ru"};
    std::vector<std::string> convert = {
        "soffice",      "-env:UserInstallation=file://" + (folder_ / "readback-profile").string(),
        "--headless",   "--norestore",
        "--convert-to", "pdf",
        "--outdir",     (folder_ / "pdf").string()};
    std::map<std::string, std::vector<std::string>> figures;
    for (const std::string& language : languages) {
        session.ApplyLanguage(language);
        const std::optional<std::string> page = session.PrintPage(vantrel::Report::WholeReport);
        ASSERT_TRUE(page);
        const XmlTree tree = XmlTree::FromPage(*page);
        ASSERT_TRUE(tree.ok());
        const std::string cells =
            "//TD[@class='result' or @class='result_w100' or @width='80']"
            "[contains('0123456789', substring(normalize-space(), 1, 1))]";
        const int count = tree.Count(cells);
        ASSERT_GT(count, 100);
        for (int i = 1; i <= count; ++i) {
            figures[language].push_back(
                tree.String("normalize-space((" + cells + ")[" + std::to_string(i) + "])"));
        }
        const fs::path document = File(("report-" + language + ".doc").c_str());
        WriteWordDocumentExport(EncodePageForExport(*page), document.string(), processor_);
        convert.push_back(document.string());
    }
    ASSERT_TRUE(RunProgram(convert, 120s).Succeeded());
    for (const std::string& language : languages) {
        const fs::path pdf = folder_ / "pdf" / ("report-" + language + ".pdf");
        const fs::path text = folder_ / ("report-" + language + ".txt");
        ASSERT_TRUE(RunProgram({"pdftotext", pdf.string(), text.string()}, 60s).Succeeded());
        const std::string lines = ReadAll(text);
        for (const std::string& figure : figures[language]) {
            EXPECT_NE(lines.find(figure), std::string::npos) << language << ": " << figure;
        }
    }
}

// What a program writes to its standard output; the arguments are quoted for the shell.
std::string OutputOf(const std::vector<std::string>& arguments) {
    std::string command;
    for (const std::string& argument : arguments) {
        command += " '";
        for (const char c : argument)
            command += c == '\'' ? std::string("'\\''") : std::string(1, c);
        command += '\'';
    }
    std::string output;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        ::pclose(pipe);
    }
    return output;
}

// The charts reach the document as pictures it holds, not as their labels in text nor as links
// to files that are gone, and the document's title is the report's: the .doc is printed to PDF
// by the same word processor and its images, title and text are read back.
TEST_F(WordDocumentExportTest, ChartsArePicturesHeldByTheDocument) {
    if (FindProgram("soffice").empty()) GTEST_SKIP() << "LibreOffice is not installed";
    for (const char* tool : {"pdfimages", "pdfinfo", "pdftotext"}) {
        if (FindProgram(tool).empty()) GTEST_SKIP() << tool << " is not installed";
    }
    LoanSession session(MakeDate(2009, 1, 15), PointSettings());
    session.files().Load(VANTREL_TEST_DATA "/extras/example-extras.crd");
    struct Export {
        const char* language;
        vantrel::Report report;
        const char* file;
    };
    const std::vector<Export> exports = {{"ru", vantrel::Report::Charts, "charts-ru.doc"},
                                         {"en", vantrel::Report::WholeReport, "report-en.doc"}};
    std::vector<std::string> convert = {
        "soffice",      "-env:UserInstallation=file://" + (folder_ / "readback-profile").string(),
        "--headless",   "--norestore",
        "--convert-to", "pdf",
        "--outdir",     (folder_ / "pdf").string()};
    std::map<std::string, std::string> titles, legendNames;
    for (const Export& e : exports) {
        session.ApplyLanguage(e.language);
        const std::optional<std::string> page = session.PrintPage(e.report);
        ASSERT_TRUE(page);
        const size_t title = page->find("<title>") + 7;
        titles[e.file] = page->substr(title, page->find("</title>") - title);
        legendNames[e.file] = session.strings().TrStrChartInterestPaid;
        WriteWordDocumentExport(EncodePageForExport(*page), File(e.file).string(), processor_);
        ExpectNothingLeftBehind();
        convert.push_back(File(e.file).string());
    }
    ASSERT_TRUE(RunProgram(convert, 120s).Succeeded());
    for (const Export& e : exports) {
        SCOPED_TRACE(e.file);
        const std::string pdf =
            (folder_ / "pdf" / fs::path(e.file).replace_extension(".pdf")).string();
        // One image per chart, as wide as the chart (680 pixels); the report's banner and the
        // charts' transparency masks ("smask") are not counted.
        const std::string images = OutputOf({"pdfimages", "-list", pdf});
        std::istringstream lines(images);
        int pictures = 0;
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string page, number, type;
            int width = 0;
            if (fields >> page >> number >> type >> width && type == "image" && width >= 679 &&
                width <= 682) {
                ++pictures;
            }
        }
        EXPECT_EQ(pictures, 3) << images;
        const std::string info = OutputOf({"pdfinfo", pdf});
        const size_t title = info.find("Title:");
        ASSERT_NE(title, std::string::npos) << info;
        const size_t value = info.find_first_not_of(' ', title + 6);
        EXPECT_EQ(info.substr(value, info.find('\n', value) - value), titles[e.file]);
        // The charts' legend is in the pictures, not in the text.
        EXPECT_EQ(OutputOf({"pdftotext", pdf, "-"}).find(legendNames[e.file]), std::string::npos);
    }
}

TEST_F(WordDocumentExportTest, WithoutTheWordProcessorNothingIsWritten) {
    processor_.program = "vantrel-no-such-word-processor";
    EXPECT_EQ(FailureOf("<html></html>", File("a.doc")), WordExportFailure::NoWordProcessor);
    EXPECT_FALSE(fs::exists(File("a.doc")));
    ExpectNothingLeftBehind();
}

TEST_F(WordDocumentExportTest, AnUnusableTemporaryFolderFails) {
    processor_.temporaryRoot = (folder_ / "missing").string();
    EXPECT_EQ(FailureOf("<html></html>", File("a.doc")), WordExportFailure::TemporaryFile);
    EXPECT_FALSE(fs::exists(File("a.doc")));
}

struct FakeCase {
    const char* name;
    const char* body;
};

void PrintTo(const FakeCase& c, std::ostream* out) {
    *out << c.name;
}

class WordProcessorFailure : public WordDocumentExportTest,
                             public ::testing::WithParamInterface<FakeCase> {};

// The word processor reports success whatever happened: only a real document counts, and the
// file the user chose keeps its old content.
TEST_P(WordProcessorFailure, KeepsTheTargetAndTheTemporaryFolderClean) {
    processor_.program = FakeProgram(GetParam().body);
    processor_.timeLimit = 300ms;
    std::ofstream(File("old.doc")) << "old";
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(FailureOf("<html></html>", File("old.doc")), WordExportFailure::Conversion);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(ReadAll(File("old.doc")), "old");
    ExpectNothingLeftBehind();
}

INSTANTIATE_TEST_SUITE_P(
    Fakes, WordProcessorFailure,
    ::testing::Values(FakeCase{"makes_nothing", "exit 0"},
                      FakeCase{"makes_an_empty_file",
                               "mkdir -p \"$out\"; : > \"$out/vantrel.doc\""},
                      FakeCase{"makes_text", "mkdir -p \"$out\"; echo text > \"$out/vantrel.doc\""},
                      FakeCase{"fails", "exit 3"}, FakeCase{"crashes", "kill -SEGV $$"},
                      FakeCase{"hangs", "sleep 30"},
                      FakeCase{"hangs_in_a_child", "sleep 30 & wait"}),
    [](const auto& tested) { return std::string(tested.param.name); });

// Cancel ends a conversion still running, with the helpers it started: the chosen file keeps
// its content and the private folder is gone.
TEST_F(WordDocumentExportTest, ACancelledConversionEndsAtOnceAndLeavesNothing) {
    const fs::path helperStarted = File("helper-started");
    processor_.program = FakeProgram("touch '" + helperStarted.string() +
                                     "'; sleep 30 & wait; mkdir -p \"$out\"; "
                                     "printf '\\320\\317\\021\\340' > \"$out/vantrel.doc\"");
    std::ofstream(File("old.doc")) << "old";
    std::stop_source cancel;
    std::thread user([&] {
        while (!fs::exists(helperStarted)) std::this_thread::sleep_for(5ms);
        cancel.request_stop();
    });
    const auto start = std::chrono::steady_clock::now();
    WordExportFailure failure = WordExportFailure::TemporaryFile;
    try {
        WriteWordDocumentExport("<html></html>", File("old.doc").string(), processor_,
                                cancel.get_token());
        ADD_FAILURE() << "the export succeeded";
    } catch (const WordExportError& error) {
        failure = error.failure();
    }
    user.join();
    EXPECT_EQ(failure, WordExportFailure::Cancelled);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 10s);
    EXPECT_EQ(ReadAll(File("old.doc")), "old");
    ExpectNothingLeftBehind();
}

TEST_F(WordDocumentExportTest, ADocumentThatCannotBeStoredFailsWithoutLeftovers) {
    processor_.program = FakeProgram(
        "mkdir -p \"$out\"; printf '\\320\\317\\021\\340 compound document' > "
        "\"$out/vantrel.doc\"");
    EXPECT_EQ(FailureOf("<html></html>", folder_ / "missing" / "a.doc"),
              WordExportFailure::Storing);
    ExpectNothingLeftBehind();

    WriteWordDocumentExport("<html></html>", File("a.doc").string(), processor_);
    EXPECT_EQ(ReadAll(File("a.doc")), "\xD0\xCF\x11\xE0 compound document");
}

// The word processor gets the page, a private profile and its output folder, never the user's
// path, and no shell reads the arguments. The page's tables carry border attributes, the only
// borders it draws.
TEST_F(WordDocumentExportTest, TheWordProcessorSeesOnlyThePrivateFolder) {
    const fs::path log = File("arguments.txt");
    const fs::path pageCopy = File("page.htm");
    processor_.program =
        FakeProgram("printf '%s\\n' \"$@\" > '" + log.string() +
                    "'; for a; do last=$a; done; cp \"$last\" '" + pageCopy.string() +
                    "'; mkdir -p \"$out\"; printf '\\320\\317\\021\\340' > "
                    "\"$out/vantrel.doc\"");
    const fs::path target = folder_ / "a $(touch pwned) 'b'.doc";
    WriteWordDocumentExport(
        "<html><TABLE class=\"result\"><TR><TD>1</TD></TR></TABLE><table>"
        "</table><tablet></html>",
        target.string(), processor_);
    EXPECT_TRUE(fs::exists(target));
    EXPECT_FALSE(fs::exists(folder_ / "pwned"));
    const std::string arguments = ReadAll(log);
    EXPECT_EQ(arguments.find("pwned"), std::string::npos);
    EXPECT_NE(arguments.find("--convert-to\ndoc:MS Word 97\n"), std::string::npos) << arguments;
    EXPECT_NE(arguments.find("--norestore\n"), std::string::npos);
    EXPECT_NE(arguments.find("-env:UserInstallation=file://" + TemporaryRoot().string()),
              std::string::npos);
    EXPECT_EQ(ReadAll(pageCopy),
              "<html><TABLE border=\"1\" cellspacing=\"0\" cellpadding=\"2\" class=\"result\">"
              "<TR><TD>1</TD></TR></TABLE><table border=\"1\" cellspacing=\"0\" "
              "cellpadding=\"2\"></table><tablet></html>");
}

}  // namespace
}  // namespace vantrel::testing
