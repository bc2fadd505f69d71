/*
 * Keeps the recent-files list as normalized absolute path strings, newest first, with no repeats
 * and at most kLimit entries. Paths entering through the constructor, Add and Remove all pass
 * through Normalized, so a plain string comparison finds the same file. DropMissing asks
 * RecentFileExists about each entry and keeps only the ones it accepts.
 */
#include "session/RecentFiles.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace vantrel {
namespace {

// The absolute, lexically normal form; a path whose absolute form cannot be had (no current
// folder) stays as it was given.
std::string Normalized(const std::string& path) {
    // The error_code overload reports a filesystem failure here instead of throwing.
    std::error_code error;
    const std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error) return path;
    return absolute.lexically_normal().string();
}

}  // namespace

RecentFiles::RecentFiles(const std::vector<std::string>& stored) {
    for (const std::string& entry : stored) {
        // Stops once kLimit paths are kept, so later stored entries are never looked at. Repeats
        // are found after normalization, so "a/../b" and "b" count once.
        if (paths_.size() == kLimit) break;
        if (entry.empty() || entry.size() > kLongestPath) continue;
        const std::string path = Normalized(entry);
        if (std::find(paths_.begin(), paths_.end(), path) == paths_.end()) paths_.push_back(path);
    }
}

void RecentFiles::Add(const std::string& path) {
    if (path.empty()) return;
    const std::string normal = Normalized(path);
    // Removing first and then inserting at the front moves a listed file to the top instead of
    // listing it twice. When an eleventh path comes in, resize drops the oldest one, the last.
    Remove(normal);
    paths_.insert(paths_.begin(), normal);
    if (paths_.size() > kLimit) paths_.resize(kLimit);
}

bool RecentFiles::Remove(const std::string& path) {
    // An empty path is searched as it is, without normalizing.
    const std::string normal = path.empty() ? path : Normalized(path);
    const auto found = std::find(paths_.begin(), paths_.end(), normal);
    if (found == paths_.end()) return false;
    paths_.erase(found);
    return true;
}

std::vector<std::string> RecentFiles::DropMissing() {
    std::vector<std::string> missing;
    std::vector<std::string> present;
    // Each entry goes into exactly one of the two lists, in list order.
    for (const std::string& path : paths_) {
        (RecentFileExists(path) ? present : missing).push_back(path);
    }
    paths_ = std::move(present);
    return missing;
}

bool RecentFileExists(const std::string& path) {
    std::error_code error;
    // With the error_code overload, a failed status query gives false instead of an exception.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace vantrel
