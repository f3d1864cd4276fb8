// The whole program, from start-up through the menu bar to Quit, on the
// headless display over a copy of a fixture register, driven by
// thousands of seeded random keys and clicks per seed. Each start of the
// program runs in a child process that ends as the program does, and a Quit
// among the random keys is followed by a new start, until the keys are used
// up. Every start must end with status 0 (no crash, no sanitizer report, no
// leak), none may stop asking for keys, no internal error may be reported,
// and the register, validated before the first start, must at the end hold
// nothing that `velkor check` would rebuild, and still open and validate.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <new>
#include <random>
#include <string>
#include <thread>

#include "context/messages.h"
#include "context/preferences.h"
#include "platform/clock.h"
#include "platform/headless_display.h"
#include "platform/keystrokes.h"
#include "platform/process_exit.h"
#include "register/ledger.h"
#include "register/open_register.h"
#include "register/register_adoption.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "shell/command_line.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "support/fixture_run.h"
#include "support/posting_register.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {
namespace {

namespace fs = std::filesystem;

constexpr int kRandomSteps = 10000;  // keys and clicks per seed
// After the random steps, keys that lead out of every screen and through
// Quit; this many more without the program ending is a loop that cannot be
// left.
constexpr int kMostQuittingSteps = 5000;
// Without a key asked for in this long the program is stuck (the sanitizers
// make a step slow, but never this slow).
constexpr auto kStuckAfter = std::chrono::seconds(30);

// What the runs of one seed feed and note, shared by the test and the
// children that run the program.
struct KeyRun {
    std::mt19937 random;
    int steps = 0;
    MouseReport to_come[2];  // the rest of a click or a drag, in reverse order
    int coming = 0;
    std::atomic<int> asked{0};
    std::atomic<int> internal_errors{0};
    char location[256] = {};  // where the register last open lies
};
KeyRun* run = nullptr;

int pick(int below) { return std::uniform_int_distribution<int>(0, below - 1)(run->random); }

InputEvent key_event(Keystroke stroke) {
    InputEvent event;
    event.kind = InputKind::Key;
    event.key = stroke;
    return event;
}

InputEvent char_event(char c) {
    return key_event(keystroke_for_char(static_cast<unsigned char>(c)));
}

InputEvent class_event(int key_class) {
    switch (key_class) {
        case key::Enter:
        case key::Esc:
        case key::Tab:
            return key_event(keystroke_for_char(key_class));
        case key::Backspace:
            return key_event(backspace_keystroke());
        default:
            return key_event(Keystroke{0, static_cast<std::uint8_t>(key_class)});
    }
}

MouseReport random_cell(int buttons) {
    return MouseReport{buttons, 1 + pick(kScreenRows), 1 + pick(kScreenCols)};
}

// A press of the left button (now and then the right one, which is F1) on
// any cell, followed by its release there or, for one in four, by a drag to
// another cell and the release there.
InputEvent click_event() {
    InputEvent event;
    event.kind = InputKind::Mouse;
    event.mouse = random_cell(pick(8) == 0 ? kMouseRight : kMouseLeft);
    MouseReport end{0, event.mouse.row, event.mouse.col};
    if (pick(4) == 0) {
        const MouseReport moved = random_cell(event.mouse.buttons);
        end = MouseReport{0, moved.row, moved.col};
        run->to_come[run->coming++] = end;
        run->to_come[run->coming++] = moved;
    } else {
        run->to_come[run->coming++] = end;
    }
    return event;
}

// Text a user types into fields: letters, digits and what dates and amounts
// hold. No "/", so that a typed location cannot leave the scratch directory.
constexpr std::string_view kFieldChars =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .,-$";

// Weighted toward what a user presses: menu numbers, letters and digits,
// Enter and Esc, the cursor and paging keys, help and the calculator.
InputEvent random_event() {
    static constexpr std::array<int, 14> kCursorKeys = {
        key::Up,   key::Down, key::Left, key::Right, key::Home,     key::End,      key::PgUp,
        key::PgDn, key::Ins,  key::Del,  key::Tab,   key::ShiftTab, key::CtrlLeft, key::CtrlRight};
    static constexpr std::string_view kAltKeys = "ESVRACZ";
    const int roll = pick(100);
    if (roll < 10) return char_event(static_cast<char>('1' + pick(6)));
    if (roll < 40) return char_event(kFieldChars[pick(static_cast<int>(kFieldChars.size()))]);
    if (roll < 52) return class_event(key::Enter);
    if (roll < 66) return class_event(key::Esc);
    if (roll < 82) return class_event(kCursorKeys[pick(static_cast<int>(kCursorKeys.size()))]);
    if (roll < 85) return class_event(key::Backspace);
    if (roll < 87) return class_event(key::F1);
    if (roll < 89) return class_event(key::F2);
    if (roll < 90) return class_event(key::F3 + pick(8));
    if (roll < 91) return class_event(key::ShiftF1 + pick(30));  // Shift-, Ctrl- and Alt-F1 to F10
    if (roll < 94) return key_event(alt_keystroke_for_char(kAltKeys[pick(kAltKeys.size())]));
    if (roll < 95) return char_event(12);  // Ctrl-L, the list of choices
    if (roll < 96) return char_event(16);  // Ctrl-P, the screen print
    return click_event();
}

// The way out: mostly Esc, with the space bar for the notices that only it
// closes, "y" for the questions on the way (discard the changes, restore the
// field, exit), Tab back to a field that takes Esc, Backspace and Enter for a
// field that refuses it, and the Quit buttons by their keys and by clicks.
InputEvent quitting_event(int step) {
    if (step >= kMostQuittingSteps) {
        std::fprintf(stderr, "the program does not come back to Quit after %d more keys:\n", step);
        for (int row = 1; row <= kScreenRows; ++row)
            std::fprintf(stderr, "%s\n", read_screen_text(row, 1, kScreenCols).c_str());
        std::abort();
    }
    const int roll = pick(20);
    if (roll < 9) return class_event(key::Esc);
    if (roll < 10) return char_event(' ');
    if (roll < 12) return char_event('y');
    if (roll < 14) return class_event(key::Tab);
    if (roll < 15) return class_event(key::Backspace);
    if (roll < 16) return class_event(key::Enter);
    if (roll < 17) return char_event('q');
    if (roll < 18) return key_event(alt_keystroke_for_char('Q'));
    return click_event();
}

InputEvent next_event() {
    run->asked.fetch_add(1);
    if (run->coming > 0) {
        InputEvent event;
        event.kind = InputKind::Mouse;
        event.mouse = run->to_come[--run->coming];
        return event;
    }
    const int step = run->steps++;
    return step < kRandomSteps ? random_event() : quitting_event(step - kRandomSteps);
}

void note_report(ReportKind kind, std::string_view text) {
    if (kind == ReportKind::InternalError) {
        run->internal_errors.fetch_add(1);
        std::fprintf(stderr, "internal error after %d steps: %.*s\n", run->steps,
                     static_cast<int>(text.size()), text.data());
    }
}

// In a child, reports are noted and then shown in the program's own boxes.
class NotedReports : public FrontEndOverride {
  public:
    void report(ReportKind kind, std::string_view text) override {
        note_report(kind, text);
        FrontEndOverride::report(kind, text);
    }
};

// How a child ends: as the program does, noting first where its register is.
void end_child(int status) {
    std::snprintf(run->location, sizeof run->location, "%s",
                  register_file_state().previous_location.c_str());
    std::exit(status);
}

// One start of the program, from start-up to its end, in this child.
[[noreturn]] void run_program_in_child() {
    set_exit_hook(end_child);
    HeadlessDisplay display;
    display.set_exhausted_hook(next_event);
    start_up(CommandLine{}, &display);
    const NotedReports noted;
    main_menu();
    std::fprintf(stderr, "the menu loop ended without Quit\n");
    std::exit(1);
}

// Runs one start in a child process and waits for it; the child is killed
// when it stops asking for keys. Answers its exit status, -1 when it was
// killed.
int start_once() {
    const pid_t child = fork();
    if (child == 0) run_program_in_child();
    if (child < 0) return -1;
    int seen = run->asked.load();
    auto last = std::chrono::steady_clock::now();
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const auto now = std::chrono::steady_clock::now();
        if (run->asked.load() != seen) {
            seen = run->asked.load();
            last = now;
        } else if (now - last > kStuckAfter) {
            ADD_FAILURE() << "no key asked for after step " << run->steps;
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
    }
}

CivilDate march_1991() { return {1991, 3, 15}; }
CivilDate september_2026() { return {2026, 9, 30}; }

class RandomKeys : public ::testing::TestWithParam<unsigned> {
  protected:
    void SetUp() override {
        old_dir_ = fs::current_path();
        char pattern[] = "/tmp/velkor-keys-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        top_ = pattern;
        // One level down, so that a location typed as ".." stays inside.
        fs::create_directory(top_ / "work");
        // Odd seeds run over the household register (a fiscal year from
        // July), even seeds over the calendar-year one, each with a today
        // inside its year.
        const bool household = GetParam() % 2 == 1;
        fs::copy_file(fs::path(VELKOR_FIXTURES_DIR) /
                          (household ? "household-1991.reg" : "calendar-2026.reg"),
                      top_ / "work" / "VELKOR.REG");
        fs::permissions(top_ / "work" / "VELKOR.REG",
                        fs::perms::owner_read | fs::perms::owner_write);
        // Validated first, so that its figures are the sum of its lines, as
        // in daily use.
        testing::validate_in_place((top_ / "work").string());
        fs::current_path(top_ / "work");
        setenv("VELKOR_PRINTER", "/dev/null", 1);
        old_today_ = set_today_source(household ? march_1991 : september_2026);
        old_pause_ = set_pause_hook([](int) {});
        void* shared = mmap(nullptr, sizeof(KeyRun), PROT_READ | PROT_WRITE,
                            MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        run = new (shared) KeyRun;
        run->random.seed(GetParam());
    }
    void TearDown() override {
        if (run) {
            run->~KeyRun();
            munmap(run, sizeof(KeyRun));
            run = nullptr;
        }
        set_pause_hook(old_pause_);
        set_today_source(old_today_);
        fs::current_path(old_dir_);
        fs::remove_all(top_);
    }

  private:
    fs::path old_dir_;
    fs::path top_;
    TodaySource old_today_ = nullptr;
    PauseHook old_pause_ = nullptr;
};

// The register last open, opened again through the register core and
// validated, without screens.
void expect_register_opens_and_validates(const std::string& location) {
    const OpenRegister reopened;
    // Reports are noted, questions take their default answers and busy
    // notices show nothing.
    class WithoutScreens : public FrontEndOverride {
      public:
        void report(ReportKind kind, std::string_view text) override { note_report(kind, text); }
        Answer ask(const Question& question) override {
            return question.yes_default ? Answer::Yes : Answer::No;
        }
        void busy_start(std::string_view, bool) override {}
        void busy_done() override {}
    };
    const WithoutScreens plain;
    File file;
    ASSERT_TRUE(file.open(location + "VELKOR.REG", File::Mode::ReadWrite)) << location;
    ASSERT_EQ(adopt_register(file, false, location, JournalUse::Kept), AdoptResult::Adopted)
        << location;
    read_register_contents();
    validate_register(false);
    EXPECT_TRUE(close_register());
}

// `velkor check` on the register last open names no figure, index or record
// that validation would rebuild: what the keys left saved is the sum of the
// saved lines. (A split whose parts the keys left unequal to its amount is
// reported, as validation reports it, and is no repair.)
void expect_figures_rebuild_unchanged(const std::string& location) {
    const testing::CheckOutput check =
        testing::run_check(fs::absolute(location.empty() ? "." : location).string());
    ASSERT_TRUE(check.status == 0 || check.status == 1) << check.printed;
    for (const char* repair : {" rebuilt.", "index corrected.", " repaired.", "Header rewritten"})
        EXPECT_EQ(check.printed.find(repair), std::string::npos) << check.printed;
}

TEST_P(RandomKeys, TheProgramTakesThousandsOfRandomKeysAndLeavesASoundRegister) {
    int starts = 0;
    do {
        ++starts;
        const int status = start_once();
        ASSERT_EQ(status, 0) << "start " << starts << " ended badly after step " << run->steps;
    } while (run->steps < kRandomSteps);
    std::printf("seed %u: %d keys and clicks over %d starts\n", GetParam(), run->steps, starts);
    EXPECT_EQ(run->internal_errors.load(), 0);
    const std::string location = run->location;
    if (fs::exists(location + "VELKOR.REG")) {
        expect_figures_rebuild_unchanged(location);
        expect_register_opens_and_validates(location);
    }
    EXPECT_EQ(run->internal_errors.load(), 0);
}

// Seeds 1 to 8; VELKOR_KEY_SEEDS=N runs seeds 1 to N for a longer hunt
// (run test_shell directly with it set).
unsigned seed_count() {
    const char* asked = std::getenv("VELKOR_KEY_SEEDS");
    const int count = asked ? std::atoi(asked) : 0;
    return count > 0 ? static_cast<unsigned>(count) : 8u;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Range(1u, 1u + seed_count()));

}  // namespace
}  // namespace velkor
