#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel::testing {

struct ToolResult {
    int exitStatus = -1;
    std::string out;
    std::string err;
};

inline std::string ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline std::string ShellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs vantrel-report with the arguments in the C locale, and the shell's variable assignments
// `environment` ("NAME=value ...") if any, and collects what it wrote.
inline ToolResult RunTool(const std::vector<std::string>& arguments,
                          const std::string& environment = {}) {
    const auto folder = std::filesystem::temp_directory_path();
    const std::string stem = "vantrel-tool-" + std::to_string(getpid());
    const auto outPath = folder / (stem + ".out");
    const auto errPath = folder / (stem + ".err");
    std::string command = "LC_ALL=C " + environment + " " + ShellQuote(VANTREL_REPORT_TOOL);
    for (const std::string& argument : arguments) command += " " + ShellQuote(argument);
    command +=
        " >" + ShellQuote(outPath.string()) + " 2>" + ShellQuote(errPath.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    ToolResult result;
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFileBytes(outPath);
    result.err = ReadFileBytes(errPath);
    std::filesystem::remove(outPath);
    std::filesystem::remove(errPath);
    return result;
}

inline const std::string kExample = std::string(VANTREL_SOURCE_DIR) + "/examples/example.crd";

// The arguments with a fixed regional format and start date, so the output does not depend on
// the machine's locale or today's date.
inline std::vector<std::string> With(std::vector<std::string> arguments) {
    for (const char* option : {"--decimal-separator", ".", "--date-separator", "/",
                               "--short-date-format", "dd/mm/yyyy", "--start", "2009-01-15"}) {
        arguments.push_back(option);
    }
    return arguments;
}

}  // namespace vantrel::testing
