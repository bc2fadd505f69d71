/*
 * Clears out temporary files and folders left by processes that have ended. Names have the form
 * <prefix><pid>-XXXXXX. TemporaryNamePattern builds this process's pattern.
 * RemoveAbandonedTemporaries reads the pid back from each matching name, checks that process has
 * ended, then checks the entry's owner and type without following links before deleting it.
 */
#include "base/AbandonedTemporaries.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace vantrel {
namespace {

// The process id in <pid>-XXXXXX, or 0 when `rest` is not of that form.
pid_t OwnerOf(std::string_view rest) {
    const size_t dash = rest.find('-');
    // A dash first means there are no digits; exactly six characters must follow the dash, as in
    // "1234-abcdef" (dash at 4, 11 - 4 - 1 = 6, owner 1234).
    if (dash == 0 || dash == std::string_view::npos || rest.size() - dash - 1 != 6) return 0;
    pid_t owner = 0;
    for (const char c : rest.substr(0, dash)) {
        // Stopping once owner passes 100000000 bounds the next step at 1000000009, so the value
        // cannot overflow.
        if (c < '0' || c > '9' || owner > 100000000) return 0;
        owner = owner * 10 + (c - '0');
    }
    return owner;
}

bool HasEnded(pid_t process) {
    // Signal 0 sends nothing. Only ESRCH counts as ended; EPERM, for a process of another user,
    // counts as running.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::string TemporaryNamePattern(std::string_view prefix) {
    return std::string(prefix) + std::to_string(::getpid()) + "-XXXXXX";
}

void RemoveAbandonedTemporaries(const std::string& folder, std::string_view prefix, bool folders) {
    DIR* listing = ::opendir(folder.c_str());
    if (listing == nullptr) return;
    const int folderFd = ::dirfd(listing);
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (!name.starts_with(prefix)) continue;
        const pid_t owner = OwnerOf(name.substr(prefix.size()));
        // The pid of this process is skipped because its own entries may still be in use.
        if (owner <= 0 || owner == ::getpid() || !HasEnded(owner)) continue;
        struct stat info {};
        // AT_SYMLINK_NOFOLLOW reports a link as a link, so it matches neither branch below and is
        // left alone.
        if (::fstatat(folderFd, entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0) continue;
        if (info.st_uid != ::geteuid()) continue;
        if (folders && S_ISDIR(info.st_mode)) {
            // remove_all does not follow the links it finds inside.
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(folder) / name, ignored);
        } else if (!folders && S_ISREG(info.st_mode)) {
            ::unlinkat(folderFd, entry->d_name, 0);
        }
    }
    ::closedir(listing);
}

}  // namespace vantrel
