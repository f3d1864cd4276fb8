/*
 * Delivers print bytes to one sink, a descriptor that is either an opened path or the write end of
 * a pipe into a spawned command. printer_port_send opens it on demand, loops over partial writes
 * and drops it on failure; printer_port_finish closes it and collects the command's exit status.
 * The sink and the failure text are plain globals without locking, so calls must not overlap.
 */
#include "platform/printer_port.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

extern char** environ;

namespace velkor {

namespace {

constexpr std::string_view kDefaultSink = "|lp";

struct PrinterSink {
    int fd = -1;
    pid_t command = -1;  // the running command, -1 for a path
};

PrinterSink sink;
std::string open_failure;  // why the sink could not be opened last, empty after a write failed

constexpr const char* kNamedBy = "; VELKOR_PRINTER names the printer.";

bool is_command(std::string_view name) { return !name.empty() && name.front() == '|'; }

int open_path(const std::string& path) {
    // O_NOCTTY keeps a terminal device named here from becoming the controlling terminal. The mode
    // applies only when the file is created.
    return ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOCTTY | O_CLOEXEC, 0600);
}

// Starts the command with a pipe as its standard input and /dev/null as its
// output, with the signals it may have inherited as ignored or blocked put
// back to their defaults.
bool start_command(std::string_view command) {
    std::vector<std::string> words = command_words(command);
    if (words.empty()) {
        open_failure = std::string("No printer command is given") + kNamedBy;
        return false;
    }
    int ends[2];
    // Close-on-exec keeps the write end out of the command; holding a copy of it, the command
    // would never see the end of its input.
    if (::pipe2(ends, O_CLOEXEC) != 0) return false;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // File actions run in the order added, so standard error copies the /dev/null just opened, not
    // the program's own output.
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t defaults;
    sigemptyset(&defaults);
    // Starting a program resets caught signals by itself but keeps ignored ones, so these are
    // named explicitly.
    for (int signal : {SIGPIPE, SIGHUP, SIGINT, SIGQUIT, SIGTERM})
        sigaddset(&defaults, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    // The pointers lead into `words`, which must stay alive and unchanged until the spawn call
    // returns.
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The error comes back as the return value, not through errno. A name without a slash is
    // looked up in PATH.
    const int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[0]);
    // With the read end closed on this side, the command holds it alone, so its exit shows up as
    // EPIPE on a later write.
    if (error != 0) {
        ::close(ends[1]);
        open_failure = "The printer command \"" + words[0] + "\" could not be started" + kNamedBy;
        return false;
    }
    sink.fd = ends[1];
    sink.command = pid;
    return true;
}

bool open_sink() {
    if (sink.fd >= 0) return true;
    // Cleared only for a fresh attempt; an open sink that later fails to write therefore leaves
    // the text empty.
    open_failure.clear();
    const std::string name = printer_sink_name();
    if (is_command(name)) return start_command(std::string_view(name).substr(1));
    sink.fd = open_path(name);
    if (sink.fd < 0) open_failure = "The printer \"" + name + "\" could not be opened" + kNamedBy;
    return sink.fd >= 0;
}

// A write with SIGPIPE held back, so that a command that has gone away gives
// EPIPE (or a short count) instead of ending the program.
ssize_t write_holding_sigpipe(int fd, const char* data, std::size_t size) {
    sigset_t pipe_signal;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    sigset_t before;
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &before);
    const ssize_t written = ::write(fd, data, size);
    // The signal calls below may change errno, and printer_port_send tests it for EINTR.
    const int error = errno;
    sigset_t pending;
    // If the caller had SIGPIPE blocked already, a pending one may be older than this write and is
    // left alone. Otherwise it must be consumed before the mask is restored, or it would be
    // delivered then.
    if (!sigismember(&before, SIGPIPE) && sigpending(&pending) == 0 &&
        sigismember(&pending, SIGPIPE)) {
        const timespec no_wait{};
        sigtimedwait(&pipe_signal, nullptr, &no_wait);  // take the signal this write raised
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    errno = error;
    return written;
}

// Closes the sink; answers whether a command ended successfully.
bool close_sink() {
    bool ok = true;
    // The pipe must close before the wait: a command that reads to the end of its input would
    // otherwise never finish, and neither would waitpid.
    if (sink.fd >= 0) ::close(sink.fd);
    if (sink.command > 0) {
        int status = 0;
        pid_t waited = -1;
        do {
            waited = ::waitpid(sink.command, &status, 0);
        } while (waited < 0 && errno == EINTR);
        // Death by a signal counts as failure as well as a nonzero exit status. A path skips this
        // and answers true.
        ok = ok && waited == sink.command && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    sink = PrinterSink{};
    return ok;
}

}  // namespace

std::string printer_sink_name() {
    const char* name = std::getenv("VELKOR_PRINTER");
    return (name == nullptr || *name == '\0') ? std::string(kDefaultSink) : std::string(name);
}

std::vector<std::string> command_words(std::string_view command) {
    std::vector<std::string> words;
    std::size_t at = 0;
    while (at < command.size()) {
        const std::size_t start = command.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // The last word has no blank after it, so npos is cut to the size: "lp -d x" gives 0-2,
        // 3-5 and 6-7.
        const std::size_t end = std::min(command.find_first_of(" \t", start), command.size());
        words.emplace_back(command.substr(start, end - start));
        at = end;
    }
    return words;
}

std::size_t printer_port_send(std::string_view bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        if (!open_sink()) return sent;
        const ssize_t written =
            write_holding_sigpipe(sink.fd, bytes.data() + sent, bytes.size() - sent);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            // This also waits for the command to end and discards its result. Sending the
            // remaining bytes later starts a new run.
            close_sink();
            return sent;
        }
        sent += static_cast<std::size_t>(written);
    }
    return sent;
}

bool printer_port_finish() { return close_sink(); }

const std::string& printer_port_open_failure() { return open_failure; }

}  // namespace velkor
