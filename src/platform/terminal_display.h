#pragma once

#include <cstdio>
#include <deque>

#include "platform/display.h"
#include "platform/terminal_refusal.h"

namespace velkor {

// The shadow screen shown in a real terminal through ncursesw, on the
// alternate screen, with the terminal restored on every way out (close, exit,
// a termination signal, a fatal signal). Only one can be open at a time.
class TerminalDisplay : public DisplayBackend {
  public:
    TerminalDisplay() = default;
    TerminalDisplay(const TerminalDisplay&) = delete;
    TerminalDisplay& operator=(const TerminalDisplay&) = delete;
    ~TerminalDisplay() override { close(); }

    // Takes over the terminal on the given descriptors; `term_type` nullptr
    // means $TERM. False when the terminal cannot be used; refusal() says why.
    // A non-empty NO_COLOR in the environment makes it a monochrome display.
    bool open(int in_fd = 0, int out_fd = 1, const char* term_type = nullptr);
    void close();
    bool is_open() const { return screen_ != nullptr; }
    TerminalRefusal refusal() const { return refusal_; }

    // How many times output was sent to the terminal.
    int terminal_writes() const { return terminal_writes_; }

    void present(const ScreenImage& image, const ChangedSpans& changed) override;
    void place_cursor(int row, int col, bool visible) override;
    void bell() override;
    bool next_input(InputEvent& event, int wait_ms) override;
    bool mouse_present() const override { return mouse_; }
    bool has_colours() const override { return colours_ > 0; }
    void set_background(std::uint8_t attr) override;
    long long now_ms() override;

  private:
    struct RawInput {
        int status = 0;  // OK, KEY_CODE_YES or ERR, as the library reports
        unsigned code = 0;
    };

    RawInput read_raw(int wait_ms);
    bool refuse(TerminalRefusal why);
    bool decode(const RawInput& raw, InputEvent& event);
    Keystroke decode_char(unsigned ch);
    bool decode_mouse(InputEvent& event);
    void answer_size_notice(const InputEvent& event);
    void draw_span(int row, int first, int last);
    void draw_margins();
    void redraw_all();
    void ask_to_grow();
    void check_size();
    bool terminal_gone() const;
    void update_terminal();
    int colour_pair(int fg, int bg);
    [[noreturn]] void end_on_signal();
    [[noreturn]] void end_program(int status);

    void* screen_ = nullptr;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
    const ScreenImage* image_ = nullptr;
    bool utf8_ = false;
    bool mouse_ = false;
    bool too_small_ = false;
    bool asking_to_end_ = false;  // the size notice asks whether to end the program
    TerminalRefusal refusal_ = TerminalRefusal::None;
    // Where the screen's top left cell is in a larger window (0-based), so
    // that it stands centred.
    int origin_row_ = 0;
    int origin_col_ = 0;
    std::uint8_t background_ = 0x07;
    int colours_ = 0;
    int backspace_byte_ = 127;
    int mouse_buttons_ = 0;
    int cursor_row_ = 1;
    int cursor_col_ = 1;
    bool cursor_visible_ = false;
    int pair_of_[16][8] = {};
    int next_pair_ = 1;
    int terminal_writes_ = 0;
    std::deque<RawInput> pending_;  // read ahead, to be read again first
    bool have_pending_release_ = false;
    InputEvent pending_release_;
};

}  // namespace velkor
