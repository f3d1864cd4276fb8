#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "platform/keystrokes.h"
#include "support/screen_harness.h"
#include "ui/screen.h"

namespace velkor {

// Answers the program's waits for input one character at a time, noting the
// screen rows as they stood at each wait, so that a test can see what was
// shown before it was cleared again.
class ScreenAtWaits {
  public:
    ScreenAtWaits(testing::ScreenHarness& screen, std::string answers) {
        take_over();
        strict_ = true;
        for (char c : answers)
            pending().push_back(keystroke_for_char(static_cast<unsigned char>(c)));
        seen().clear();
        cursors().clear();
        screen.display().set_exhausted_hook(answer);
    }
    // Keystrokes for answers that are no characters (Alt-letters, function keys).
    // With `strict` false, an operation may end before the answers do, and
    // waits past them are answered with Escape: for runs cut short by faults.
    ScreenAtWaits(testing::ScreenHarness& screen, std::vector<Keystroke> answers,
                  bool strict = true) {
        take_over();
        pending() = std::deque<Keystroke>(answers.begin(), answers.end());
        seen().clear();
        cursors().clear();
        strict_ = strict;
        screen.display().set_exhausted_hook(answer);
    }
    ~ScreenAtWaits() {
        // An instance that a newer one replaced was checked when it was.
        if (newest() != this) return;
        newest() = nullptr;
        if (strict_) {
            EXPECT_TRUE(pending().empty()) << "answers left unused";
        }
    }

    // The screen at wait `wait` (from 0), row 1 to 25.
    const std::string& row(std::size_t wait, int row) const { return seen().at(wait).at(row); }
    // Where the text cursor stood at wait `wait`: row * 100 + column, 0 when hidden.
    int cursor(std::size_t wait) const { return cursors().at(wait); }
    std::size_t waits() const { return seen().size(); }
    // The first wait at which some row held `text`, or -1.
    int first_wait_showing(const std::string& text) const {
        for (std::size_t w = 0; w < seen().size(); ++w)
            for (const std::string& r : seen()[w])
                if (r.find(text) != std::string::npos) return static_cast<int>(w);
        return -1;
    }

  private:
    static constexpr std::size_t kMostWaits = 100000;

    // The answers are shared: a new instance made while the one before
    // still lives checks the answers that one left, then takes them over.
    void take_over() {
        if (newest() != nullptr && strict_) {
            EXPECT_TRUE(pending().empty()) << "answers left unused";
        }
        pending().clear();
        newest() = this;
    }
    static ScreenAtWaits*& newest() {
        static ScreenAtWaits* instance = nullptr;
        return instance;
    }

    static InputEvent answer() {
        std::vector<std::string> rows(kScreenRows + 1);
        for (int r = 1; r <= kScreenRows; ++r)
            rows[r] = read_screen_text(r, 1, kScreenCols);
        seen().push_back(rows);
        int cursor_row = 0;
        int cursor_col = 0;
        get_cursor(cursor_row, cursor_col);
        cursors().push_back(cursor_shown() ? cursor_row * 100 + cursor_col : 0);
        InputEvent event;
        event.kind = InputKind::Key;
        event.key = keystroke_for_char(27);
        if (pending().empty()) {
            // A loop that refuses Esc would wait for ever: give up on it.
            if (seen().size() > kMostWaits) std::abort();
            if (strict_) ADD_FAILURE() << "the program waited for input the test did not script";
        } else {
            event.key = pending().front();
            pending().pop_front();
        }
        return event;
    }
    static inline bool strict_ = true;
    static std::deque<Keystroke>& pending() {
        static std::deque<Keystroke> keys;
        return keys;
    }
    static std::vector<int>& cursors() {
        static std::vector<int> places;
        return places;
    }
    static std::vector<std::vector<std::string>>& seen() {
        static std::vector<std::vector<std::string>> screens;
        return screens;
    }
};

}  // namespace velkor
