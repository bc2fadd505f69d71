#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantrel {

// A folder could not be made; the message names where and why.
class PrivateFolderError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// A folder only this user can enter (mkdtemp), removed with what is in it when the work that
// needed it ends, whether it succeeded or not.
class PrivateFolder {
  public:
    // Makes `root`/`prefix`-<process id>-XXXXXX, after removing the ones of ended processes.
    // Throws PrivateFolderError.
    PrivateFolder(const std::string& root, const std::string& prefix);
    ~PrivateFolder();
    PrivateFolder(const PrivateFolder&) = delete;
    PrivateFolder& operator=(const PrivateFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    std::filesystem::path path_;
};

// Where temporary folders go: `requested` when given, else $TMPDIR, else /tmp.
std::string TemporaryRoot(const std::string& requested);

}  // namespace vantrel
