#pragma once

#include <chrono>
#include <stop_token>
#include <string>
#include <vector>

namespace vantrel {

// How a program run by RunProgram ended.
struct ProgramOutcome {
    enum class Kind { Exited, Signalled, TimedOut, Cancelled, NotStarted };
    Kind kind = Kind::NotStarted;
    int status = 0;  // the exit status or the signal number
    int error = 0;   // errno when the program could not be started

    bool Succeeded() const { return kind == Kind::Exited && status == 0; }
};

// Runs `arguments` (the program first, found on PATH when it has no slash) without a shell, in
// its own process group, with standard input, output and error on /dev/null. A program still
// running after `timeLimit`, or when `stop` is requested, is killed with its whole group. Returns
// when the program has ended.
ProgramOutcome RunProgram(const std::vector<std::string>& arguments,
                          std::chrono::milliseconds timeLimit, std::stop_token stop = {});

// The full path of an executable file named `name` in the folders of PATH (or `name` itself
// when it holds a slash and is executable), or "" when there is none.
std::string FindProgram(const std::string& name);

}  // namespace vantrel
