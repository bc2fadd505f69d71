/*
 * Keeps the session's list of compared file paths in the order they were added. Add refuses a path
 * that names a file already listed, or any path once kMaxFiles are listed, by throwing
 * ComparedFileRefused with a translated message from strings_. In both cases it throws before the
 * list changes. Remove drops one entry by its place, and TakeOverFrom copies another list together
 * with its start date.
 */
#include "session/ComparedFiles.h"

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>
#include <system_error>

#include "documents/EarlyRepaymentDocument.h"

namespace vantrel {
namespace {

// The same file named two ways ("a/../b.crd", a relative path) is still the same file.
std::string SameFileKey(const std::string& path) {
    // When absolute() fails it yields an empty path, and the path as given is normalised instead.
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ignored);
    return (absolute.empty() ? std::filesystem::path(path) : absolute).lexically_normal().string();
}

}  // namespace

void ComparedFiles::Add(const std::string& path) {
    const std::string key = SameFileKey(path);
    // Each listed path is normalised again for every Add, so a listed path is compared by the same
    // rule as the new one.
    const bool listed =
        std::any_of(paths_.begin(), paths_.end(),
                    [&](const std::string& listedPath) { return SameFileKey(listedPath) == key; });
    if (listed) {
        const std::string name = std::filesystem::path(path).filename().string();
        // The message names only the file's last component, not its full path.
        throw ComparedFileRefused(FillPlaceholders(strings_.TrStrCompareFileTwice, {name}));
    }
    if (paths_.size() >= kMaxFiles) {
        throw ComparedFileRefused(
            FillPlaceholders(strings_.TrStrCompareTooMany, {std::to_string(kMaxFiles)}));
    }
    paths_.push_back(path);
}

void ComparedFiles::Remove(size_t index) {
    if (index >= paths_.size()) throw std::out_of_range("no compared file at this place");
    paths_.erase(paths_.begin() + static_cast<std::ptrdiff_t>(index));
}

void ComparedFiles::TakeOverFrom(const ComparedFiles& other) {
    today_ = other.today_;
    paths_ = other.paths_;
}

}  // namespace vantrel
