#include "fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "context/messages.h"
#include "context/run_context.h"
#include "output/print_prompts.h"
#include "platform/clock.h"
#include "platform/headless_display.h"
#include "platform/keystrokes.h"
#include "register/open_register.h"
#include "ui/screen.h"

namespace velkor::fuzz {

namespace {

// Esc after Esc unwinds every screen; a loop that takes this many in a row
// without ending does not end on Esc at all.
constexpr int kMostEscapesInARow = 10000;

HeadlessDisplay display;
std::string scratch;  // the scratch directory, removed at exit
int reports = 0;
int escapes = 0;

InputEvent escape() {
    if (++escapes > kMostEscapesInARow) fault("an input loop does not end on Esc");
    InputEvent event;
    event.kind = InputKind::Key;
    event.key = keystroke_for_char(27);
    return event;
}

// Reports are counted; busy notices would only fill standard error run after
// run.
class CountingFrontEnd : public FrontEnd {
  public:
    void report(ReportKind, std::string_view) override { ++reports; }
    void busy_start(std::string_view, bool) override {}
    PrintConsole* print_console() override { return &print_prompts(); }
};
CountingFrontEnd counting;

}  // namespace

void set_up() {
    static bool done = false;
    if (done) return;
    done = true;
    // Every input runs in the one context and on the one register object of
    // the fuzzing process, unless its target makes one of its own.
    static const RunContext run;
    static OpenRegister books;
    // In memory where the machine offers it: the program syncs what it saves,
    // and a sync to a disk would cost more than the rest of a run.
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    pattern += "/velkor-fuzz-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0)
        fault("no scratch directory");
    scratch = pattern;
    std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(scratch, ignored);
    });
    setenv("VELKOR_PRINTER", "/dev/null", 1);
    set_today_source([] { return CivilDate{2026, 3, 15}; });
    set_pause_hook([](int) {});
    set_front_end(&counting);
    display.set_exhausted_hook(escape);
    screen_start(&display);
}

void write_file(const char* name, const std::uint8_t* data, std::size_t size) {
    const int fd = open(name, O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (fd < 0) fault("cannot write the input file");
    std::size_t done = 0;
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0) fault("cannot write the input file");
        done += static_cast<std::size_t>(n);
    }
    close(fd);
    escapes = 0;
}

int reports_made() { return reports; }
void reset_reports() { reports = 0; }

void fault(const char* what) {
    std::fprintf(stderr, "fuzz fault: %s\n", what);
    std::abort();
}

}  // namespace velkor::fuzz
