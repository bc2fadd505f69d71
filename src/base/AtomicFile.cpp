#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

#include "base/AbandonedTemporaries.h"
#include "base/AtomicFileWriter.h"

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

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// A link in a sticky folder that everyone may write (/tmp) that neither this user nor the
// folder's owner made may have been planted to point a save elsewhere. The kernel refuses to
// follow such a link (fs.protected_symlinks); the save follows links itself, so it keeps the
// same rule.
void RefusePlantedLink(const std::string& path, const struct stat& link) {
    struct stat folder {};
    if (::stat(FolderOf(path).c_str(), &folder) != 0) return;  // the save then fails there
    const bool shared = (folder.st_mode & S_ISVTX) != 0 && (folder.st_mode & S_IWOTH) != 0;
    if (shared && link.st_uid != ::geteuid() && link.st_uid != folder.st_uid) {
        ThrowErrno(EACCES, "cannot write " + path +
                               ": a link another user made in a shared folder is not followed");
    }
}

// The file a save to `path` updates: symbolic links are followed (each relative link from its
// own folder) so that the link stays and the file it names gets the new content. A missing
// final target is created. Loops and over-long chains fail as the system would.
std::string ResolveLinks(std::string path) {
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(path.c_str(), &info) != 0) {
            if (errno == ENOENT) return path;
            ThrowErrno(errno, "cannot inspect " + path);
        }
        if (!S_ISLNK(info.st_mode)) return path;
        RefusePlantedLink(path, info);
        std::string target(static_cast<size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(path.c_str(), target.data(), target.size());
        if (length < 0) ThrowErrno(errno, "cannot read the link " + path);
        target.resize(static_cast<size_t>(length));
        if (target.empty()) ThrowErrno(ENOENT, "cannot write " + path);
        path = target.front() == '/' ? target : FolderOf(path) + "/" + target;
    }
    ThrowErrno(ELOOP, "cannot write " + path);
}

bool IsStreamDevice(mode_t mode) {
    return S_ISCHR(mode) || S_ISFIFO(mode);
}

// The permission bits the new file should get: those of the file it replaces, or those a plain
// create would give. A file nobody may write is not replaced: root passes every access check,
// so the mode bits decide.
mode_t TargetMode(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno != ENOENT) ThrowErrno(errno, "cannot inspect " + path);
        return 0666 & ~CurrentUmask();
    }
    if (S_ISDIR(info.st_mode)) ThrowErrno(EISDIR, "cannot write " + path);
    if (!S_ISREG(info.st_mode)) ThrowErrno(EPERM, "cannot write " + path + ", not a regular file");
    if ((info.st_mode & 0222) == 0) ThrowErrno(EACCES, "cannot write the read-only file " + path);
    if (::access(path.c_str(), W_OK) != 0) ThrowErrno(errno, "cannot write " + path);
    return info.st_mode & 07777;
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

// A character device or a named pipe is written to as it is: it cannot be replaced, and
// renaming a file over it would remove the device. A pipe without a reader fails at once
// (ENXIO) instead of waiting for one.
int OpenStreamDevice(const std::string& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot write " + path);
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        const int error = errno;
        ::close(fd);
        ThrowErrno(error, "cannot write " + path);
    }
    return fd;
}

// A save that was killed leaves its temporary file behind; the next save to the folder removes
// those of ended processes.
constexpr std::string_view kTemporaryPrefix = ".vantrel-save-";

}  // namespace

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

AtomicFileWriter::AtomicFileWriter(const std::string& requestedPath)
    : requestedPath_(requestedPath) {
    if (requestedPath.empty()) ThrowErrno(ENOENT, "cannot write an unnamed file");
    if (requestedPath.back() == '/') ThrowErrno(EISDIR, "cannot write " + requestedPath);
    path_ = ResolveLinks(requestedPath);
    struct stat existing {};
    if (::stat(path_.c_str(), &existing) == 0 && IsStreamDevice(existing.st_mode)) {
        device_ = true;
        fd_ = OpenStreamDevice(path_);
        return;
    }
    folder_ = FolderOf(path_);

    const mode_t mode = TargetMode(path_);
    RemoveAbandonedTemporaries(folder_, kTemporaryPrefix, false);
    temporary_ = folder_ + "/" + TemporaryNamePattern(kTemporaryPrefix);
    fd_ = ::mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) ThrowErrno(errno, "cannot create a file in " + folder_);
    if (::fchmod(fd_, mode) != 0) Fail(errno);
}

AtomicFileWriter::~AtomicFileWriter() {
    Abandon();
}

void AtomicFileWriter::Abandon() noexcept {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!device_ && !temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

// The message names the file, as it always has, not the step that failed.
void AtomicFileWriter::Fail(int error) {
    Abandon();
    ThrowErrno(error, "cannot write " + (device_ ? path_ : requestedPath_));
}

void AtomicFileWriter::Write(std::string_view bytes) {
    if (fd_ < 0) throw std::logic_error("AtomicFileWriter: write after the end");
    try {
        WriteAll(fd_, bytes);
    } catch (const std::system_error& failure) {
        Fail(failure.code().value());
    }
}

void AtomicFileWriter::Commit() {
    if (fd_ < 0) throw std::logic_error("AtomicFileWriter: commit after the end");
    if (!device_ && ::fsync(fd_) != 0) Fail(errno);
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) Fail(errno);
    if (device_) return;
    if (::rename(temporary_.c_str(), path_.c_str()) != 0) Fail(errno);
    temporary_.clear();
    SyncFolder(folder_);
}

void WriteFileAtomically(const std::string& requestedPath, std::string_view bytes) {
    AtomicFileWriter writer(requestedPath);
    writer.Write(bytes);
    writer.Commit();
}

}  // namespace vantrel
