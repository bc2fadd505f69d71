#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// WriteFileAtomically in parts, for output made as it is written: the target is replaced only by
// Commit, with everything written; a writer destroyed before (an exception on the way) removes
// its temporary file and leaves the target as it was. A stream device is written to directly,
// as WriteFileAtomically does. Every failure throws std::system_error naming the file.
class AtomicFileWriter {
  public:
    explicit AtomicFileWriter(const std::string& path);
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void Write(std::string_view bytes);
    void Commit();

  private:
    void Abandon() noexcept;
    [[noreturn]] void Fail(int error);

    std::string requestedPath_;
    std::string path_;       // with the links resolved
    std::string folder_;     // of path_
    std::string temporary_;  // the file written until Commit renames it
    int fd_ = -1;
    bool device_ = false;
};

}  // namespace vantrel
