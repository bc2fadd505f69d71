// The list of recent files: newest first, each file once, at most ten, missing files dropped.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "session/RecentFiles.h"

namespace vantrel {
namespace {

using Paths = std::vector<std::string>;

// Builds `count` distinct absolute paths, from "/loans/0.crd" up to "/loans/<count-1>.crd". Adding
// them in order leaves the highest number newest, so Numbered(12) ends with "/loans/11.crd".
Paths Numbered(int count) {
    Paths paths;
    for (int i = 0; i < count; ++i) paths.push_back("/loans/" + std::to_string(i) + ".crd");
    return paths;
}

TEST(RecentFiles, AddPutsTheFileFirstAndListsItOnce) {
    const struct {
        const char* name;
        Paths added;
        Paths expected;
    } cases[] = {
        {"newest first", {"/a.crd", "/b.crd", "/c.crd"}, {"/c.crd", "/b.crd", "/a.crd"}},
        {"reopened moves to front", {"/a.crd", "/b.crd", "/a.crd"}, {"/a.crd", "/b.crd"}},
        {"same file, other spelling",
         {"/l/a.crd", "/b.crd", "/l/x/../a.crd", "/l/./a.crd"},
         {"/l/a.crd", "/b.crd"}},
        {"empty path ignored", {"/a.crd", ""}, {"/a.crd"}},
    };
    // Each case starts from a fresh list so no earlier case leaves paths behind. The case name
    // goes with a failure to tell which case broke.
    for (const auto& c : cases) {
        RecentFiles recent;
        for (const std::string& path : c.added) recent.Add(path);
        EXPECT_EQ(recent.paths(), c.expected) << c.name;
    }
}

TEST(RecentFiles, KeepsTheTenNewest) {
    RecentFiles recent;
    for (const std::string& path : Numbered(12)) recent.Add(path);
    // Twelve adds against a limit of ten: the two oldest, 0 and 1, fall off, leaving 11 first and
    // 2 last.
    ASSERT_EQ(recent.paths().size(), RecentFiles::kLimit);
    EXPECT_EQ(recent.paths().front(), "/loans/11.crd");
    EXPECT_EQ(recent.paths().back(), "/loans/2.crd");
    // Reopening the oldest listed file makes room without losing another.
    recent.Add("/loans/2.crd");
    EXPECT_EQ(recent.paths().size(), RecentFiles::kLimit);
    // Moving 2 to the front leaves 3 as the oldest, and the size stays at the limit.
    EXPECT_EQ(recent.paths().front(), "/loans/2.crd");
    EXPECT_EQ(recent.paths().back(), "/loans/3.crd");
}

TEST(RecentFiles, RelativePathsBecomeAbsolute) {
    RecentFiles recent;
    recent.Add("loan.crd");
    // The expected path is built from the working directory at run time, so the test holds
    // wherever it runs.
    const std::string expected = (std::filesystem::current_path() / "loan.crd").string();
    EXPECT_EQ(recent.paths(), Paths{expected});
    // Remove has to match the absolute spelling that Add stored, not the relative one that was
    // added.
    EXPECT_TRUE(recent.Remove(expected));
    EXPECT_TRUE(recent.empty());
}

TEST(RecentFiles, StoredListIsCleanedAndCut) {
    // The duplicate "/a.crd" and the empty entry are dropped, and "/b/../b.crd" becomes "/b.crd".
    // That uses two of the ten slots, so only /loans/0 to /loans/7 fit after it.
    Paths stored = {"/a.crd", "", "/a.crd", "/b/../b.crd"};
    for (const std::string& path : Numbered(12)) stored.push_back(path);
    const RecentFiles recent(stored);
    ASSERT_EQ(recent.paths().size(), RecentFiles::kLimit);
    EXPECT_EQ(recent.paths()[0], "/a.crd");
    EXPECT_EQ(recent.paths()[1], "/b.crd");
    EXPECT_EQ(recent.paths()[2], "/loans/0.crd");
    EXPECT_EQ(recent.paths().back(), "/loans/7.crd");
}

TEST(RecentFiles, StoredPathsLongerThanAPathCanBeAreDropped) {
    // `longest` is a slash plus kLongestPath-1 letters, exactly kLongestPath characters. `longest
    // + "b"` is one over, and `tooLong` is far over.
    const std::string longest = "/" + std::string(RecentFiles::kLongestPath - 1, 'a');
    const std::string tooLong = "/" + std::string(1 << 20, 'b');
    const RecentFiles recent(Paths{tooLong, "/a.crd", longest + "b"});
    EXPECT_EQ(recent.paths(), Paths{"/a.crd"});
    EXPECT_EQ(RecentFiles(Paths{longest}).paths(), Paths{longest});
}

TEST(RecentFiles, RemoveAndClear) {
    RecentFiles recent(Paths{"/a.crd", "/b.crd", "/c.crd"});
    EXPECT_TRUE(recent.Remove("/b.crd"));
    EXPECT_FALSE(recent.Remove("/b.crd"));
    EXPECT_FALSE(recent.Remove(""));
    EXPECT_EQ(recent.paths(), (Paths{"/a.crd", "/c.crd"}));
    recent.Clear();
    EXPECT_TRUE(recent.empty());
}

TEST(RecentFiles, DropMissingRemovesOnlyFilesThatAreGone) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vantrel-recent-" + std::to_string(::getpid()));
    // sub.crd is made as a directory, so a path that exists but is not a file must also count as
    // missing.
    std::filesystem::create_directories(folder / "sub.crd");
    const std::string kept = (folder / "kept.crd").string();
    // The temporary stream writes and closes at the end of this statement, so `kept` exists before
    // DropMissing runs.
    std::ofstream(kept) << "<credit/>";
    const std::string gone = (folder / "gone.crd").string();
    const std::string directory = (folder / "sub.crd").string();

    RecentFiles recent(Paths{gone, kept, directory});
    // DropMissing returns the dropped paths in list order. A second call finds nothing left to
    // drop.
    EXPECT_EQ(recent.DropMissing(), (Paths{gone, directory}));
    EXPECT_EQ(recent.paths(), Paths{kept});
    EXPECT_TRUE(recent.DropMissing().empty());
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace vantrel
