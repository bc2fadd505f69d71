/*
 * Tests WriteFileAtomically on real files in a fresh TempFolder. New bytes must replace the old
 * ones exactly, an existing file keeps its permission bits, and a new file gets 0666 under the
 * process umask. Every failure throws std::system_error and leaves the folder as it was. The
 * read-only-folder case runs inside WithoutRootRights, so that root cannot write past the 0555
 * mode.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <system_error>

#include "LoanConditionsFileTestSupport.h"
#include "base/AtomicFile.h"

namespace vantrel {
namespace {

using testing_support::Entries;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Masks with 07777, so the setuid, setgid and sticky bits are kept along with rwx. A failed stat
// records a failure and returns 0 from the zero-filled struct.
mode_t PermissionBits(const std::string& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    return info.st_mode & 07777;
}

mode_t Umask() {
    // umask can only be read by setting it, so it is swapped for 0 and put straight back.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return mask;
}

// Runs the scope without the rights of root, who may write anywhere: a read-only folder is
// read-only only for everybody else.
class WithoutRootRights {
  public:
    WithoutRootRights() : wasRoot_(::geteuid() == 0) {
        // A failed seteuid leaves dropped_ false, which Effective then reports.
        if (wasRoot_) dropped_ = ::seteuid(65534) == 0;
    }
    ~WithoutRootRights() {
        // Root is taken back only if it was given up; failing to get it back aborts rather than
        // run later tests with the wrong rights.
        if (wasRoot_ && dropped_ && ::seteuid(0) != 0) std::abort();
    }
    bool Effective() const { return !wasRoot_ || dropped_; }

  private:
    bool wasRoot_;
    bool dropped_ = false;
};

TEST(WriteFileAtomicallyTest, ReplacesTheContentAndLeavesNothingElse) {
    const TempFolder folder;
    const std::string path = folder.File("loan.crd");
    WriteBytes(path, "old content that is longer than the new one");
    // Eleven bytes with CR LF and an embedded NUL, so the length is given explicitly. The new
    // content is shorter than the old, so any leftover old bytes would show.
    WriteFileAtomically(path, std::string("new\r\n\0bytes", 11));
    EXPECT_EQ(ReadBytes(path), std::string("new\r\n\0bytes", 11));
    // Only the target name remains, so no temporary file survives a successful write.
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"loan.crd"});
}

TEST(WriteFileAtomicallyTest, KeepsThePermissionBitsOfTheReplacedFile) {
    const TempFolder folder;
    const std::string path = folder.File("loan.crd");
    WriteBytes(path, "old");
    // 0640 differs from the usual 0666 & ~umask, so finding it afterwards shows the mode was
    // carried over.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    WriteFileAtomically(path, "new");
    EXPECT_EQ(PermissionBits(path), 0640u);
}

TEST(WriteFileAtomicallyTest, NewFileGetsTheUsualPermissions) {
    const TempFolder folder;
    const std::string path = folder.File("new.crd");
    WriteFileAtomically(path, "");
    EXPECT_EQ(ReadBytes(path), "");
    // For example, with a umask of 022 this is 0644.
    EXPECT_EQ(PermissionBits(path), 0666u & ~Umask());
}

TEST(WriteFileAtomicallyTest, ReadOnlyFolderFailsAndKeepsTheOldFile) {
    const TempFolder folder;
    const std::string path = folder.File("loan.crd");
    const std::string old = "old\r\ncontent\r\n";
    WriteBytes(path, old);
    // Without write permission on the folder, no new entry can be created beside the target.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0555), 0);
    {
        const WithoutRootRights guard;
        if (!guard.Effective()) GTEST_SKIP() << "cannot give up root rights";
        try {
            WriteFileAtomically(path, "new");
            ADD_FAILURE() << "writing into a read-only folder succeeded";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code(), std::errc::permission_denied) << failure.what();
        }
    }
    // The guard has given back the original user by this point.
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"loan.crd"});
}

TEST(WriteFileAtomicallyTest, FailedRenameRemovesTheTemporaryFile) {
    const TempFolder folder;
    // The target is a non-empty folder, so the write cannot replace it; the listing then shows the
    // temporary file was removed.
    const std::string path = folder.File("a-folder");
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    ASSERT_EQ(::mkdir((path + "/inside").c_str(), 0755), 0);
    EXPECT_THROW(WriteFileAtomically(path, "new"), std::system_error);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"a-folder"});
}

TEST(WriteFileAtomicallyTest, MissingFolderFails) {
    const TempFolder folder;
    try {
        WriteFileAtomically(folder.File("no-such-folder/loan.crd"), "new");
        ADD_FAILURE() << "writing into a missing folder succeeded";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code(), std::errc::no_such_file_or_directory) << failure.what();
    }
    // An empty path throws too; its error code is not checked.
    EXPECT_THROW(WriteFileAtomically("", "new"), std::system_error);
}

}  // namespace
}  // namespace vantrel
