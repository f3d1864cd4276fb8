/*
 * Drives the program's screens from a script and lets a test read back what they show. The test
 * queues keys and mouse reports on a display, the program takes them when it waits for input, and
 * the rows are then read from the screen. When the script runs dry, a hook fails the test and
 * answers Esc so that the program can back out. The captured reports and the count of such waits
 * are shared by the whole file and reset by each new harness, so use one at a time.
 */
#include "support/screen_harness.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/keystrokes.h"
#include "printing/print_job.h"
#include "shell/screen_front_end.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor::testing {

namespace {

constexpr int kExhaustedLimit = 1000;

std::vector<CapturedReport> captured;
int exhausted_calls = 0;

// The text is a view that may not outlive the call, so a copy is kept.
void capture(ReportKind kind, std::string_view text) {
    captured.push_back(CapturedReport{kind, std::string(text)});
}

// Passes the calls overridden here on to a ScreenFrontEnd; reports are not among them and are left
// to the base class.
class ScreensButReports : public FrontEndOverride {
  public:
    Answer ask(const Question& question) override { return screens_.ask(question); }
    void busy_start(std::string_view text, bool warn) override { screens_.busy_start(text, warn); }
    void busy_done() override { screens_.busy_done(); }
    bool stop_wanted(std::string_view question) override { return screens_.stop_wanted(question); }
    RegisterProgress* progress() override { return screens_.progress(); }
    PrintConsole* print_console() override { return screens_.print_console(); }
    void colour_set_chosen(int set) override { screens_.colour_set_chosen(set); }

  private:
    ScreenFrontEnd screens_;
};

InputEvent out_of_input() {
    // The failure is noted at the first wait only, so a long loop does not flood the results.
    if (exhausted_calls++ == 0)
        ADD_FAILURE() << "the program waited for input the test did not script";
    // The first 1000 waits get Esc; the 1001st ends the process, because a loop that refuses Esc
    // would hang the run.
    if (exhausted_calls > kExhaustedLimit) {
        std::fprintf(stderr, "input loop does not end on Esc; stopping\n");
        std::abort();
    }
    InputEvent event;
    event.kind = InputKind::Key;
    event.key = keystroke_for_char(27);
    return event;
}

}  // namespace

Keystroke keystroke_for_class(int key_class) {
    switch (key_class) {
        case key::Help:
            return Keystroke{0, key::F1};
        case key::Backspace:
            return backspace_keystroke();
        case key::Tab:
        case key::Enter:
        case key::Esc:
            return keystroke_for_char(key_class);
        case key::ShiftTab:
            return Keystroke{0, 15};
        case key::CtrlL:
            return keystroke_for_char(12);
        case key::CtrlBackspace:
            return ctrl_backspace_keystroke();
        default:
            break;
    }
    // These classes serve directly as the second value of the keystroke, with 0 for the character;
    // the special cases above must be sorted out first.
    if (key_class >= key::F1 && key_class <= key::CtrlRight) {
        return Keystroke{0, static_cast<std::uint8_t>(key_class)};
    }
    ADD_FAILURE() << "no key gives class " << key_class;
    return Keystroke{};
}

// The hook is set before the screen starts, so no wait can go unanswered. Without capture_reports,
// reports() stays empty.
ScreenHarness::ScreenHarness(bool capture_reports) {
    captured.clear();
    exhausted_calls = 0;
    if (capture_reports) captured_reports_.emplace(capture);
    display_.set_exhausted_hook(out_of_input);
    screen_start(&display_);
    screens_ = std::make_unique<ScreensButReports>();
}

ScreenHarness::~ScreenHarness() {
    std::int16_t abandoned = 0;  // a job still open is closed without a last page or a wait
    // Done first, while the front end and the screen still exist; the rest is undone in the
    // reverse order of the constructor.
    print_close(abandoned);
    screens_.reset();
    screen_stop();
    captured_reports_.reset();
}

void ScreenHarness::type(std::string_view text) {
    for (char c : text)
        display_.script_key(keystroke_for_char(static_cast<unsigned char>(c)));
}

void ScreenHarness::press(int key_class) { display_.script_key(keystroke_for_class(key_class)); }

void ScreenHarness::alt(char letter) { display_.script_key(alt_keystroke_for_char(letter)); }

void ScreenHarness::ctrl(char letter) {
    // Both cases give the same control character: 'c' becomes 'C', and 67 - 65 + 1 is 3. Meant for
    // letters, which give 1 to 26.
    const int upper = letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter;
    display_.script_key(keystroke_for_char(upper - 'A' + 1));
}

void ScreenHarness::keystroke(Keystroke stroke) { display_.script_key(stroke); }

void ScreenHarness::click(int row, int col, int button) {
    mouse_down(row, col, button);
    mouse_up(row, col);
}

void ScreenHarness::mouse_down(int row, int col, int button) {
    // Buttons add up: pressing 2 while 1 is held reports 3, and moves carry that state until
    // mouse_up.
    held_buttons_ |= button;
    display_.script_mouse(MouseReport{held_buttons_, row, col});
}

void ScreenHarness::mouse_move(int row, int col) {
    display_.script_mouse(MouseReport{held_buttons_, row, col});
}

void ScreenHarness::mouse_up(int row, int col) {
    // Lets go of every held button at once, whichever were pressed.
    held_buttons_ = 0;
    display_.script_mouse(MouseReport{0, row, col});
}

std::string ScreenHarness::row_text(int row) const { return read_screen_text(row, 1, kScreenCols); }

std::string ScreenHarness::text(int row, int col, int length) const {
    return read_screen_text(row, col, length);
}

std::vector<std::uint8_t> ScreenHarness::attrs(int row, int col, int length) const {
    return read_screen_attrs(row, col, length);
}

// Gives the topmost match, or 0, which is no row since they count from 1. Text that runs over two
// rows is not found.
int ScreenHarness::find_row(std::string_view text) const {
    for (int row = 1; row <= kScreenRows; ++row) {
        if (row_text(row).find(text) != std::string::npos) return row;
    }
    return 0;
}

// Refers to the shared list itself, so later reports and clear_reports change what the caller
// sees; report_texts gives a copy.
const std::vector<CapturedReport>& ScreenHarness::reports() const { return captured; }

std::vector<std::string> ScreenHarness::report_texts() const {
    std::vector<std::string> texts;
    for (const CapturedReport& report : captured)
        texts.push_back(report.text);
    return texts;
}

void ScreenHarness::clear_reports() { captured.clear(); }

}  // namespace velkor::testing
