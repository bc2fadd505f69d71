// A loan's rate changes travel with its file: saved, reopened, cleared by a file without them,
// and kept when a file does not open.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "SessionFixture.h"
#include "documents/LoanConditionsFile.h"

namespace vantrel::testing {
namespace {

namespace fs = std::filesystem;

// Each test gets its own folder in the system temp directory, named with the process id so that
// test processes running at the same time do not share files. The constructor creates the folder
// and the destructor deletes it with everything in it, so saved and copied files never carry over
// into the next test.
class RateChangeFilesTest : public SessionTest {
  protected:
    RateChangeFilesTest()
        : folder(fs::temp_directory_path() / ("vantrel-rates-" + std::to_string(getpid()))) {
        fs::create_directories(folder);
    }
    ~RateChangeFilesTest() override { fs::remove_all(folder); }

    // Joins a bare file name onto the test's folder, so every file a test saves or loads stays
    // inside the folder the destructor removes.
    std::string Path(const char* name) const { return (folder / name).string(); }

    fs::path folder;
};

TEST_F(RateChangeFilesTest, SavedReopenedAndClearedByAFileWithoutThem) {
    session.Recalculate();
    // The two changes use different aims, so the reopened file has to carry each entry's aim as
    // well as its date and rate.
    const RateChangeList changes = {{MakeDate(2009, 6, 1), 0.185, RateChangeAim::KeepPayment},
                                    {MakeDate(2009, 9, 15), 0.12, RateChangeAim::KeepTerm}};
    session.rateChanges().Replace(changes);
    // The list is recalculated and checked before saving, so the file that is written holds a loan
    // that was computed with both changes.
    session.Recalculate();
    ASSERT_TRUE(session.CalculationSucceeded()) << session.errorText();
    session.files().Save(Path("with.crd"));
    // Emptying the list before the second save gives a file with no changes. Loading it after
    // with.crd then tests that a file without changes clears the list rather than leaving the
    // earlier one.
    session.rateChanges().Replace({});
    session.files().Save(Path("without.crd"));

    session.files().Load(Path("with.crd"));
    EXPECT_EQ(session.rateChanges().list(), changes);
    EXPECT_NE(session.Document(Report::Result).find("<new_rates>"), std::string::npos);
    session.files().Load(Path("without.crd"));
    EXPECT_TRUE(session.rateChanges().list().empty());
    EXPECT_EQ(session.Document(Report::Result).find("<new_rates>"), std::string::npos);
}

TEST_F(RateChangeFilesTest, AFileThatDoesNotOpenChangesNothing) {
    // A sample file with two changes is loaded first, so a failed load has a list it must leave
    // alone.
    session.files().Load(std::string(VANTREL_TEST_DATA) + "/rates/example-rate-changes.crd");
    const RateChangeList before = session.rateChanges().list();
    ASSERT_EQ(before.size(), 2u);
    // The fuzz corpus file, as its name suggests, holds rate changes on a single date. The session
    // refuses it with LoanFileError, and the list must still equal the one loaded before.
    fs::copy_file(fs::path(VANTREL_SOURCE_DIR) / "fuzz/corpus/rate-changes-on-one-date.crd",
                  folder / "refused.crd");
    EXPECT_THROW(session.files().Load(Path("refused.crd")), LoanFileError);
    EXPECT_EQ(session.rateChanges().list(), before);
}

}  // namespace
}  // namespace vantrel::testing
