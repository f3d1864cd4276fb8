#pragma once

#include <deque>

#include "platform/display.h"

namespace velkor {

// A display without a terminal, for tests: input comes from a script, output
// is only counted (the shadow screen itself is what tests read), and nothing
// ever sleeps.
class HeadlessDisplay : public DisplayBackend {
  public:
    // Called when the program waits for input and the script is empty; it
    // supplies the event to return (tests report the failure and hand back
    // Esc so that input loops unwind).
    using ExhaustedHook = InputEvent (*)();

    void script_key(Keystroke key);
    void script_mouse(MouseReport mouse);
    void set_exhausted_hook(ExhaustedHook hook) { exhausted_hook_ = hook; }
    void set_mouse_present(bool present) { mouse_present_ = present; }
    void set_colours(bool colours) { colours_ = colours; }
    void set_clock(long long now_ms) { now_ms_ = now_ms; }
    int pending_events() const { return static_cast<int>(script_.size()); }

    int present_count() const { return present_count_; }
    int bell_count() const { return bell_count_; }
    bool cursor_visible() const { return cursor_visible_; }
    int cursor_row() const { return cursor_row_; }
    int cursor_col() const { return cursor_col_; }
    std::uint8_t background() const { return background_; }

    void present(const ScreenImage& image, const ChangedSpans& changed) override;
    void place_cursor(int row, int col, bool visible) override;
    void bell() override { ++bell_count_; }
    bool next_input(InputEvent& event, int wait_ms) override;
    bool mouse_present() const override { return mouse_present_; }
    bool has_colours() const override { return colours_; }
    void set_background(std::uint8_t attr) override { background_ = attr; }
    long long now_ms() override { return now_ms_; }

  private:
    std::deque<InputEvent> script_;
    ExhaustedHook exhausted_hook_ = nullptr;
    bool mouse_present_ = true;
    bool colours_ = true;
    std::uint8_t background_ = 0x07;
    long long now_ms_ = 0;
    int present_count_ = 0;
    int bell_count_ = 0;
    bool cursor_visible_ = false;
    int cursor_row_ = 1;
    int cursor_col_ = 1;
};

}  // namespace velkor
