/*
 * Runs external programs. FindProgram looks a name up in the PATH folders. RunProgram starts the
 * program with posix_spawnp: output goes to /dev/null, it gets a new process group, SIGPIPE and
 * SIGXFSZ are set to default and the signal mask is empty. It then polls waitpid without blocking,
 * sleeping between polls, until the program exits, the deadline passes or a stop is requested.
 * Each path after a successful spawn sends SIGKILL to the group.
 */
#include "base/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace vantrel {
namespace {

bool IsExecutableFile(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

ProgramOutcome OutcomeOf(int waitStatus) {
    // Anything other than a normal exit is reported as Signalled, carrying the signal number.
    if (WIFEXITED(waitStatus)) return {ProgramOutcome::Kind::Exited, WEXITSTATUS(waitStatus), 0};
    return {ProgramOutcome::Kind::Signalled, WTERMSIG(waitStatus), 0};
}

// Kills what is left of the group and collects the program itself.
void KillGroup(pid_t pid) {
    ::kill(-pid, SIGKILL);
    // Reaping the program leaves no zombie; the wait is retried when a signal interrupts it.
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
}

}  // namespace

std::string FindProgram(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos) return IsExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    // This default list is used only when PATH is unset.
    const std::string folders = path ? path : "/usr/local/bin:/usr/bin:/bin";
    size_t start = 0;
    // The <= also visits the empty entry after a trailing colon; for "/bin:" the entries are
    // "/bin" and then ".".
    while (start <= folders.size()) {
        size_t end = folders.find(':', start);
        if (end == std::string::npos) end = folders.size();
        const std::string folder = end > start ? folders.substr(start, end - start) : ".";
        const std::string candidate = folder + "/" + name;
        if (IsExecutableFile(candidate)) return candidate;
        start = end + 1;
    }
    return {};
}

ProgramOutcome RunProgram(const std::vector<std::string>& arguments,
                          std::chrono::milliseconds timeLimit, std::stop_token stop) {
    ProgramOutcome outcome;
    if (arguments.empty()) {
        // The kind stays NotStarted.
        outcome.error = ENOENT;
        return outcome;
    }
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t files;
    posix_spawnattr_t attributes;
    posix_spawn_file_actions_init(&files);
    posix_spawnattr_init(&attributes);
    for (const int fd : {0, 1, 2}) {
        // Standard input opens read-only and both outputs open write-only.
        posix_spawn_file_actions_addopen(&files, fd, "/dev/null", fd == 0 ? O_RDONLY : O_WRONLY, 0);
    }
    // Its own group, so that everything it starts can be stopped together; default signal
    // handling, whatever the caller ignores.
    sigset_t defaults;
    sigemptyset(&defaults);
    sigaddset(&defaults, SIGPIPE);
    sigaddset(&defaults, SIGXFSZ);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setsigmask(&attributes, &none);
    // Group 0 makes the child's group id equal to its pid, so -pid addresses the whole group.
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(
        &attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &files, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    posix_spawnattr_destroy(&attributes);
    if (spawned != 0) {
        outcome.error = spawned;
        return outcome;
    }

    // The steady clock is not moved by changes to the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + timeLimit;
    auto pause = std::chrono::milliseconds(2);
    for (;;) {
        int status = 0;
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) {
            // Helpers the program left behind in its group go with it.
            ::kill(-pid, SIGKILL);
            return OutcomeOf(status);
        }
        if (done < 0 && errno != EINTR) {
            KillGroup(pid);
            return {ProgramOutcome::Kind::Signalled, SIGKILL, 0};
        }
        // The exit check comes before the deadline check, so a program that ends just at the
        // deadline counts as exited.
        if (std::chrono::steady_clock::now() >= deadline) {
            KillGroup(pid);
            return {ProgramOutcome::Kind::TimedOut, 0, 0};
        }
        if (stop.stop_requested()) {
            KillGroup(pid);
            return {ProgramOutcome::Kind::Cancelled, 0, 0};
        }
        std::this_thread::sleep_for(pause);
        // Pauses are 2, 4, 8, 16 ms, then 25 ms from then on.
        pause = std::min(pause * 2, std::chrono::milliseconds(25));
    }
}

}  // namespace vantrel
