// Saving to targets that are not plain files of the user: links, devices, pipes, read-only
// files, and the leftovers of a save that was killed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <system_error>

#include "LoanConditionsFileTestSupport.h"
#include "base/AtomicFile.h"

namespace vantrel {
namespace {

using testing_support::EndedProcess;
using testing_support::Entries;
using testing_support::ReadBytes;
using testing_support::TempFolder;
using testing_support::WriteBytes;

// Keeps only the file-type bits, so results compare directly with S_IFLNK, S_IFCHR or S_IFIFO.
// followLinks chooses stat, which describes the target, over lstat, which describes the entry
// itself. If the call fails, the failure is recorded and the value-initialized mode yields 0,
// which matches no type.
mode_t FileType(const std::string& path, bool followLinks) {
    struct stat info {};
    const int result = followLinks ? ::stat(path.c_str(), &info) : ::lstat(path.c_str(), &info);
    EXPECT_EQ(result, 0) << path;
    return info.st_mode & S_IFMT;
}

// The link must survive, /dev/null must still be a device, and the folder must hold nothing but
// the link, so no temporary is left behind.
TEST(AtomicFileSpecialTargetsTest, LinkToACharacterDeviceWritesToTheDevice) {
    const TempFolder folder;
    const std::string link = folder.File("null-link");
    ASSERT_EQ(::symlink("/dev/null", link.c_str()), 0);
    WriteFileAtomically(link, "discarded");
    EXPECT_EQ(FileType(link, false), S_IFLNK);
    EXPECT_EQ(FileType("/dev/null", true), S_IFCHR);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"null-link"});
}

TEST(AtomicFileSpecialTargetsTest, NamedPipeIsWrittenNotReplaced) {
    const TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    // The non-blocking reader is opened before the save so the pipe already has a reader when the
    // save opens it, and the later read does not wait.
    const int reader = ::open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    WriteFileAtomically(pipe, "through the pipe");
    char received[64] = {};
    // read can return -1 or 0 when nothing arrived. The guard turns that into an empty string, so
    // the comparison fails plainly.
    const ssize_t length = ::read(reader, received, sizeof received);
    ::close(reader);
    EXPECT_EQ(std::string(received, length > 0 ? static_cast<size_t>(length) : 0),
              "through the pipe");
    EXPECT_EQ(FileType(pipe, false), S_IFIFO);
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"pipe"});
}

// The test expects ENXIO, the error POSIX gives a non-blocking write-only open of a FIFO with no
// reader, rather than a wait. The pipe must stay a pipe.
TEST(AtomicFileSpecialTargetsTest, NamedPipeWithoutReaderFailsAtOnceAndStays) {
    const TempFolder folder;
    const std::string pipe = folder.File("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    try {
        WriteFileAtomically(pipe, "nobody listens");
        ADD_FAILURE() << "writing to a pipe without a reader succeeded";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ENXIO) << failure.what();
    }
    EXPECT_EQ(FileType(pipe, false), S_IFIFO);
}

struct LinkCase {
    const char* name;
    // A leading "@" is replaced by the temporary folder's path, so absolute links point into this
    // run's folder.
    const char* linkText;  // relative to the folder of the link, or absolute with @ for the base
    // When false, the link dangles and the save must create the target file.
    bool targetExists;
};

class AtomicFileLinkTest : public ::testing::TestWithParam<LinkCase> {};

TEST_P(AtomicFileLinkTest, TheLinkStaysAndItsTargetGetsTheContent) {
    const LinkCase& c = GetParam();
    const TempFolder folder;
    // Target and link sit in sibling folders, so "../real/loan.crd" resolves from links/ into
    // real/.
    ASSERT_EQ(::mkdir(folder.File("real").c_str(), 0755), 0);
    ASSERT_EQ(::mkdir(folder.File("links").c_str(), 0755), 0);
    const std::string target = folder.File("real/loan.crd");
    if (c.targetExists) {
        WriteBytes(target, "old");
        // A mode other than the usual default lets the final check show the save kept the existing
        // file's permissions.
        ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    }
    std::string linkText = c.linkText;
    if (linkText.starts_with("@")) linkText = folder.Path() + linkText.substr(1);
    const std::string link = folder.File("links/loan.crd");
    ASSERT_EQ(::symlink(linkText.c_str(), link.c_str()), 0);

    WriteFileAtomically(link, "new");

    EXPECT_EQ(FileType(link, false), S_IFLNK);
    EXPECT_EQ(ReadBytes(target), "new");
    // Exactly one entry in each folder: no temporary left in either, and the link was not replaced
    // by a file.
    EXPECT_EQ(Entries(folder.File("links")), std::set<std::string>{"loan.crd"});
    EXPECT_EQ(Entries(folder.File("real")), std::set<std::string>{"loan.crd"});
    if (c.targetExists) {
        struct stat info {};
        ASSERT_EQ(::stat(target.c_str(), &info), 0);
        // The 07777 mask compares permission, setuid, setgid and sticky bits only. It is checked
        // only when a file existed before the save.
        EXPECT_EQ(info.st_mode & 07777, 0640u);
    }
}

INSTANTIATE_TEST_SUITE_P(Links, AtomicFileLinkTest,
                         ::testing::Values(LinkCase{"relative", "../real/loan.crd", true},
                                           LinkCase{"absolute", "@/real/loan.crd", true},
                                           LinkCase{"dangling", "../real/loan.crd", false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

TEST(AtomicFileSpecialTargetsTest, LinkLoopFails) {
    const TempFolder folder;
    const std::string link = folder.File("loop");
    // The link names itself, so resolving it never ends. ELOOP is expected and the link must
    // remain.
    ASSERT_EQ(::symlink("loop", link.c_str()), 0);
    try {
        WriteFileAtomically(link, "new");
        ADD_FAILURE() << "writing through a link loop succeeded";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ELOOP) << failure.what();
    }
    EXPECT_EQ(FileType(link, false), S_IFLNK);
}

// Also as root, who passes every access check.
TEST(AtomicFileSpecialTargetsTest, ReadOnlyFileIsAFailureAndKeepsItsContent) {
    const TempFolder folder;
    const std::string path = folder.File("loan.crd");
    WriteBytes(path, "old");
    // Read-only for everyone. Run as root, the kernel would let an open for writing pass, so the
    // failure expected below must come from the save itself.
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    try {
        WriteFileAtomically(path, "new");
        ADD_FAILURE() << "a read-only file was replaced";
    } catch (const std::system_error& failure) {
        // Comparing with std::errc matches the portable error condition rather than a raw number.
        EXPECT_EQ(failure.code(), std::errc::permission_denied) << failure.what();
    }
    EXPECT_EQ(ReadBytes(path), "old");
    EXPECT_EQ(Entries(folder.Path()), std::set<std::string>{"loan.crd"});
}

// In a sticky folder everyone may write (as /tmp), a link made by another user who does not own
// the folder is not followed, as the kernel would not follow it; the user's own link is.
TEST(AtomicFileSpecialTargetsTest, LinkPlantedInASharedFolderIsRefused) {
    const TempFolder folder;
    const TempFolder elsewhere;
    // The sticky bit plus write access for everyone makes this folder shared in the way the
    // comment above describes.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 01777), 0);
    const std::string target = elsewhere.File("target");
    WriteBytes(target, "kept");
    const std::string own = folder.File("own-link");
    ASSERT_EQ(::symlink(target.c_str(), own.c_str()), 0);
    // This link belongs to the running user, who also owns the folder, so the save follows it.
    WriteFileAtomically(own, "written through the user's link");
    EXPECT_EQ(ReadBytes(target), "written through the user's link");

    const std::string planted = folder.File("planted-link");
    ASSERT_EQ(::symlink(target.c_str(), planted.c_str()), 0);
    // Only root may hand a link to another user id; everyone else skips the planted half after the
    // own-link half has run.
    if (::lchown(planted.c_str(), 65534, 65534) != 0) {
        GTEST_SKIP() << "only root can give a link to another user";
    }
    try {
        WriteFileAtomically(planted, "diverted");
        ADD_FAILURE() << "a planted link was followed";
    } catch (const std::system_error& error) {
        // EACCES is the error the kernel reports when it refuses to follow such a link.
        EXPECT_EQ(error.code().value(), EACCES) << error.what();
    }
    EXPECT_EQ(ReadBytes(target), "written through the user's link");
    EXPECT_EQ(FileType(planted, false), S_IFLNK);
    // Outside a shared folder the same link is followed.
    ASSERT_EQ(::chmod(folder.Path().c_str(), 0700), 0);
    WriteFileAtomically(planted, "followed");
    EXPECT_EQ(ReadBytes(target), "followed");
}

TEST(AtomicFileSpecialTargetsTest, TemporariesOfEndedSavesAreRemovedByTheNextSave) {
    const TempFolder folder;
    // Temporaries are named ".vantrel-save-" followed by a process id and a suffix. This one
    // carries the id EndedProcess returns.
    const std::string abandoned = ".vantrel-save-" + std::to_string(EndedProcess()) + "-a1B2c3";
    const std::string running = ".vantrel-save-1-d4E5f6";  // process 1 is always running
    // Has no process id in its name, so it must be left alone like any other user file.
    const std::string userFile = ".vantrel-save-notes";
    for (const std::string& name : {abandoned, running, userFile}) {
        WriteBytes(folder.File(name), "partial");
    }
    WriteFileAtomically(folder.File("loan.crd"), "new");
    // Only the temporary of the ended process is gone, and the save of loan.crd left none of its
    // own.
    EXPECT_EQ(Entries(folder.Path()), (std::set<std::string>{running, userFile, "loan.crd"}));
}

}  // namespace
}  // namespace vantrel
