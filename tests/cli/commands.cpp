/*
 * Runs shell commands for the tests and hands back their exit status and both output streams. The
 * command line is joined with its paths quoted and run by std::system with its output sent to two
 * temporary files, which are then read and removed. run_velkor puts the pinned day and the
 * program's path in front and goes the same way.
 */
#include "cli/commands.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/pinned_days.h"

namespace velkor::testing {

namespace {

std::string slurp(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// A file of this run's own for a stream of the command, so that runs in
// parallel from one directory never read each other's output.
std::filesystem::path private_file(const char* stream) {
    std::string name =
        (std::filesystem::temp_directory_path() / (std::string("velkor-") + stream + "-XXXXXX"))
            .string();
    // mkstemp creates the file and writes its unique name over the X's in `name`; only the name is
    // kept, as the shell opens the file again itself.
    const int fd = mkstemp(name.data());
    if (fd >= 0) close(fd);
    return name;
}

}  // namespace

std::string quoted(const std::string& text) {
    std::string out = "'";
    // A quote ends the string, adds an escaped quote and starts the string again: it's becomes
    // 'it'\''s'.
    for (char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

CommandRun run_command(const std::string& command, const std::string& directory) {
    const std::filesystem::path out = private_file("out");
    const std::filesystem::path err = private_file("err");
    // `command` goes in unquoted, so it may carry options and variable settings; if cd fails, it
    // is not run and the status is not zero.
    const std::string line = "cd " + quoted(directory) + " && " + command + " </dev/null >" +
                             quoted(out.string()) + " 2>" + quoted(err.string());
    const int status = std::system(line.c_str());
    CommandRun run;
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = slurp(out);
    run.err = slurp(err);
    std::filesystem::remove(out);
    std::filesystem::remove(err);
    return run;
}

CommandRun run_velkor(const std::string& arguments, const std::string& directory) {
    // The commands' registers are of 1991; the summary's heading shows today.
    return run_command(
        today_setting(day_in_1991_registers()) + " " + quoted(VELKOR_BINARY) + " " + arguments,
        directory);
}

bool installed(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

}  // namespace velkor::testing
