// The window's list of files compared with its current loan, and the comparison the session
// makes of them as Report::Compare.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "SessionFixture.h"
#include "session/ComparedFiles.h"

namespace vantrel::testing {
namespace {

// Builds paths under the compare folder of the test data directory given by VANTREL_TEST_DATA.
std::string Offer(const std::string& name) {
    return std::string(VANTREL_TEST_DATA) + "/compare/" + name;
}

const std::string kA = Offer("bank-a.crd");
const std::string kB = Offer("bank-b-higher-fee.crd");
const std::string kC = Offer("bank-c-lower-rate.crd");
// Add accepts this path; as the cases show, the list checks room and sameness, not whether the
// file reads.
const std::string kUnreadable = Offer("unreadable.crd");

class ComparedFilesTest : public SessionTest {};

struct ListCase {
    const char* what;
    std::vector<std::string> before;
    std::string added;
    const char* refusal;  // nullptr when the file is taken
};

// Each case names the list before, the file added and the refusal it gets, if any.
TEST_F(ComparedFilesTest, ListTakesUpToThreeDifferentFiles) {
    const std::vector<ListCase> cases = {
        {"the first file", {}, kA, nullptr},
        {"the third file", {kA, kB}, kC, nullptr},
        {"a file that does not open yet", {}, kUnreadable, nullptr},
        {"the same path again", {kA, kB}, kB, "The file bank-b-higher-fee.crd is already in the"},
        {"the same file named another way",
         {kA},
         std::string(VANTREL_TEST_DATA) + "/compare/../compare/bank-a.crd",
         "The file bank-a.crd is already"},
        {"a fourth file", {kA, kB, kC}, kUnreadable, "At most 3 files can be compared"},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        // A new list is made for each case with the session's strings, so earlier cases leave
        // nothing behind.
        ComparedFiles files(session.strings(), MakeDate(2026, 1, 1));
        for (const std::string& path : c.before) files.Add(path);
        if (c.refusal == nullptr) {
            files.Add(c.added);
            std::vector<std::string> expected = c.before;
            expected.push_back(c.added);
            // A taken file goes at the end, keeping the order of addition.
            EXPECT_EQ(files.paths(), expected);
            continue;
        }
        try {
            files.Add(c.added);
            ADD_FAILURE() << "taken";
        } catch (const ComparedFileRefused& refused) {
            // rfind at position 0 matches only at the start, so this checks that the message
            // begins with the expected text.
            EXPECT_EQ(std::string(refused.what()).rfind(c.refusal, 0), 0U) << refused.what();
        }
        // A refused file leaves the list as it was.
        EXPECT_EQ(files.paths(), c.before);
    }
}

TEST_F(ComparedFilesTest, RemoveTakesTheFileAtItsPlace) {
    ComparedFiles& files = session.comparedFiles();
    files.Add(kA);
    files.Add(kB);
    files.Add(kC);
    files.Remove(1);
    EXPECT_EQ(files.paths(), (std::vector<std::string>{kA, kC}));
    // Index 2 is past the end of the two remaining files, so out_of_range is thrown and nothing is
    // removed.
    EXPECT_THROW(files.Remove(2), std::out_of_range);
    EXPECT_EQ(files.paths(), (std::vector<std::string>{kA, kC}));
}

TEST_F(ComparedFilesTest, RefusalsAreInTheSessionLanguage) {
    // After the session switches to German, the refusal must come in German too.
    session.ApplyLanguage("de");
    ComparedFiles& files = session.comparedFiles();
    files.Add(kA);
    try {
        files.Add(kA);
        FAIL() << "taken";
    } catch (const ComparedFileRefused& refused) {
        EXPECT_STREQ(refused.what(), "Die Datei bank-a.crd ist bereits im Vergleich.");
    }
}

// The table's headings name the offers after the figures' column, the current loan first.
std::vector<std::string> OfferNames(const ReportTable& table) {
    return std::vector<std::string>(table.headings.begin() + 1, table.headings.end());
}

TEST_F(ComparedFilesTest, ComparisonHasTheCurrentLoanFirstThenTheFiles) {
    // The current loan must calculate without a message before it can head the comparison.
    ASSERT_EQ(RecalculateMessage(), "");
    session.comparedFiles().Add(kB);
    session.comparedFiles().Add(kC);
    EXPECT_EQ(OfferNames(session.Table(Report::Compare)),
              (std::vector<std::string>{"Current loan", "bank-b-higher-fee.crd",
                                        "bank-c-lower-rate.crd"}));
    const std::optional<std::string> page = session.Page(Report::Compare);
    ASSERT_TRUE(page);
    // Positions in the page show its order: the current loan, then the files as they were added.
    const size_t current = page->find("Current loan");
    const size_t b = page->find("bank-b-higher-fee.crd");
    const size_t c = page->find("bank-c-lower-rate.crd");
    ASSERT_NE(current, std::string::npos);
    ASSERT_NE(b, std::string::npos);
    ASSERT_NE(c, std::string::npos);
    EXPECT_LT(current, b);
    EXPECT_LT(b, c);
    // The printed page matches the screen page, and the document also names the files.
    EXPECT_EQ(session.PrintPage(Report::Compare), page);
    EXPECT_NE(session.Document(Report::Compare).find("bank-c-lower-rate.crd"), std::string::npos);
}

TEST_F(ComparedFilesTest, OpenedLoanIsNamedByItsFileAndKeepsTheList) {
    session.comparedFiles().Add(kB);
    // Loading kA as the current loan names its column after the file and leaves the compared list
    // untouched.
    session.files().Load(kA);
    session.Recalculate();
    EXPECT_EQ(session.comparedFiles().paths(), std::vector<std::string>{kB});
    EXPECT_EQ(OfferNames(session.Table(Report::Compare)),
              (std::vector<std::string>{"bank-a.crd", "bank-b-higher-fee.crd"}));
}

TEST_F(ComparedFilesTest, FileThatBecameUnreadableShowsItsReasonAndTheOthersCompare) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("compared-files-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string copy = (folder / "was-fine.crd").string();
    std::filesystem::copy_file(kB, copy, std::filesystem::copy_options::overwrite_existing);
    ASSERT_EQ(RecalculateMessage(), "");
    session.comparedFiles().Add(copy);
    session.comparedFiles().Add(kC);
    // The file is overwritten after Add took it, so the failure shows only when the table reads
    // the files again.
    std::ofstream(copy, std::ios::trunc) << "no longer a loan";
    const ReportTable table = session.Table(Report::Compare);
    // The table is already built, so the folder can be removed before the checks.
    std::filesystem::remove_all(folder);

    EXPECT_EQ(OfferNames(table),
              (std::vector<std::string>{"Current loan", "was-fine.crd", "bank-c-lower-rate.crd"}));
    std::string cells;
    for (const auto& row : table.rows) {
        for (const auto& cell : row.cells) cells += cell.text + "|";
    }
    // The broken file keeps its column and shows the load error in its cells, while the other
    // files are still compared.
    EXPECT_NE(cells.find(session.strings().TrStrLoadFileError), std::string::npos) << cells;
    const std::optional<std::string> page = session.Page(Report::Compare);
    ASSERT_TRUE(page);
    EXPECT_NE(page->find(session.strings().TrStrLoadFileError), std::string::npos);
}

}  // namespace
}  // namespace vantrel::testing
