#include "base/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "base/AbandonedTemporaries.h"

namespace vantrel {

PrivateFolder::PrivateFolder(const std::string& root, const std::string& prefix) {
    // A folder of a process that was killed is removed by the next one made beside it.
    RemoveAbandonedTemporaries(root, prefix + "-", true);
    std::string pattern = root + "/" + TemporaryNamePattern(prefix + "-");
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw PrivateFolderError("cannot make a folder in " + root + ": " + std::strerror(errno));
    }
    path_ = pattern;
}

PrivateFolder::~PrivateFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TemporaryRoot(const std::string& requested) {
    if (!requested.empty()) return requested;
    const char* tmpdir = std::getenv("TMPDIR");
    return tmpdir && *tmpdir ? tmpdir : "/tmp";
}

}  // namespace vantrel
