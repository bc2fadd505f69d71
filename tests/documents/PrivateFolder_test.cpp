// The private folders of exports: made for the work, removed after it, and the ones a killed
// export left behind removed by the next.
#include "base/PrivateFolder.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "LoanConditionsFileTestSupport.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;
using testing_support::EndedProcess;
using testing_support::Entries;
using testing_support::TempFolder;
using testing_support::WriteBytes;

TEST(PrivateFolderTest, FoldersOfEndedProcessesAreRemovedByTheNextOne) {
    const TempFolder root;
    const TempFolder elsewhere;
    const std::string ended = std::to_string(EndedProcess());
    const std::string abandoned = "vantrel-xlsx-" + ended + "-a1B2c3";
    const std::string running = "vantrel-xlsx-1-d4E5f6";  // process 1 is always running
    const std::string link = "vantrel-xlsx-" + ended + "-g7H8i9";
    const std::string otherPrefix = "vantrel-export-" + ended + "-j1K2l3";
    for (const std::string& name : {abandoned, running, otherPrefix}) {
        fs::create_directory(root.File(name));
        WriteBytes(root.File(name) + "/export.xlsx", "partial");
    }
    // A link is never followed: what it points to stays.
    WriteBytes(elsewhere.File("kept"), "kept");
    fs::create_directory_symlink(elsewhere.Path(), root.File(link));

    std::string made;
    {
        const PrivateFolder folder(root.Path(), "vantrel-xlsx");
        made = folder.path().filename().string();
        EXPECT_TRUE(made.starts_with("vantrel-xlsx-" + std::to_string(::getpid()) + "-")) << made;
        EXPECT_EQ(Entries(root.Path()), (std::set<std::string>{running, link, otherPrefix, made}));
    }
    EXPECT_EQ(Entries(root.Path()), (std::set<std::string>{running, link, otherPrefix}));
    EXPECT_EQ(Entries(elsewhere.Path()), std::set<std::string>{"kept"});
}

}  // namespace
}  // namespace vantrel
