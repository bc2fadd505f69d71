#include "base/PrivateFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace vantrel {

PrivateFolder::PrivateFolder(const std::string& root, const std::string& prefix) {
    std::string pattern = root + "/" + prefix + "-XXXXXX";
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
