/*
 * Lets a test script input for a program that runs until it gets an answer, and afterwards look at
 * the screen as it stood at the waits. A test queues events with the later_ helpers, then starts
 * the program; when the display runs out of scripted input it calls next_later, which records the
 * screen and hands over the front event. The queue and the snapshots are static and outlive a
 * test, so the constructor empties both before it installs the hook.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>
#include <vector>

#include "gadget_fixture.h"
#include "platform/keystrokes.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {

// The screen as it stood when the program waited for input.
struct Snapshot {
    std::vector<std::string> rows;  // rows 1 to 25 at [0] to [24]
    std::vector<std::vector<std::uint8_t>> attrs;

    // Rows and columns count from 1, as on the screen. A row of 0, which find_row returns for no
    // match, is out of range here.
    const std::string& row(int r) const { return rows[static_cast<size_t>(r - 1)]; }
    // The first row that holds `text`, 0 for none.
    int find_row(std::string_view text) const {
        for (int r = 1; r <= static_cast<int>(rows.size()); ++r)
            if (row(r).find(text) != std::string::npos) return r;
        return 0;
    }
    std::uint8_t attr(int r, int c) const {
        return attrs[static_cast<size_t>(r - 1)][static_cast<size_t>(c - 1)];
    }
};

// Boxes discard keys typed ahead, so answers are given "later": when the
// program waits with nothing scripted, the screen is kept as a snapshot and
// the next later event is handed over.
class BoxTest : public GadgetTest {
  protected:
    BoxTest() {
        later().clear();
        snapshots().clear();
        screen.display().set_exhausted_hook(next_later);
    }

    static void later_char(char c) { later_key(keystroke_for_char(static_cast<unsigned char>(c))); }
    static void later_type(std::string_view text) {
        for (char c : text)
            later_char(c);
    }
    static void later_scan(int scan) { later_key(Keystroke{0, static_cast<std::uint8_t>(scan)}); }
    static void later_alt(char letter) { later_key(alt_keystroke_for_char(letter)); }
    // A press and a release are two events, so a click handed over this way takes two snapshots.
    static void later_click(int row, int col) {
        later_mouse(kMouseLeft, row, col);
        later_mouse(0, row, col);
    }

    static std::vector<Snapshot>& snapshots() {
        static std::vector<Snapshot> taken;
        return taken;
    }
    static const Snapshot& first_snapshot() {
        // Full-sized filler, so that row() and attr() stay in range after the failure is recorded
        // and the test runs on.
        static const Snapshot empty{
            std::vector<std::string>(25, std::string(80, '?')),
            std::vector<std::vector<std::uint8_t>>(25, std::vector<std::uint8_t>(80, 0))};
        if (snapshots().empty()) {
            ADD_FAILURE() << "the program never waited for input";
            return empty;
        }
        return snapshots().front();
    }

  private:
    static std::deque<InputEvent>& later() {
        static std::deque<InputEvent> events;
        return events;
    }
    static void later_key(Keystroke k) {
        InputEvent e;
        e.kind = InputKind::Key;
        e.key = k;
        later().push_back(e);
    }
    static void later_mouse(int buttons, int row, int col) {
        InputEvent e;
        e.kind = InputKind::Mouse;
        e.mouse = MouseReport{buttons, row, col};
        later().push_back(e);
    }
    static InputEvent next_later() {
        // The snapshot comes before the queue is touched, so the one at index i shows the screen
        // that later event i answers.
        Snapshot shot;
        for (int r = 1; r <= 25; ++r) {
            shot.rows.push_back(read_screen_text(r, 1, 80));
            shot.attrs.push_back(read_screen_attrs(r, 1, 80));
        }
        snapshots().push_back(shot);
        if (later().empty()) {
            if (snapshots().size() == 1 || snapshots().size() % 100 == 0)
                ADD_FAILURE() << "the program waited for input the test did not give";
            // A program that meets every Esc with another wait would loop for ever; this ends the
            // process.
            if (snapshots().size() > 1000) std::abort();
            InputEvent esc;
            esc.kind = InputKind::Key;
            esc.key = keystroke_for_char(27);
            return esc;
        }
        InputEvent e = later().front();
        later().pop_front();
        return e;
    }
};

}  // namespace velkor
