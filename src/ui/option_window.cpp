/*
 * Runs a modal window in which the user picks one line by highlight, hot key, request key or
 * mouse. option_window has the lines laid out, hooks a ScrollBox to the callbacks here and stays
 * in scroll_run until choose stores the result and sets the done flag. The callbacks reach their
 * window through box.owner, except the mouse callback, which takes the last entry of open_windows.
 * A click is handled in two steps: on_click notes the line, and on_key chooses it when key::Button
 * arrives. Windows may nest, so registrations are undone before the function returns.
 */
#include "ui/option_window.h"

#include <algorithm>

#include "ui/colours.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "ui/scroll_box.h"
#include "ui/scroll_registry.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

// With this limit the upper bound in top_row is at least 3, so its clamp range from 2 is valid
// even for the tallest window.
constexpr int kMostRows = kScreenRows - 3;

// Lives on the stack of option_window for one call. `clicked_line` carries a line number from
// on_click to on_key, with 0 for no click.
struct OptionWindow {
    OptionLayout layout;
    ScrollBox box;
    OptionResult result;
    int clicked_line = 0;
};

// The open option windows, innermost last: the mouse callback answers the
// innermost one.
std::vector<OptionWindow*> open_windows;

OptionWindow& window_of(ScrollBox& box) { return *static_cast<OptionWindow*>(box.owner); }

// Lines count from 1, so `line` must lie between 1 and the number of lines.
const OptionLine& line_at(OptionWindow& window, int line) { return window.layout.lines[line - 1]; }

bool is_choice(ScrollBox& box, int line, int) {
    return line_at(window_of(box), line).kind != OptionLineKind::Help;
}

void draw_option_line(ScrollBox& box, int line, int row, int column, int attr) {
    const OptionLine& shown = line_at(window_of(box), line);
    if (shown.kind == OptionLineKind::Help) {
        put_str(row, column, attr, fit(shown.text, box.width));
        return;
    }
    std::string text = fit((line == box.line ? "=>" : "  ") + shown.text, box.width);
    put_str(row, column, attr, text);
    // The two characters of the highlight mark shift the hot key: place 0 in the text is drawn at
    // offset 2. A hot key beyond the box width was cut off with the text and is not drawn.
    int place = shown.hot_place + 2;
    if (shown.hot_place >= 0 && place < box.width) {
        put_char(row, column + place, role_attr(role::CurrentField), text[place]);
    }
}

void choose(ScrollBox& box, int line) {
    OptionWindow& window = window_of(box);
    const OptionLine& chosen = line_at(window, line);
    // The whole result is replaced, so anything a caller wants to change in it must be set after
    // this call.
    window.result = OptionResult{chosen.item, chosen.request, chosen.key_class, chosen.key};
    *box.done = true;
}

void refuse() {
    beep();
    // Keys typed ahead are dropped with the refused one, so they can't go on to choose something
    // the user did not expect.
    flush_keys();
}

// The first request line whose key has the meaning of `key_class`, or 0.
int request_line_for(OptionWindow& window, int key_class) {
    for (std::size_t i = 0; i < window.layout.lines.size(); ++i) {
        const OptionLine& line = window.layout.lines[i];
        // The space bar line is left out because its class, key::Char, is shared by ordinary
        // characters. When both Esc requests are permitted, cancel edit is found before quit, as
        // it is appended first.
        if (line.kind == OptionLineKind::Request && line.request != kPermitSpaceBar &&
            line.key_class == key_class) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

int line_with_key(OptionWindow& window, int request, char key) {
    for (std::size_t i = 0; i < window.layout.lines.size(); ++i) {
        const OptionLine& line = window.layout.lines[i];
        if (line.kind == OptionLineKind::Help) continue;
        // A nonzero `request` searches by code and ignores `key`; with 0 the hot key decides. If
        // two lines share a letter the upper one wins, so items go before requests.
        if ((request && line.request == request) || (!request && line.key == key)) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

void on_character(ScrollBox& box, int key_class, char ch) {
    OptionWindow& window = window_of(box);
    int line = 0;
    // The space bar is tested before the notice, because it is the one character a notice accepts.
    // Where the window has no such line the search gives 0 and the key is refused.
    if (key_class == key::Char && ch == ' ') {
        line = line_with_key(window, kPermitSpaceBar, 0);
    } else if (window.layout.notice) {
        line = 0;
    } else if (key_class == key::Enter) {
        line = box.line;
    } else if (key_class == key::Esc) {
        line = request_line_for(window, key::Esc);
    } else {
        char key = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        // kNoHotKey is screened out before the search, so typing that character can't pick a line
        // through its hot key.
        line = key == kNoHotKey ? 0 : line_with_key(window, 0, key);
    }
    if (line == 0) return refuse();
    choose(box, line);
    // Must follow choose, which stored the line's hot key. A typed character is kept in its own
    // case, and the space bar gives ' ' rather than 'S'; Enter leaves the hot key.
    if (key_class == key::Char) window.result.letter = ch;
}

bool is_movement(int key_class) {
    return key_class == key::Up || key_class == key::Down || key_class == key::PgUp ||
           key_class == key::PgDn || key_class == key::Home || key_class == key::End;
}

// Keys that are not characters: a permitted request is chosen at once, the
// movement keys and F2 go on to the box.
bool on_key(ScrollBox& box, int key_class) {
    // Returning true hands the key to the box; false means it was dealt with here.
    OptionWindow& window = window_of(box);
    if (window.layout.notice && key_class != key::F2) {
        refuse();
        return false;
    }
    if (key_class == key::Button) {
        // Only the window's own mouse area is active; anything else (an Alt
        // letter) is refused.
        if (window.clicked_line) {
            choose(box, window.clicked_line);
        } else {
            refuse();
        }
        // Cleared so that a later key::Button without a click on a choice is refused instead of
        // repeating the old line.
        window.clicked_line = 0;
        return false;
    }
    // Requests are looked up before movement: where the previous screen request is permitted, PgUp
    // ends the window with it instead of scrolling, and F2 likewise when the calculator is
    // permitted.
    if (int line = request_line_for(window, key_class)) {
        choose(box, line);
        return false;
    }
    if (is_movement(key_class) || key_class == key::F2) return true;
    refuse();
    return false;
}

bool on_click(const GadgetHit& hit) {
    if (open_windows.empty() || hit.event != kGadgetMouseEvent) return false;
    OptionWindow& window = *open_windows.back();
    int line = window.box.first + hit.from_top;
    if (line > window.box.lines || !is_choice(window.box, line, 1)) return false;
    window.clicked_line = line;
    return true;
}

// The caller's buttons, Num Lock and mouse mode, put aside while the window
// is open: the keypad moves the highlight and clicks go to the window.
class CallerInput {
  public:
    CallerInput()
        : num_lock_(set_num_lock(false)),
          mouse_mode_(set_mouse_mode(kMouseShowPointer | kMouseButtonsListen)),
          gadget_level_(save_gadget_list()) {}
    ~CallerInput() {
        // Undone in reverse order of the constructor. A level of 0 means there is nothing to
        // restore.
        if (gadget_level_) restore_gadget_list(gadget_level_);
        set_mouse_mode(mouse_mode_);
        set_num_lock(num_lock_);
    }
    CallerInput(const CallerInput&) = delete;
    CallerInput& operator=(const CallerInput&) = delete;

  private:
    bool num_lock_;
    int mouse_mode_;
    int gadget_level_;
};

// The inner top row: the caller's row kept on the screen, or centred.
int top_row(int row, int height) {
    // On a 25-row screen a height of 5 gives (25 - 5) / 2 + 1 = 11. Otherwise the row is moved to
    // leave a row for the frame above and below.
    if (row == kCentred) return (kScreenRows - height) / 2 + 1;
    return std::clamp(row, 2, kScreenRows - height);
}

int left_column(int column, int width) {
    if (column == kCentred) return (kScreenCols - width) / 2 + 1;
    // The inner max keeps the upper bound from falling below 2 for a very wide window, which
    // std::clamp does not allow.
    return std::clamp(column, 2, std::max(2, kScreenCols - width));
}

}  // namespace

OptionResult option_window(int default_item, int permissions, std::string_view title, int row,
                           int column, std::string_view help, const std::vector<std::string>& items,
                           std::string_view legend) {
    OptionWindow window;
    window.layout = lay_out_options(default_item, permissions, help, items, legend);
    int lines = static_cast<int>(window.layout.lines.size());
    int height = std::min(lines, kMostRows);
    int width = window.layout.width;
    int top = top_row(row, height);
    int left = left_column(column, width);

    // Keys typed before the window appeared must not answer it.
    flush_keys();
    // Built before the window opens and destroyed on either return, so the caller's input state
    // also comes back when no window could be opened.
    CallerInput caller;
    int number = open_window(top, height, left, width, true);
    // The result is still all zeros here, which tells the caller that nothing was chosen.
    if (number == 0) return window.result;

    ScrollBox& box = window.box;
    box.top = top - 1;
    box.left = left - 1;
    box.width = width;
    box.visible = height;
    box.lines = lines;
    box.line = window.layout.highlighted;
    box.first = std::max(1, box.line - height + 1);
    box.permissions = kPermitAllPages;
    box.active = true;
    box.title = !title.empty()         ? std::string(title)
                : window.layout.notice ? " WARNING "
                                       : " OPTIONS ";
    box.draw_line = draw_option_line;
    box.selectable = is_choice;
    box.char_hook = on_character;
    box.key_hook = on_key;
    box.owner = &window;

    // The pointer is to a local, so it has to be popped before the function returns.
    open_windows.push_back(&window);
    int mouse_area = add_gadget(top, height, left, width, kGadgetActive | kGadgetNoFrame, on_click);
    scroll_register(box);
    scroll_frame(box);
    scroll_draw(box);
    bool done = false;
    scroll_run(box, done);

    scroll_drop(box);
    if (mouse_area) remove_gadget(mouse_area, false);
    open_windows.pop_back();
    close_window(number, true);
    return window.result;
}

void option_notice(std::string_view message, std::string_view legend) {
    // No items and no permissions make the layout a notice, with the message as its help text. Of
    // the legend, just an 'S' entry has an effect.
    option_window(0, 0, {}, kCentred, kCentred, message, {}, legend);
}

bool option_window_open() { return !open_windows.empty(); }

}  // namespace velkor
