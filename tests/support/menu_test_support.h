#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display.h"
#include "platform/keystrokes.h"
#include "platform/process_exit.h"
#include "support/screen_harness.h"
#include "ui/calculator_hook.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor::testing {

// Input that arrives only once the program waits: option windows and menus
// discard keys typed ahead of them, so a test hands its keys over here.
class LateInput {
  public:
    explicit LateInput(ScreenHarness& screen) {
        events().clear();
        screen.display().set_exhausted_hook(next);
    }

    void type(std::string_view text) {
        for (char c : text)
            key(keystroke_for_char(static_cast<unsigned char>(c)));
    }
    void press(int key_class) {
        switch (key_class) {
            case key::Tab:
            case key::Enter:
            case key::Esc:
                return key(keystroke_for_char(key_class));
            case key::Backspace:
                return key(backspace_keystroke());
            case key::CtrlL:
                return key(keystroke_for_char(12));
            case key::Help:
                return key(Keystroke{0, key::F1});
        }
        key(Keystroke{0, static_cast<std::uint8_t>(key_class)});
    }
    void alt(char letter) { key(alt_keystroke_for_char(letter)); }
    void click(int row, int col) {
        mouse(MouseReport{kMouseLeft, row, col});
        mouse(MouseReport{0, row, col});
    }
    // A turn of the mouse wheel: -1 up, 1 down.
    void wheel(int row, int col, int turn) { mouse(MouseReport{0, row, col, turn}); }

  private:
    void key(Keystroke stroke) {
        InputEvent event;
        event.kind = InputKind::Key;
        event.key = stroke;
        events().push_back(event);
    }
    void mouse(MouseReport report) {
        InputEvent event;
        event.kind = InputKind::Mouse;
        event.mouse = report;
        events().push_back(event);
    }
    static std::deque<InputEvent>& events() {
        static std::deque<InputEvent> waiting;
        return waiting;
    }
    static InputEvent next() {
        static int overrun = 0;
        if (events().empty()) {
            if (overrun++ == 0)
                ADD_FAILURE() << "the program waited for input the test did not give";
            if (overrun > 1000) std::abort();
            InputEvent event;
            event.kind = InputKind::Key;
            event.key = keystroke_for_char(27);
            return event;
        }
        overrun = 0;
        InputEvent event = events().front();
        events().pop_front();
        return event;
    }
};

// While it lives, F2 (the calculator key) records the screen instead, so a
// test can look at a loop's screen while the loop waits for its next key.
class SnapshotOnF2 {
  public:
    SnapshotOnF2() : previous_(set_calculator(take)) {
        shots().clear();
        attrs().clear();
    }
    ~SnapshotOnF2() { set_calculator(previous_); }

    // Row 1 to 25 of snapshot `shot` (from 0), and the attribute of a cell.
    static const std::string& row(int shot, int row) { return shots().at(shot).at(row - 1); }
    static std::uint8_t attr(int shot, int row, int col) {
        return attrs().at(shot).at(row - 1).at(col - 1);
    }
    static int count() { return static_cast<int>(shots().size()); }
    // The first row of snapshot `shot` holding `text`, 0 for none.
    static int find_row(int shot, std::string_view text) {
        for (int r = 1; r <= 25; ++r) {
            if (row(shot, r).find(text) != std::string::npos) return r;
        }
        return 0;
    }

  private:
    static std::vector<std::vector<std::string>>& shots() {
        static std::vector<std::vector<std::string>> taken;
        return taken;
    }
    static std::vector<std::vector<std::vector<std::uint8_t>>>& attrs() {
        static std::vector<std::vector<std::vector<std::uint8_t>>> taken;
        return taken;
    }
    static void take() {
        std::vector<std::string> rows;
        std::vector<std::vector<std::uint8_t>> row_attrs;
        for (int r = 1; r <= 25; ++r) {
            rows.push_back(read_screen_text(r, 1, 80));
            row_attrs.push_back(read_screen_attrs(r, 1, 80));
        }
        shots().push_back(rows);
        attrs().push_back(row_attrs);
    }
    CalculatorRunner previous_;
};

// While it lives, the end of the process is recorded instead of happening.
class RecordedExit {
  public:
    RecordedExit() : previous_(set_exit_hook(record)) { status() = -1; }
    ~RecordedExit() { set_exit_hook(previous_); }
    static int& status() {
        static int recorded = -1;
        return recorded;
    }

  private:
    static void record(int code) { status() = code; }
    ExitHook previous_;
};

}  // namespace velkor::testing
