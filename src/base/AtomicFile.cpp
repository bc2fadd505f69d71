#include "base/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <exception>
#include <fstream>
#include <string>
#include <system_error>

#include "base/AbandonedTemporaries.h"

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
void WriteToStreamDevice(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "cannot write " + path);
    try {
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) ThrowErrno(errno, "fcntl");
        WriteAll(fd, bytes);
    } catch (const std::system_error& failure) {
        ::close(fd);
        throw std::system_error(failure.code(), "cannot write " + path);
    }
    if (::close(fd) != 0) ThrowErrno(errno, "cannot write " + path);
}

// A save that was killed leaves its temporary file behind; the next save to the folder removes
// those of ended processes.
constexpr std::string_view kTemporaryPrefix = ".vantrel-save-";

}  // namespace

void IgnoreFileSizeLimitSignal() {
    std::signal(SIGXFSZ, SIG_IGN);
}

void WriteFileAtomically(const std::string& requestedPath, std::string_view bytes) {
    if (requestedPath.empty()) ThrowErrno(ENOENT, "cannot write an unnamed file");
    if (requestedPath.back() == '/') ThrowErrno(EISDIR, "cannot write " + requestedPath);
    const std::string path = ResolveLinks(requestedPath);
    struct stat existing {};
    if (::stat(path.c_str(), &existing) == 0 && IsStreamDevice(existing.st_mode)) {
        WriteToStreamDevice(path, bytes);
        return;
    }
    const std::string folder = FolderOf(path);

    const mode_t mode = TargetMode(path);
    RemoveAbandonedTemporaries(folder, kTemporaryPrefix, false);
    std::string temporary = folder + "/" + TemporaryNamePattern(kTemporaryPrefix);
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
        throw std::system_error(failure.code(), "cannot write " + requestedPath);
    }
    SyncFolder(folder);
}

}  // namespace vantrel
