#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "context/messages.h"
#include "platform/display.h"
#include "platform/headless_display.h"

namespace velkor::testing {

struct CapturedReport {
    ReportKind kind;
    std::string text;
};

// The keystroke a PC keyboard sends for a key class (key::F2, key::Enter, ...).
Keystroke keystroke_for_class(int key_class);

// The screen started on a headless display for one test: keys and mouse
// actions are scripted in, rows are read back. Running out of scripted input
// while the program waits fails the test and hands Esc to the waiting loop.
// Reports are captured unless the test asks for them to go to the sink it
// installs itself.
class ScreenHarness {
  public:
    explicit ScreenHarness(bool capture_reports = true);
    ~ScreenHarness();
    ScreenHarness(const ScreenHarness&) = delete;
    ScreenHarness& operator=(const ScreenHarness&) = delete;

    HeadlessDisplay& display() { return display_; }

    // Scripted input.
    void type(std::string_view text);  // characters (code page 437 bytes)
    void press(int key_class);         // a key by its class (key::F2, key::Enter, ...)
    void alt(char letter);
    void ctrl(char letter);
    void keystroke(Keystroke stroke);
    void click(int row, int col, int button = kMouseLeft);  // press and release
    void mouse_down(int row, int col, int button = kMouseLeft);
    void mouse_move(int row, int col);  // with the buttons held as they are
    void mouse_up(int row, int col);

    // The screen read back.
    std::string row_text(int row) const;  // all 80 columns
    std::string text(int row, int col, int length) const;
    std::vector<std::uint8_t> attrs(int row, int col, int length) const;
    int find_row(std::string_view text) const;  // first row holding it, 0 for none

    const std::vector<CapturedReport>& reports() const;
    std::vector<std::string> report_texts() const;
    void clear_reports();
    int beeps() const { return display_.bell_count(); }

  private:
    HeadlessDisplay display_;
    std::optional<ReportsTo> captured_reports_;
    // The screens' questions, busy window and stages; reports go on to the
    // front end beneath.
    std::unique_ptr<FrontEndOverride> screens_;
    int held_buttons_ = 0;
};

}  // namespace velkor::testing
