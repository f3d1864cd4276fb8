/*
 * Drives the terminal backend end to end on a pseudo-terminal: raw byte sequences go in and must
 * come out as keys or mouse states, and drawn cells go out as bytes that a terminal model replays
 * into a screen to compare. The fixture opens the backend first and then starts the screen layer
 * on it; teardown undoes the two in the opposite order. Tests that need another window size or
 * their own environment build the same pieces by hand. The size notice and the refusal text are
 * checked as plain functions, with no terminal at all.
 */
#include "platform/terminal_display.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/size_notice.h"
#include "platform/terminal_refusal.h"
#include "support/pseudo_terminal.h"
#include "support/terminal_model.h"
#include "ui/field_editor.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {
namespace {

using testing::PseudoTerminal;
using testing::TerminalModel;

// The real terminal backend on a pseudo-terminal of 80 x 25 described as
// xterm-256color, in a UTF-8 or a plain locale.
class TerminalDisplayTest : public ::testing::Test {
  protected:
    // A failed ASSERT leaves only this helper, not the test that called it. The screen layer is
    // started only once the backend has opened.
    void open(const char* locale, const char* term_type = "xterm-256color") {
        // LC_ALL outranks LANG and the other LC_ variables, so the locale of the machine that runs
        // the test has no say. It must be set before the backend opens.
        setenv("LC_ALL", locale, 1);
        unsetenv("NO_COLOR");  // a NO_COLOR of the test's own environment
        ASSERT_TRUE(pty.ok());
        ASSERT_TRUE(terminal.open(pty.slave(), pty.slave(), term_type));
        screen_start(&terminal);
        flush_display();
    }
    // Also runs after the test that has already stopped and closed everything, and after the one
    // that never started the screen, so both calls must bear being repeated or having nothing to
    // undo.
    void TearDown() override {
        screen_stop();
        terminal.close();
    }
    // Replays all output since the pseudo-terminal was made into a fresh model, so each call gives
    // the whole present screen and not just the latest change.
    TerminalModel shown() {
        pty.settle(60);
        TerminalModel model;
        model.feed(pty.output());
        return model;
    }

    // Declared before the terminal and therefore destroyed after it, so the backend is gone before
    // the pseudo-terminal it was opened on.
    PseudoTerminal pty;
    TerminalDisplay terminal;
};

// One key as the terminal sends it and as the program should see it. For key::Char, ch is a code
// in the program's own code page, not Unicode (é is 0x82); for key::Button it is the capital
// letter; in the other rows it is 0.
struct InputCase {
    const char* bytes;
    int key_class;
    int ch;
};

// What the terminal sends for each key and the key get_key makes of it. A
// refused key is followed by "z", which get_key returns instead.
TEST_F(TerminalDisplayTest, TerminalInputBecomesKeyClasses) {
    open("C.UTF-8");
    // In the longer sequences the number after the semicolon is the modifier: 2 is Shift, 3 Alt, 5
    // Ctrl. So \x1b[15;5~, with 15 for F5, is Ctrl-F5, four above CtrlF1. The Alt-1 row is split
    // into two literals because a hex escape takes in every hex digit that follows, and \x1b1
    // would be read as one escape.
    const InputCase cases[] = {
        {"a", key::Char, 'a'},
        {"\xc3\xa9", key::Char, 0x82},  // é
        {"\xc3\x91", key::Char165, 0},  // Ñ
        {"\r", key::Enter, 0},
        {"\t", key::Tab, 0},
        {"\x0c", key::CtrlL, 0},
        {"\x7f", key::Backspace, 0},  // the terminal's description says Backspace sends 127
        {"\x08", key::CtrlBackspace, 0},
        {"\x1b[Z", key::ShiftTab, 0},
        {"\x1bOP", key::Help, 0},
        {"\x1bOQ", key::F2, 0},
        {"\x1b[20~", key::F9, 0},
        {"\x1b[21~", key::Esc, 0},  // F10
        {"\x1b[1;2P", key::ShiftF1, 0},
        {"\x1b[21;2~", key::ShiftF1 + 9, 0},
        {"\x1b[15;5~", key::CtrlF1 + 4, 0},
        {"\x1b[1;3P", key::AltF1, 0},
        {"\x1b[21;3~", key::AltF1 + 9, 0},
        {"\x1bOH", key::Home, 0},
        {"\x1bOF", key::End, 0},
        {"\x1bOA", key::Up, 0},
        {"\x1bOB", key::Down, 0},
        {"\x1bOD", key::Left, 0},
        {"\x1bOC", key::Right, 0},
        {"\x1b[5~", key::PgUp, 0},
        {"\x1b[6~", key::PgDn, 0},
        {"\x1b[2~", key::Ins, 0},
        {"\x1b[3~", key::Del, 0},
        {"\x1b[1;5D", key::CtrlLeft, 0},
        {"\x1b[1;5C", key::CtrlRight, 0},
        {"\x1by", key::Button, 'Y'},  // Alt-y
        {"\x1bQ", key::Button, 'Q'},
        {"\x1b", key::Esc, 0},           // alone
        {"\x1b[1;5Hz", key::Char, 'z'},  // Ctrl-Home beeps
        {"\x1b"
         "1z",
         key::Char, 'z'},                               // Alt-1 beeps
        {"\x03z", key::Char, 'z'},                      // Ctrl-C beeps
        {"\x1az", key::Char, 'z'},                      // Ctrl-Z beeps
        {"\xe2\x82\xacz", key::Char, 'z'},              // the euro sign is not in the code page
        {"\x1b[<2;3;4M\x1b[<2;3;4m", key::Help, 0},     // right button
        {"\x1b[<0;10;5M\x1b[<0;10;5m", key::Enter, 0},  // left button, no buttons listen
    };
    // Each row must use up its own bytes, since anything left over would be read as the next row's
    // key. The mouse rows hold a press and a release and must still make a single key.
    for (const InputCase& c : cases) {
        // Nothing more is sent until the key has been read. The lone \x1b row depends on this: a
        // byte close behind it would make it the start of a sequence, as in Alt-y.
        pty.send(c.bytes);
        const Key key = get_key(false);
        EXPECT_EQ(key.key_class, c.key_class) << ::testing::PrintToString(std::string(c.bytes));
        EXPECT_EQ(key.ch, c.ch) << ::testing::PrintToString(std::string(c.bytes));
    }
}

// The next key, when one comes within two seconds.
std::optional<Key> key_within_two_seconds() {
    // 200 tries 10 ms apart make up the two seconds. get_key is called only once a key is known to
    // be there, so a sequence that makes none ends in an empty result and a failed assertion.
    for (int i = 0; i < 200; ++i) {
        if (key_available()) return get_key(false);
        usleep(10000);
    }
    return std::nullopt;
}

// The parameter is the terminal type passed to open, so the same table runs under each
// description.
class KeySequenceTest : public TerminalDisplayTest,
                        public ::testing::WithParamInterface<const char*> {};

// The sequences terminals send for keys, whichever of them the terminal's
// description names: each makes its key (a refused key beeps and makes
// none), and not one of its bytes is typed; the "z" after it comes next.
TEST_P(KeySequenceTest, EveryFormMakesItsKeyAndNoText) {
    open("C.UTF-8", GetParam());
    // Several keys appear in more than one form, such as Home as [1~, OH, [H and [7~. Rows that
    // expect key::Char are the refused sequences and carry their own z.
    const InputCase cases[] = {
        {"\x1b[1~", key::Home, 0},       {"\x1b[4~", key::End, 0},
        {"\x1bOH", key::Home, 0},        {"\x1bOF", key::End, 0},
        {"\x1b[H", key::Home, 0},        {"\x1b[F", key::End, 0},
        {"\x1b[7~", key::Home, 0},       {"\x1b[8~", key::End, 0},
        {"\x1b[2~", key::Ins, 0},        {"\x1b[3~", key::Del, 0},
        {"\x1b[5~", key::PgUp, 0},       {"\x1b[6~", key::PgDn, 0},
        {"\x1b[A", key::Up, 0},          {"\x1bOB", key::Down, 0},
        {"\x1b[C", key::Right, 0},       {"\x1bOD", key::Left, 0},
        {"\x1bOP", key::Help, 0},        {"\x1b[11~", key::Help, 0},
        {"\x1b[[B", key::F2, 0},         {"\x1b[21~", key::Esc, 0},
        {"\x1b[1;5D", key::CtrlLeft, 0}, {"\x1bOd", key::CtrlLeft, 0},
        {"\x1b[1;2P", key::ShiftF1, 0},  {"\x1b[15;5~", key::CtrlF1 + 4, 0},
        {"\x1b[1;3P", key::AltF1, 0},    {"\x1b[Z", key::ShiftTab, 0},
        {"\x1b[24~z", key::Char, 'z'},   {"\x1b[1;2Az", key::Char, 'z'},
        {"\x1b[200~z", key::Char, 'z'},  {"\x1b[99;9~z", key::Char, 'z'},
    };
    for (const InputCase& c : cases) {
        // The z is a probe for sequences recognised only in part: leftover bytes would arrive as
        // characters ahead of it. For End the loop sends \x1b[4~z and wants End, then z.
        const std::string bytes = std::string(c.bytes) + (c.key_class == key::Char ? "" : "z");
        SCOPED_TRACE(::testing::PrintToString(bytes));
        pty.send(bytes.c_str());
        std::optional<Key> key = key_within_two_seconds();
        ASSERT_TRUE(key);
        EXPECT_EQ(key->key_class, c.key_class);
        EXPECT_EQ(key->ch, c.ch);
        // For a refused sequence the z was the key just checked, so no second one is coming.
        if (c.key_class == key::Char) continue;
        key = key_within_two_seconds();
        ASSERT_TRUE(key);
        EXPECT_EQ(key->key_class, key::Char);
        EXPECT_EQ(key->ch, 'z');
    }
    // End and Home in a filled amount move the cursor and type nothing.
    pty.send("\x1b[4~\x1b[1~\x1bOF\r");
    // End, Home, End and Enter are already waiting when the editor starts, and the Enter lets it
    // finish. A byte typed by mistake, such as the 4 of \x1b[4~, would show up in the amount.
    FieldSpec amount;
    amount.initial = "25.00";
    amount.text_field = false;
    amount.width = 9;
    std::string result;
    int request = 0;
    edit_field(amount, result, request);
    EXPECT_EQ(trim(result), "25.00");
}

INSTANTIATE_TEST_SUITE_P(Terminals, KeySequenceTest,
                         ::testing::Values("xterm-256color", "tmux-256color", "vt100", "linux"),
                         [](const auto& info) {
                             // GoogleTest allows only letters, digits and underscores in these
                             // names, so xterm-256color becomes xterm_256color.
                             std::string name = info.param;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

// The mouse state once `done` holds, asked again for up to two seconds.
template <typename Done>
MouseState mouse_state_once(Done done) {
    // The state is returned even when the wait runs out without `done` holding, so callers must
    // check what they got.
    MouseState state = mouse_state();
    for (int i = 0; i < 200 && !done(state); ++i) {
        usleep(10000);
        state = mouse_state();
    }
    return state;
}

// The reports hold button, column and row in that order, counted from 1. In <32;12;7M the 32 marks
// motion with the left button (0) held, at column 12, row 7. A final M is a press or a move, a
// final m a release.
TEST_F(TerminalDisplayTest, MouseDragIsFollowedInCells) {
    open("C.UTF-8");
    ASSERT_TRUE(terminal.mouse_present());
    // Each report comes on its own, as a hand moves the mouse.
    pty.send("\x1b[<0;2;3M");
    MouseState state = mouse_state_once([](const MouseState& s) { return s.buttons != 0; });
    EXPECT_EQ(state.buttons, kMouseLeft);
    pty.send("\x1b[<32;12;7M");
    state = mouse_state_once([](const MouseState& s) { return s.col == 12; });
    EXPECT_EQ(state.buttons, kMouseLeft);
    // Row and column are compared as one number: 7 * 100 + 12 = 712.
    EXPECT_EQ(state.row * 100 + state.col, 712);
    pty.send("\x1b[<0;12;7m");
    state = mouse_state_once([](const MouseState& s) { return s.buttons == 0; });
    EXPECT_EQ(state.buttons, 0);
}

TEST_F(TerminalDisplayTest, CellsAreShownInUnicodeAndTheirColours) {
    open("C.UTF-8");
    // The attribute has the background in its high half and the foreground in its low half. PC
    // colour numbers have the red and blue bits the other way round from the terminal's:
    // foreground 14 (1110) becomes 11 (1011), and background 1 becomes 4.
    put_str(2, 3, 0x1e, "\xD5\xCD\xB8 caf\x82 \xB0\xB1\xB2");
    put_str(3, 1, 0x47, "red");
    // Sent raw, this would set the window title, ring the bell and move the cursor. Each control
    // byte must instead fill one cell with the PC's glyph for it, as ← for 0x1b.
    put_str(4, 1, 0x07, "\x1b]0;pwned\x07\x0d\x0a!");
    flush_display();
    const TerminalModel model = shown();
    // find counts bytes, not cells. The offset is the column less one only because what stands
    // before the text is blank: column 3 gives 2.
    EXPECT_EQ(model.row_text(2).find("╒═╕ café ░▒▓"), 2u);
    EXPECT_EQ(model.cell(2, 3).fg, 11);  // bright yellow
    EXPECT_EQ(model.cell(2, 3).bg, 4);   // blue
    EXPECT_EQ(model.cell(3, 1).bg, 1);   // PC 4 is red
    EXPECT_EQ(model.row_text(4).find("←]0;pwned•♪◙!"), 0u);
    // The raw bytes are searched too, because the model's cells need not show that a title
    // sequence went out.
    EXPECT_EQ(pty.output().find("\x1b]0;"), std::string::npos);
    EXPECT_TRUE(model.alternate_screen());
}

// An attribute and how one type of terminal should render it. fg and bg are the terminal's colour
// numbers, and they are not compared in a row that expects reverse.
struct DepthCase {
    const char* term_type;
    std::uint8_t attr;
    int fg, bg;
    bool bold, reverse;
};

// Reads row 3, column 1, where AttributesSuitTheTerminal draws its x, so the two must keep to the
// same cell.
void expect_style(const TerminalModel& model, const DepthCase& c) {
    const TerminalModel::Cell& cell = model.cell(3, 1);
    EXPECT_EQ(cell.ch, U'x') << c.term_type;
    if (!c.reverse) {
        // int() makes the attribute print as a number; a uint8_t would go to the stream as a
        // character.
        EXPECT_EQ(cell.fg, c.fg) << c.term_type << " " << int(c.attr);
        EXPECT_EQ(cell.bg, c.bg) << c.term_type << " " << int(c.attr);
    }
    EXPECT_EQ(cell.bold, c.bold) << c.term_type << " " << int(c.attr);
    EXPECT_EQ(cell.reverse, c.reverse) << c.term_type << " " << int(c.attr);
}

class ColourDepthTest : public TerminalDisplayTest,
                        public ::testing::WithParamInterface<DepthCase> {};

// Exact colours with 256, bright foregrounds bold with 8, and the monochrome
// renderings without colour.
TEST_P(ColourDepthTest, AttributesSuitTheTerminal) {
    const DepthCase& c = GetParam();
    open("C.UTF-8", c.term_type);
    put_str(3, 1, c.attr, "x");
    flush_display();
    expect_style(shown(), c);
}

// With eight colours, the 14 of 0x1e gives up its bright bit and becomes 3 in bold, while the
// background 1 becomes 4 as before. 0x31 is 1 on 3, which turns into 4 on 6 with no bold. On the
// vt100, bright white is only bold and black on white is only reverse.
INSTANTIATE_TEST_SUITE_P(Terminals, ColourDepthTest,
                         ::testing::Values(DepthCase{"xterm-256color", 0x1e, 11, 4, false, false},
                                           DepthCase{"xterm-color", 0x1e, 3, 4, true, false},
                                           DepthCase{"xterm-color", 0x31, 4, 6, false, false},
                                           DepthCase{"vt100", 0x0f, 7, 0, true, false},
                                           DepthCase{"vt100", 0x70, 0, 0, false, true}));

// NO_COLOR with any value but the empty one makes a colour terminal monochrome.
TEST(TerminalColourTest, NoColorSetToAnyValueTurnsTheColoursOff) {
    // Does without the fixture, whose open() clears NO_COLOR. Each value needs a new display,
    // opened after the variable is set.
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const auto& [value, colours] : {std::pair{"", true}, std::pair{"1", false}}) {
        setenv("NO_COLOR", value, 1);
        PseudoTerminal pty;
        TerminalDisplay terminal;
        ASSERT_TRUE(terminal.open(pty.slave(), pty.slave(), "xterm-256color"));
        EXPECT_EQ(terminal.has_colours(), colours) << "NO_COLOR=" << value;
        terminal.close();
    }
    // The environment outlives the test, and the later tests that open a display by hand do not
    // clear the variable themselves.
    unsetenv("NO_COLOR");
}

// Each code page byte gets one ASCII character, so columns still line up: corners become +, the
// lines - and |, the shade #, and é loses its accent.
TEST_F(TerminalDisplayTest, PlainLocaleGetsAsciiStandIns) {
    open("C");
    put_str(2, 1, 0x07, "\xDA\xC4\xBF \xB3 \xB1 caf\x82");
    flush_display();
    EXPECT_EQ(shown().row_text(2).find("+-+ | # cafe"), 0u);
}

TEST_F(TerminalDisplayTest, ProgressDrawnThirtyThousandTimesCostsFewTerminalWrites) {
    open("C.UTF-8");
    // Opening has already written to the terminal, so both counts are taken as differences from
    // here.
    const int writes_before = terminal.terminal_writes();
    const std::size_t bytes_before = pty.output_size();
    const auto start = std::chrono::steady_clock::now();
    for (int record = 1; record <= 30000; ++record) {
        put_str(12, 20, 0x0f, "Record " + std::to_string(record) + " of 30000");
    }
    // Taken before the flush, so the time covers the drawing loop alone.
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count();
    flush_display();
    // The limit grows with the time the loop took, which keeps a slow machine from failing: 100 ms
    // allow 100 / 33 + 2 = 5 writes.
    const int writes = terminal.terminal_writes() - writes_before;
    // About 30 a second while drawing, and the final one.
    EXPECT_LE(writes, elapsed / 33 + 2) << elapsed << " ms";
    pty.settle(60);
    // Some 200 bytes a write is far below the 2000 cells of a full screen, so repainting
    // everything each time would fail here.
    EXPECT_LT(pty.output_size() - bytes_before, static_cast<std::size_t>(writes) * 200 + 200);
    EXPECT_EQ(shown().find_row("Record 30000 of 30000"), 12);
}

TEST_F(TerminalDisplayTest, SmallTerminalShowsANoticeHoldsNoKeysAndResizeRedrawsTheScreen) {
    open("C.UTF-8");
    put_str(5, 5, 0x07, "still here");
    flush_display();
    InputEvent event;
    // Rows come first: 20 rows of 70 columns.
    pty.resize(20, 70);
    // Raised by hand because the kernel signals a resize only to the terminal's foreground process
    // group, which the test need not be.
    raise(SIGWINCH);
    // False means that no event came within 300 ms. The resize is not reported as one, yet the
    // notice is up by the time the call returns.
    EXPECT_FALSE(terminal.next_input(event, 300));
    EXPECT_EQ(shown().find_row("VELKOR needs a terminal of at least 80 x 25; this one is 70 x 20."),
              1);
    pty.send("55");  // typed at the notice: acts on nothing
    EXPECT_FALSE(terminal.next_input(event, 300));
    pty.resize(25, 80);
    raise(SIGWINCH);
    EXPECT_FALSE(terminal.next_input(event, 300));
    // The replay contains the notice as well, so a find_row of 0, meaning no such row, shows that
    // it was wiped and the old screen redrawn without a new put_str.
    const TerminalModel model = shown();
    EXPECT_EQ(model.find_row("VELKOR needs"), 0);
    EXPECT_EQ(model.find_row("still here"), 5);
    // Had the two 5s been kept, one of them would come out here ahead of the 1.
    pty.send("1");
    ASSERT_TRUE(terminal.next_input(event, 1000));
    EXPECT_EQ(event.key.ch, '1');
    EXPECT_FALSE(terminal.next_input(event, 100));
}

TEST_F(TerminalDisplayTest, TheNoticeFitsATinyTerminal) {
    open("C.UTF-8");
    pty.settle(60);
    // Marks where the output for 80 x 25 ends. Those bytes would land in the wrong places on a 40
    // x 10 model, so only what follows the resize is replayed.
    const std::size_t before = pty.output_size();
    pty.resize(10, 40);
    raise(SIGWINCH);
    InputEvent event;
    EXPECT_FALSE(terminal.next_input(event, 300));
    pty.settle(60);
    TerminalModel model(10, 40);
    model.feed(pty.output().substr(before));
    // The notice is wrapped at 40 columns, so its sentence can be found only after the rows are
    // joined and the padding is squeezed out.
    std::string text;
    for (int row = 1; row <= 10; ++row)
        text += model.row_text(row) + " ";
    std::string words;  // the rows' text with runs of blanks made single
    for (char c : text)
        if (c != ' ' || (!words.empty() && words.back() != ' ')) words += c;
    EXPECT_NE(words.find("VELKOR needs a terminal of at least 80 x 25; this one is 40 x 10."),
              std::string::npos)
        << words;
}

// The tmux advice names only the side that is too short: 80 x 24 gets -y 25, 79 x 30 gets -x 80,
// and 30 x 10 gets both.
TEST(SizeNotice, WrapsToTheWidthAndCutsToTheRows) {
    const std::string end =
        "Press q or Ctrl-C to end VELKOR (it asks first; what is complete is saved).";
    // Lines break between words, and a word wider than the window is cut: at 5 columns VELKOR
    // becomes VELKO and R. Lines beyond the last row are dropped, and a window of no size gives
    // none. The arguments are rows first, while the text names columns first.
    const struct {
        int rows, cols;
        bool asking;
        std::vector<std::string> lines;
    } cases[] = {
        {24,
         80,
         false,
         {"VELKOR needs a terminal of at least 80 x 25; this one is 80 x 24.", "",
          "Make the window larger, or in tmux: tmux resize-window -y 25", "", end}},
        {30,
         79,
         false,
         {"VELKOR needs a terminal of at least 80 x 25; this one is 79 x 30.", "",
          "Make the window larger, or in tmux: tmux resize-window -x 80", "", end}},
        {10,
         30,
         false,
         {"VELKOR needs a terminal of at", "least 80 x 25; this one is 30", "x 10.", "",
          "Make the window larger, or in", "tmux: tmux resize-window -x 80", "-y 25", "",
          "Press q or Ctrl-C to end", "VELKOR (it asks first; what is"}},
        {2, 30, false, {"VELKOR needs a terminal of at", "least 80 x 25; this one is 30"}},
        {3, 5, false, {"VELKO", "R", "needs"}},
        {0, 0, false, {}},
        {24,
         80,
         true,
         {"End VELKOR now? What is complete is saved.", "", "Press y for Yes, n for No."}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(size_notice(c.rows, c.cols, c.asking), c.lines) << c.rows << " x " << c.cols;
}

// The same key can mean different things before and after the question: Esc (27) does nothing at
// first but goes back once asked, and q asks but does not confirm. Enter (13) is no answer either.
TEST(SizeNotice, OnlyTheKeysThatEndTheProgramAreAnswered) {
    const struct {
        bool asking;
        std::uint8_t ch;
        NoticeAnswer answer;
    } cases[] = {
        {false, 'q', NoticeAnswer::Ask},    {false, 'Q', NoticeAnswer::Ask},
        {false, 3, NoticeAnswer::Ask},      {false, 'y', NoticeAnswer::Nothing},
        {false, 27, NoticeAnswer::Nothing}, {false, '5', NoticeAnswer::Nothing},
        {true, 'y', NoticeAnswer::End},     {true, 'Y', NoticeAnswer::End},
        {true, 'n', NoticeAnswer::Back},    {true, 27, NoticeAnswer::Back},
        {true, 'q', NoticeAnswer::Nothing}, {true, 13, NoticeAnswer::Nothing},
    };
    for (const auto& c : cases)
        EXPECT_EQ(size_notice_answer(c.asking, c.ch), c.answer) << c.asking << " " << int(c.ch);
}

// A window one row short is asked once to grow; the notice shows only when
// it did not, naming the size it has.
TEST(TerminalStartTest, AShortTerminalIsAskedToGrow) {
    // The sequence searched for below is the xterm request to make the text area 25 rows by 80
    // columns. It must go out in both rounds, whether or not the window then grows.
    setenv("LC_ALL", "C.UTF-8", 1);
    for (const bool answers : {true, false}) {
        PseudoTerminal pty(24, 80);
        ASSERT_TRUE(pty.ok());
        // Plays the window in a thread of its own, because this one is inside open() when the
        // request goes out and the answer is due. In the round without an answer it ends at once.
        std::thread terminal_side([&] {
            if (answers && pty.wait_until(
                               [](const std::string& out) {
                                   return out.find("\033[8;25;80t") != std::string::npos;
                               },
                               2000))
                pty.resize(25, 80);
        });
        TerminalDisplay terminal;
        ASSERT_TRUE(terminal.open(pty.slave(), pty.slave(), "xterm-256color"));
        // Joined before the output is read, so the resize is over by then.
        terminal_side.join();
        pty.settle(60);
        const std::string out = pty.output();
        EXPECT_NE(out.find("\033[8;25;80t"), std::string::npos);
        TerminalModel model(24, 80);
        model.feed(out);
        EXPECT_EQ(model.find_row("this one is 80 x 24."), answers ? 0 : 1) << answers;
        terminal.close();
    }
}

// At 90 x 31 the screen stands 3 rows down and 5 columns in. The mouse is
// read in the screen's cells; a press or a turn of the wheel beside the
// screen aims at nothing and is dropped.
TEST(TerminalPlacementTest, ALargerWindowCentresTheScreenAndCountsTheMouseFromItsCorner) {
    setenv("LC_ALL", "C.UTF-8", 1);
    // Rows come first. The margins are (31 - 25) / 2 = 3 rows and (90 - 80) / 2 = 5 columns.
    PseudoTerminal pty(31, 90);
    ASSERT_TRUE(pty.ok());
    TerminalDisplay terminal;
    ASSERT_TRUE(terminal.open(pty.slave(), pty.slave(), "xterm-256color"));
    screen_start(&terminal);
    put_str(1, 1, 0x07, "corner");
    put_str(25, 75, 0x07, "end");
    flush_display();
    pty.settle(60);
    TerminalModel model(31, 90);
    model.feed(pty.output());
    // Row 1 lands on 1 + 3 = 4 and row 25 on 28. The offsets count from 0, so column 1 is found at
    // 1 + 5 - 1 = 5 and column 75 at 79.
    EXPECT_EQ(model.find_row("corner"), 4);
    EXPECT_EQ(model.row_text(4).find("corner"), 5u);
    EXPECT_EQ(model.row_text(28).find("end"), 79u);
    InputEvent event;
    // Each report comes on its own, as a hand moves the mouse.
    for (const char* beside : {"\x1b[<0;1;1M", "\x1b[<0;1;1m", "\x1b[<64;3;30M"}) {
        // Button 64 is the wheel turned up, here on window row 30, below the screen's last row at
        // 28.
        pty.send(beside);
        EXPECT_FALSE(terminal.next_input(event, 200));
    }
    // Window column 16, row 14 is screen column 11, row 11, hence 1111. Column 2 lies left of the
    // screen and is held at column 1, giving 1101: a button pressed on the screen is followed
    // beyond its edge until released. These rows build on one another and must stay in order.
    const struct {
        const char* report;
        int buttons, place, wheel;
    } cases[] = {
        {"\x1b[<0;16;14M", kMouseLeft, 1111, 0},
        {"\x1b[<32;2;14M", kMouseLeft, 1101, 0},  // dragged off the screen
        {"\x1b[<0;2;14m", 0, 1101, 0},
        {"\x1b[<65;16;14M", 0, 1111, 1},
    };
    for (const auto& c : cases) {
        pty.send(c.report);
        // The + 1 skips the ESC, so a failure message does not send the report itself to the
        // terminal.
        ASSERT_TRUE(terminal.next_input(event, 1000)) << c.report + 1;
        EXPECT_EQ(event.kind, InputKind::Mouse);
        EXPECT_EQ(event.mouse.buttons, c.buttons) << c.report + 1;
        EXPECT_EQ(event.mouse.row * 100 + event.mouse.col, c.place) << c.report + 1;
        EXPECT_EQ(event.mouse.wheel, c.wheel) << c.report + 1;
    }
    screen_stop();
    terminal.close();
}

// The TERM named in the message is shown as it can be printed: a control
// character in it never reaches the terminal.
TEST(TerminalRefusalText, NamesTheTermWithItsControlCharactersEscaped) {
    // Bytes above 127 are escaped like the control characters, so the two bytes of é come out as
    // \xc3\xa9 whatever the locale.
    const std::string text =
        terminal_refusal_text(TerminalRefusal::NoDescription, "x\x1b]0;t\x07\xc3\xa9");
    EXPECT_EQ(text,
              "VELKOR cannot use this terminal.\n"
              "TERM is \"x\\x1b]0;t\\x07\\xc3\\xa9\", and this system has no terminal "
              "description of that name.\n"
              "Try TERM=xterm-256color, which most terminal windows understand, or the type of "
              "your terminal.\n");
}

TEST_F(TerminalDisplayTest, CloseRestoresTheTerminal) {
    open("C.UTF-8");
    show_cursor();
    flush_display();
    screen_stop();
    terminal.close();
    // The replay reads what the pseudo-terminal has recorded, so it still works with the backend
    // closed.
    const TerminalModel model = shown();
    EXPECT_FALSE(model.alternate_screen());
    EXPECT_FALSE(model.mouse_tracking());
    EXPECT_TRUE(model.cursor_visible());
}

// A full screen cannot be drawn where the cursor cannot be placed.
TEST_F(TerminalDisplayTest, TerminalWithoutCursorAddressingIsRefused) {
    // Calls the backend directly because the fixture's open() asserts success. The second call
    // shows that a refusal leaves the same object fit to be opened again.
    ASSERT_TRUE(pty.ok());
    EXPECT_FALSE(terminal.open(pty.slave(), pty.slave(), "dumb"));
    EXPECT_TRUE(terminal.open(pty.slave(), pty.slave(), "xterm-256color"));
}

}  // namespace
}  // namespace velkor
