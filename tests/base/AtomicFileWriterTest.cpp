/*
 * Checks that AtomicFileWriter leaves the target untouched until Commit, removes its temporary
 * when dropped without one, and names the path in the error when it cannot open. Each test gets a
 * fresh folder holding a target that reads "old", and counts the folder's entries to see that no
 * temporary is left behind.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "base/AtomicFileWriter.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class AtomicFileWriterTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps runs of the test program that overlap from sharing a folder.
        folder_ = fs::temp_directory_path() / ("vantrel-writer-" + std::to_string(getpid()));
        fs::create_directories(folder_);
        std::ofstream(target(), std::ios::binary) << "old";
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path target() const { return folder_ / "results.csv"; }
    std::string Contents() const {
        std::ifstream in(target(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // One means only the target: a temporary left beside it would make two.
    int FilesInFolder() const {
        return static_cast<int>(std::distance(fs::directory_iterator(folder_), {}));
    }

  private:
    fs::path folder_;
};

TEST_F(AtomicFileWriterTest, ReplacesTheFileOnlyOnCommit) {
    AtomicFileWriter writer(target().string());
    writer.Write("first ");
    writer.Write("second");
    EXPECT_EQ(Contents(), "old");
    writer.Commit();
    EXPECT_EQ(Contents(), "first second");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFileWriterTest, AWriterGivenUpLeavesTheOldFileAndNoTemporary) {
    {
        AtomicFileWriter writer(target().string());
        writer.Write("half of it");
    }
    EXPECT_EQ(Contents(), "old");
    EXPECT_EQ(FilesInFolder(), 1);
}

TEST_F(AtomicFileWriterTest, AFolderThatIsNotThereIsNamed) {
    try {
        // The target is a regular file, so a path below it cannot be opened and the writer must
        // throw while it is constructed.
        AtomicFileWriter writer((target() / "below-a-file").string());
        FAIL() << "opened below a file";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("below-a-file"), std::string::npos);
    }
}

}  // namespace
}  // namespace vantrel
