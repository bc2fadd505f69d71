#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace vantrel {

// The loan-conditions files opened or saved last, newest first, each once, at most kLimit of
// them. Paths are kept absolute and without "." or ".." steps, so that one file reached by two
// spellings is listed once. The list is only a list: the window stores it with the settings
// and shows it as a menu.
class RecentFiles {
  public:
    static constexpr std::size_t kLimit = 10;
    // The longest path the system can open (PATH_MAX less its terminating zero). A longer entry
    // can only come from a damaged or hostile settings file, and would cost the menu and the
    // messages that show it seconds of layout.
    static constexpr std::size_t kLongestPath = 4095;

    RecentFiles() = default;
    // A list read back from the settings: empty entries, entries longer than kLongestPath and
    // repeats are dropped and only the first kLimit are kept, so that a hand-edited store
    // cannot make the menu longer.
    explicit RecentFiles(const std::vector<std::string>& stored);

    // Puts `path` at the front, removing an earlier entry of the same file and the oldest one
    // beyond the limit. An empty path is ignored.
    void Add(const std::string& path);
    // Removes `path` when it is listed; true if it was.
    bool Remove(const std::string& path);
    // Removes every entry whose file no longer exists and returns them, in list order.
    std::vector<std::string> DropMissing();
    void Clear() { paths_.clear(); }

    const std::vector<std::string>& paths() const { return paths_; }
    bool empty() const { return paths_.empty(); }

  private:
    std::vector<std::string> paths_;
};

// True when `path` names an existing file (no error for an unreadable folder: that is false).
bool RecentFileExists(const std::string& path);

}  // namespace vantrel
