#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/terminal_display.h"
#include "register_screens/title_screen.h"
#include "support/editor_register.h"
#include "support/pseudo_terminal.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/scroll_box.h"
#include "xacts/editor/register_editor.h"

namespace velkor {
namespace {

using namespace editor_register;
using testing::PseudoTerminal;

// What the terminal is sent for the actions a user repeats most, on a
// pseudo-terminal of 80 x 25 described as xterm-256color in a UTF-8 locale.
// The counts are deterministic: each is held under a budget a little above
// what the program sends now, so that a change that sends more is seen.
class TerminalBytesTest : public EditorRegisterTest {
  protected:
    void SetUp() override {
        EditorRegisterTest::SetUp();
        std::vector<Xact> xacts;
        for (int i = 0; i < 60; ++i)
            xacts.push_back(xact(Payment, kChecking, kFood, 100 + i, day(3, 1 + i % 28),
                                 ("Payee " + std::to_string(i)).c_str()));
        store(xacts, 80);
        setenv("LC_ALL", "C.UTF-8", 1);
        ASSERT_TRUE(pty_.ok());
        ASSERT_TRUE(terminal_.open(pty_.slave(), pty_.slave(), "xterm-256color"));
        screen_start(&terminal_);
        apply_colour_set(1);
        flush_display();
    }
    void TearDown() override {
        screen_stop();
        terminal_.close();
        EditorRegisterTest::TearDown();
    }

    // The bytes sent for what `action` draws.
    std::size_t bytes_for(const std::function<void()>& action) {
        flush_display();
        const std::size_t before = pty_.sent_so_far();
        action();
        flush_display();
        return pty_.sent_so_far() - before;
    }

    PseudoTerminal pty_;
    TerminalDisplay terminal_;
};

// F3 in the field editor notes how much the terminal has been sent by then.
PseudoTerminal* marking_pty = nullptr;
std::vector<std::size_t> marks;
bool mark(int key_class) {
    if (key_class != key::F3) return false;
    flush_display();
    marks.push_back(marking_pty->sent_so_far());
    return true;
}

TEST_F(TerminalBytesTest, CommonActionsStayWithinTheirBudgets) {
    const std::size_t first_paint = bytes_for([] { show_title_screen(false); });

    RegisterEditor editor;
    EditorRequest request;
    request.mode = EditorMode::Edit;
    request.list = [] {
        std::vector<std::int16_t> list;
        for (int record : month_records(3))
            list.push_back(static_cast<std::int16_t>(record));
        return list;
    }();
    request.write_back = false;
    editor_open(editor, request);
    ScrollBox& box = editor.box;
    ASSERT_GT(box.lines, box.visible * 2);
    const std::size_t highlight_move = bytes_for([&] { scroll_move(box, key::Down); });
    scroll_set_current(box, box.first + box.visible - 1, box.column);
    const std::size_t scroll_row = bytes_for([&] { scroll_move(box, key::Down); });
    const std::size_t page = bytes_for([&] { scroll_move(box, key::PgDn); });
    editor_close(editor);

    // One character typed in a field: between two marks, as the editor takes
    // the keys from the terminal.
    marking_pty = &pty_;
    marks.clear();
    pty_.send("\x1bOR");  // F3: the first mark
    pty_.send("C");
    pty_.send("\x1bOR\r");
    std::string typed;
    int request_code = 0;
    prompt_field(24, 1, "Payee: ", role_attr(role::Normal), "", typed, true, 20, 0, "", mark,
                 request_code);
    ASSERT_EQ(marks.size(), 2u);
    EXPECT_EQ(typed, "C");
    const std::size_t character = marks[1] - marks[0];

    const struct {
        const char* action;
        std::size_t bytes;
        std::size_t budget;
    } counts[] = {
        {"first paint (the title screen)", first_paint, 4800},
        {"highlight move in a list", highlight_move, 85},
        {"scroll a list one row", scroll_row, 215},
        {"page down a list", page, 640},
        {"one character typed in a field", character, 40},
    };
    for (const auto& c : counts) {
        EXPECT_GT(c.bytes, 0u) << c.action;
        EXPECT_LE(c.bytes, c.budget) << c.action;
    }
}

}  // namespace
}  // namespace velkor
