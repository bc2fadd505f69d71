#include "documents/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>

namespace vantrel {
namespace {

[[noreturn]] void ThrowErrno(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// The process umask without changing it (umask() can only be read by setting it, which would
// race with other threads creating files). Linux reports it in /proc since 4.7.
mode_t CurrentUmask() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Umask:", 0) != 0) continue;
        try {
            return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8)) & 0777;
        } catch (const std::exception&) {
            break;
        }
    }
    return 022;
}

// The permission bits the new file should get: those of the file it replaces, or those a plain
// create would give.
mode_t TargetMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0) return info.st_mode & 07777;
    if (errno != ENOENT) ThrowErrno(errno, "cannot inspect " + path);
    return 0666 & ~CurrentUmask();
}

void WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno(errno, "write");
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
}

// Makes the rename itself durable. Some file systems cannot sync a folder (EINVAL); the data
// is then as safe as they allow.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot open folder " + folder);
    const int result = ::fsync(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0 && error != EINVAL) ThrowErrno(error, "cannot flush folder " + folder);
}

}  // namespace

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
    if (path.empty()) ThrowErrno(ENOENT, "cannot write an unnamed file");
    if (path.back() == '/') ThrowErrno(EISDIR, "cannot write " + path);
    const size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "."
                               : slash == 0               ? "/"
                                                          : path.substr(0, slash);

    const mode_t mode = TargetMode(path);
    std::string temporary = folder + "/.vantrel-save-XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot create a file in " + folder);

    try {
        try {
            if (::fchmod(fd, mode) != 0) ThrowErrno(errno, "fchmod");
            WriteAll(fd, bytes);
            if (::fsync(fd) != 0) ThrowErrno(errno, "fsync");
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (::close(fd) != 0) ThrowErrno(errno, "close");
        if (::rename(temporary.c_str(), path.c_str()) != 0) ThrowErrno(errno, "rename");
    } catch (const std::system_error& failure) {
        ::unlink(temporary.c_str());
        throw std::system_error(failure.code(), "cannot write " + path);
    }
    SyncFolder(folder);
}

}  // namespace vantrel
