#include "platform/terminal_display.h"

// The curses header stays in this file: its macros (move, clear, refresh,
// beep, ...) would collide with the program's own names.
#include <curses.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/attribute_map.h"
#include "platform/cp437.h"
#include "platform/escape_sequences.h"
#include "platform/keystrokes.h"
#include "platform/size_notice.h"
#include "platform/termination.h"

#undef clear
#undef move
#undef refresh
#undef beep

namespace velkor {

namespace {

// Button-event tracking, so that a held button reports where it is dragged.
constexpr const char* kDragTrackingOn = "\033[?1002h";
constexpr const char* kMouseTrackingOff = "\033[?1002l\033[?1006l\033[?1000l";
constexpr int kWaitSlice = 200;      // ms; how often a long wait looks for a signal
constexpr int kAltWait = 25;         // ms after Esc for the key of an Alt combination
constexpr int kSteadyUnderline = 4;  // cursor shape number of the Ss capability
constexpr int kGrowWait = 300;       // ms for a terminal to answer the window-size request
constexpr int kGrowStep = 10;

TerminalDisplay* active_display = nullptr;

// What a fatal-signal handler writes to put the terminal right.
char emergency_bytes[256];
std::size_t emergency_length = 0;
int emergency_fd = -1;
int termios_fd = -1;
struct termios saved_termios;
bool have_termios = false;

void emergency_restore() {
    if (emergency_fd >= 0 && emergency_length > 0) {
        ssize_t ignored = write(emergency_fd, emergency_bytes, emergency_length);
        (void)ignored;
    }
    if (have_termios) tcsetattr(termios_fd, TCSANOW, &saved_termios);
}

void append_emergency(const char* text) {
    if (text == nullptr || text == reinterpret_cast<const char*>(-1)) return;
    const std::size_t length = std::strlen(text);
    if (emergency_length + length >= sizeof(emergency_bytes)) return;
    std::memcpy(emergency_bytes + emergency_length, text, length);
    emergency_length += length;
}

const char* capability(const char* name) {
    const char* value = tigetstr(name);
    if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return nullptr;
    return value;
}

void close_active_display() {
    if (active_display) active_display->close();
}

// One terminal cell: a code page 437 byte in a style and its colour pair.
void set_cell(cchar_t& cell, std::uint8_t byte, const TerminalStyle& style, int pair, bool utf8) {
    if (style.blank) byte = ' ';
    wchar_t text[2] = {static_cast<wchar_t>(utf8 ? cp437_to_unicode(byte) : cp437_to_ascii(byte)),
                       0};
    attr_t attrs = A_NORMAL;
    if (style.bold) attrs |= A_BOLD;
    if (style.blink) attrs |= A_BLINK;
    if (style.reverse) attrs |= A_REVERSE;
    setcchar(&cell, text, attrs, static_cast<short>(pair), nullptr);
}

}  // namespace

bool TerminalDisplay::refuse(TerminalRefusal why) {
    if (in_) std::fclose(in_);
    if (out_) std::fclose(out_);
    in_ = out_ = nullptr;
    have_termios = false;
    refusal_ = why;
    return false;
}

bool TerminalDisplay::open(int in_fd, int out_fd, const char* term_type) {
    if (is_open() || active_display != nullptr) return false;
    refusal_ = TerminalRefusal::None;
    const char* name = term_type ? term_type : std::getenv("TERM");
    if (name == nullptr || name[0] == 0) return refuse(TerminalRefusal::NoTermType);
    if (!terminal_description_exists(name, out_fd)) return refuse(TerminalRefusal::NoDescription);
    std::setlocale(LC_CTYPE, "");
    utf8_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
    have_termios = tcgetattr(in_fd, &saved_termios) == 0;
    termios_fd = in_fd;

    const int in_copy = dup(in_fd);
    const int out_copy = dup(out_fd);
    in_ = in_copy >= 0 ? fdopen(in_copy, "r") : nullptr;
    out_ = out_copy >= 0 ? fdopen(out_copy, "w") : nullptr;
    if (in_ == nullptr || out_ == nullptr) return refuse(TerminalRefusal::NoStreams);
    SCREEN* screen = newterm(name, out_, in_);
    if (screen == nullptr) return refuse(TerminalRefusal::NoDescription);
    set_term(screen);
    // A full screen cannot be drawn where the cursor cannot be placed.
    if (capability("cup") == nullptr) {
        endwin();
        delscreen(screen);
        return refuse(TerminalRefusal::NoCursorAddressing);
    }
    screen_ = screen;
    raw();
    noecho();
    nonl();
    keypad(stdscr, TRUE);
    meta(stdscr, TRUE);
    intrflush(stdscr, FALSE);
    set_escdelay(kAltWait);
    curs_set(0);

    colours_ = 0;
    const char* no_colour = std::getenv("NO_COLOR");
    if (has_colors() && (no_colour == nullptr || no_colour[0] == 0)) {
        start_color();
        assume_default_colors(COLOR_WHITE, COLOR_BLACK);
        colours_ = COLORS >= 16 ? 16 : 8;
    }
    std::memset(pair_of_, 0, sizeof(pair_of_));
    next_pair_ = 1;

    const char* kbs = capability("kbs");
    backspace_byte_ =
        (kbs && kbs[0] != 0 && kbs[1] == 0) ? static_cast<unsigned char>(kbs[0]) : 127;

    mouse_buttons_ = 0;
    mouse_ = mousemask(ALL_MOUSE_EVENTS | REPORT_MOUSE_POSITION, nullptr) != 0;
    if (mouse_) {
        mouseinterval(0);
        std::fputs(kDragTrackingOn, out_);
    }

    // The text cursor is an underline where the terminal can shape it.
    if (const char* shape = capability("Ss")) std::fputs(tiparm(shape, kSteadyUnderline), out_);
    std::fflush(out_);

    emergency_length = 0;
    emergency_fd = out_fd;
    append_emergency(kMouseTrackingOff);
    append_emergency(capability("Se"));
    append_emergency(capability("sgr0"));
    append_emergency(capability("cnorm"));
    append_emergency(capability("rmcup"));
    catch_termination_signals(emergency_restore);

    active_display = this;
    static bool exit_handler_registered = false;
    if (!exit_handler_registered) {
        std::atexit(close_active_display);
        exit_handler_registered = true;
    }
    pending_.clear();
    have_pending_release_ = false;
    image_ = nullptr;
    too_small_ = false;
    asking_to_end_ = false;
    background_ = 0x07;
    ask_to_grow();
    check_size();
    return true;
}

// Most terminal windows open a row or a column short. An xterm-compatible
// terminal grows its window when asked once (CSI 8 ; rows ; cols t); the
// size is then read until it has grown or the terminal has had its time.
void TerminalDisplay::ask_to_grow() {
    if (LINES >= kScreenRows && COLS >= kScreenCols) return;
    std::fprintf(out_, "\033[8;%d;%dt", std::max(LINES, kScreenRows), std::max(COLS, kScreenCols));
    std::fflush(out_);
    for (int waited = 0; waited < kGrowWait; waited += kGrowStep) {
        struct winsize size {};
        if (ioctl(fileno(out_), TIOCGWINSZ, &size) != 0) return;
        if (size.ws_row >= kScreenRows && size.ws_col >= kScreenCols) {
            resize_term(size.ws_row, size.ws_col);
            return;
        }
        poll(nullptr, 0, kGrowStep);
    }
}

void TerminalDisplay::close() {
    if (!is_open()) return;
    if (const char* shape = capability("Se")) std::fputs(shape, out_);
    if (mouse_) std::fputs(kMouseTrackingOff, out_);
    std::fflush(out_);
    endwin();
    delscreen(static_cast<SCREEN*>(screen_));
    screen_ = nullptr;
    std::fclose(in_);
    std::fclose(out_);
    in_ = out_ = nullptr;
    release_termination_signals();
    emergency_fd = -1;
    have_termios = false;
    if (active_display == this) active_display = nullptr;
}

// The terminal was closed under us without a hang-up signal reaching us.
// Called when no key came. A terminal can be briefly readable with nothing
// yet to read (while an escape sequence comes in); it is gone only when it
// says it has hung up or failed. Standard input is always a terminal here:
// without one the program never starts the screens.
bool TerminalDisplay::terminal_gone() const {
    struct pollfd input {
        fileno(in_), POLLIN, 0
    };
    if (poll(&input, 1, 0) <= 0) return false;
    return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

long long TerminalDisplay::now_ms() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// A pair number for each foreground and background in use, made on demand;
// white on black is the terminal's default pair.
int TerminalDisplay::colour_pair(int fg, int bg) {
    if (colours_ == 0 || (fg == COLOR_WHITE && bg == COLOR_BLACK)) return 0;
    int& pair = pair_of_[fg][bg];
    if (pair == 0 && next_pair_ < COLOR_PAIRS) {
        pair = next_pair_++;
        init_pair(static_cast<short>(pair), static_cast<short>(fg), static_cast<short>(bg));
    }
    return pair;
}

void TerminalDisplay::draw_span(int row, int first, int last) {
    cchar_t cells[kScreenCols];
    int count = 0;
    for (int col = first; col <= last; ++col) {
        const int at = ScreenImage::index(row, col);
        const TerminalStyle style = terminal_style(image_->attrs[at], colours_);
        set_cell(cells[count++], image_->chars[at], style, colour_pair(style.fg, style.bg), utf8_);
    }
    mvwadd_wchnstr(stdscr, origin_row_ + row - 1, origin_col_ + first - 1, cells, count);
}

// The window around a centred screen, in the screen's background colour.
void TerminalDisplay::draw_margins() {
    if (LINES == kScreenRows && COLS == kScreenCols) return;
    const TerminalStyle style = terminal_style(background_, colours_);
    cchar_t blank;
    set_cell(blank, ' ', style, colour_pair(style.fg, style.bg), utf8_);
    for (int line = 0; line < LINES; ++line) {
        if (line < origin_row_ || line >= origin_row_ + kScreenRows) {
            mvwhline_set(stdscr, line, 0, &blank, COLS);
            continue;
        }
        if (origin_col_ > 0) mvwhline_set(stdscr, line, 0, &blank, origin_col_);
        const int right = origin_col_ + kScreenCols;
        if (right < COLS) mvwhline_set(stdscr, line, right, &blank, COLS - right);
    }
}

void TerminalDisplay::set_background(std::uint8_t attr) {
    if (attr == background_) return;
    background_ = attr;
    if (is_open() && !too_small_) draw_margins();
}

void TerminalDisplay::update_terminal() {
    // A hidden cursor is left where the last cell was drawn: moving it costs
    // bytes on every update and shows nothing.
    const bool cursor_shown = cursor_visible_ && !too_small_;
    leaveok(stdscr, cursor_shown ? FALSE : TRUE);
    if (cursor_shown) wmove(stdscr, origin_row_ + cursor_row_ - 1, origin_col_ + cursor_col_ - 1);
    if (!too_small_) curs_set(cursor_shown ? 1 : 0);
    wnoutrefresh(stdscr);
    doupdate();
    ++terminal_writes_;
}

void TerminalDisplay::present(const ScreenImage& image, const ChangedSpans& changed) {
    if (!is_open()) return;
    if (termination_due() != 0) end_on_signal();
    image_ = &image;
    if (too_small_) return;
    for (int row = 1; row <= kScreenRows; ++row) {
        if (changed.first[row] != 0) draw_span(row, changed.first[row], changed.last[row]);
    }
    update_terminal();
}

void TerminalDisplay::place_cursor(int row, int col, bool visible) {
    cursor_row_ = row;
    cursor_col_ = col;
    cursor_visible_ = visible;
}

void TerminalDisplay::bell() {
    if (is_open()) ::beep();
}

void TerminalDisplay::redraw_all() {
    werase(stdscr);
    if (too_small_) {
        const std::vector<std::string> notice = size_notice(LINES, COLS, asking_to_end_);
        for (std::size_t line = 0; line < notice.size(); ++line)
            mvwaddnstr(stdscr, static_cast<int>(line), 0, notice[line].c_str(), COLS);
        curs_set(0);
    } else {
        draw_margins();
        if (image_) {
            for (int row = 1; row <= kScreenRows; ++row)
                draw_span(row, 1, kScreenCols);
        }
    }
    clearok(curscr, TRUE);
    update_terminal();
}

// A window larger than the screen shows it centred.
void TerminalDisplay::check_size() {
    const bool small = LINES < kScreenRows || COLS < kScreenCols;
    origin_row_ = small ? 0 : (LINES - kScreenRows) / 2;
    origin_col_ = small ? 0 : (COLS - kScreenCols) / 2;
    if (!small) asking_to_end_ = false;
    if (small || small != too_small_) {
        too_small_ = small;
        redraw_all();
    }
}

void TerminalDisplay::end_on_signal() { end_program(128 + termination_signal()); }

void TerminalDisplay::end_program(int status) {
    // Under a hold the change under way is abandoned: nothing half-done is saved.
    if (!termination_held()) run_termination_hook();
    close();
    std::exit(status);
}

TerminalDisplay::RawInput TerminalDisplay::read_raw(int wait_ms) {
    if (!pending_.empty()) {
        const RawInput raw = pending_.front();
        pending_.pop_front();
        return raw;
    }
    wtimeout(stdscr, wait_ms);
    wint_t code = 0;
    RawInput raw;
    raw.status = wget_wch(stdscr, &code);
    raw.code = static_cast<unsigned>(code);
    return raw;
}

Keystroke TerminalDisplay::decode_char(unsigned ch) {
    if (ch == static_cast<unsigned>(backspace_byte_)) return backspace_keystroke();
    if (ch == 8 || ch == 127) return ctrl_backspace_keystroke();
    if (ch < 0x20) return keystroke_for_char(static_cast<int>(ch));
    const int byte = (utf8_ || ch < 0x80) ? typed_char_to_cp437(ch) : -1;
    return byte < 0 ? Keystroke{0, 0} : keystroke_for_char(byte);
}

// A press and its release that arrive together come as one click; it is
// handed on as the press, with the release kept for the next read. Cells are
// counted from the screen's corner wherever it stands in the window. Beside
// the screen a press or a turn of the wheel aims at nothing and is dropped;
// only a button pressed on the screen is followed there, at the nearest cell.
bool TerminalDisplay::decode_mouse(InputEvent& event) {
    MEVENT mouse;
    if (getmouse(&mouse) != OK) return false;
    struct ButtonMasks {
        mmask_t pressed, released, clicked;
        int bit;
    };
    constexpr ButtonMasks kButtons[] = {
        {BUTTON1_PRESSED, BUTTON1_RELEASED,
         BUTTON1_CLICKED | BUTTON1_DOUBLE_CLICKED | BUTTON1_TRIPLE_CLICKED, kMouseLeft},
        {BUTTON3_PRESSED, BUTTON3_RELEASED,
         BUTTON3_CLICKED | BUTTON3_DOUBLE_CLICKED | BUTTON3_TRIPLE_CLICKED, kMouseRight},
        {BUTTON2_PRESSED, BUTTON2_RELEASED,
         BUTTON2_CLICKED | BUTTON2_DOUBLE_CLICKED | BUTTON2_TRIPLE_CLICKED, kMouseMiddle},
    };
    const int row = mouse.y - origin_row_ + 1;
    const int col = mouse.x - origin_col_ + 1;
    const bool on_screen = row >= 1 && row <= kScreenRows && col >= 1 && col <= kScreenCols;
    mmask_t aiming = BUTTON4_PRESSED | BUTTON5_PRESSED;
    for (const ButtonMasks& button : kButtons)
        aiming |= button.pressed | button.clicked;
    if (!on_screen && (mouse_buttons_ == 0 || (mouse.bstate & aiming) != 0)) return false;
    int clicked = 0;
    for (const ButtonMasks& button : kButtons) {
        if (mouse.bstate & (button.pressed | button.clicked)) mouse_buttons_ |= button.bit;
        if (mouse.bstate & button.released) mouse_buttons_ &= ~button.bit;
        if (mouse.bstate & button.clicked) clicked |= button.bit;
    }
    event.kind = InputKind::Mouse;
    event.mouse.buttons = mouse_buttons_;
    event.mouse.row = std::clamp(row, 1, kScreenRows);
    event.mouse.col = std::clamp(col, 1, kScreenCols);
    event.mouse.wheel = (mouse.bstate & BUTTON4_PRESSED)   ? -1
                        : (mouse.bstate & BUTTON5_PRESSED) ? 1
                                                           : 0;
    if (clicked != 0) {
        mouse_buttons_ &= ~clicked;
        pending_release_ = event;
        pending_release_.mouse.buttons = mouse_buttons_;
        have_pending_release_ = true;
    }
    return true;
}

bool TerminalDisplay::decode(const RawInput& raw, InputEvent& event) {
    if (raw.status == KEY_CODE_YES) {
        if (raw.code == KEY_RESIZE) {
            check_size();
            if (!too_small_) redraw_all();
            return false;
        }
        if (raw.code == KEY_MOUSE) return decode_mouse(event);
        const char* name = keyname(static_cast<int>(raw.code));
        event.kind = InputKind::Key;
        event.key = keystroke_for_key_name(name ? name : "");
        // A name of the description's own is known by what the key sends.
        const char* sent = event.key.scan == 0 && name ? capability(name) : nullptr;
        if (const std::optional<Keystroke> key = sent ? sequence_keystroke(sent) : std::nullopt)
            event.key = *key;
        return true;
    }
    event.kind = InputKind::Key;
    if (raw.code != 27) {
        event.key = decode_char(raw.code);
        return true;
    }
    // Esc: what follows at once is the key of an Alt combination or the rest
    // of a key's sequence.
    const AfterEscape after = read_after_escape([this]() -> std::optional<char32_t> {
        const RawInput next = read_raw(kAltWait);
        if (next.status == OK) return static_cast<char32_t>(next.code);
        if (next.status != ERR) pending_.push_front(next);
        return std::nullopt;
    });
    for (auto c = after.unread.rbegin(); c != after.unread.rend(); ++c)
        pending_.push_front(RawInput{OK, static_cast<unsigned>(*c)});
    if (!after.key) return false;
    event.key = *after.key;
    return true;
}

// While the notice hides the screen, keys and clicks act on nothing the user
// can see: they are dropped, but for the keys that end the program, which it
// asks about first. Yes ends it as a hang-up does, with what is complete saved.
void TerminalDisplay::answer_size_notice(const InputEvent& event) {
    if (event.kind != InputKind::Key) return;
    switch (size_notice_answer(asking_to_end_, event.key.ch)) {
        case NoticeAnswer::Nothing:
            return;
        case NoticeAnswer::Ask:
        case NoticeAnswer::Back:
            asking_to_end_ = !asking_to_end_;
            redraw_all();
            return;
        case NoticeAnswer::End:
            end_program(0);
    }
}

bool TerminalDisplay::next_input(InputEvent& event, int wait_ms) {
    if (!is_open()) return false;
    if (have_pending_release_ && !too_small_) {
        have_pending_release_ = false;
        event = pending_release_;
        return true;
    }
    have_pending_release_ = false;
    const long long deadline = now_ms() + std::max(wait_ms, 0);
    for (;;) {
        // A wait for a key ends the program even under a hold: the hold's
        // operation is then abandoned, never saved half-done.
        if (termination_signal() != 0) end_on_signal();
        const long long left = deadline - now_ms();
        const int slice = wait_ms < 0 ? kWaitSlice : static_cast<int>(std::clamp(left, 0LL, 200LL));
        const RawInput raw = read_raw(slice);
        if (raw.status != ERR && decode(raw, event)) {
            if (!too_small_) return true;
            answer_size_notice(event);
        }
        if (raw.status == ERR && terminal_gone()) request_termination(SIGHUP);
        if (wait_ms >= 0 && now_ms() >= deadline) return false;
    }
}

}  // namespace velkor
