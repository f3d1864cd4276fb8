#pragma once

#include <array>
#include <cstdint>

namespace velkor {

constexpr int kScreenRows = 25;
constexpr int kScreenCols = 80;

// The picture the program draws: a character plane (code page 437 bytes) and
// an attribute plane, indexed by row * 81 + column with 1-based rows and
// columns (row 0 and column 0 hold nothing).
struct ScreenImage {
    static constexpr int kStride = kScreenCols + 1;
    std::array<std::uint8_t, (kScreenRows + 1) * kStride> chars{};
    std::array<std::uint8_t, (kScreenRows + 1) * kStride> attrs{};

    static int index(int row, int col) { return row * kStride + col; }
};

// The span of columns of each row that changed since the screen was last
// shown; first 0 means the row is unchanged.
struct ChangedSpans {
    std::array<int, kScreenRows + 1> first{};
    std::array<int, kScreenRows + 1> last{};

    void mark(int row, int first_col, int last_col);
    void mark_all();
    void clear();
    bool any() const;
};

// One keystroke as a PC keyboard reports it: the character (0 for an
// extended key such as a function key or an Alt combination) and the key's
// scan code.
struct Keystroke {
    std::uint8_t ch = 0;
    std::uint8_t scan = 0;
};

// Mouse button bits, as in the button state of mouse_state().
constexpr int kMouseLeft = 1;
constexpr int kMouseRight = 2;
constexpr int kMouseMiddle = 4;

// A mouse report in screen cells: the buttons held after the action and the
// pointer's cell; `wheel` is -1 for a turn of the wheel up (away from the
// user), 1 for one down, 0 for no turn.
struct MouseReport {
    int buttons = 0;
    int row = 1;
    int col = 1;
    int wheel = 0;
};

enum class InputKind { None, Key, Mouse };

struct InputEvent {
    InputKind kind = InputKind::None;
    Keystroke key;
    MouseReport mouse;
};

// What shows the shadow screen and supplies input: the terminal, or a
// scripted stand-in for the tests.
class DisplayBackend {
  public:
    virtual ~DisplayBackend() = default;

    // Sends the changed cells of `image` to the display. The backend may keep
    // the image's address to draw it again (after a resize).
    virtual void present(const ScreenImage& image, const ChangedSpans& changed) = 0;
    // Cursor position (1-based) and visibility, shown with the next present.
    virtual void place_cursor(int row, int col, bool visible) = 0;
    virtual void bell() = 0;
    // The next input event, waiting up to `wait_ms` milliseconds (-1: until
    // one comes, 0: only what is already there). False when none came.
    virtual bool next_input(InputEvent& event, int wait_ms) = 0;
    virtual bool mouse_present() const = 0;
    // False when the display shows no colours (a monochrome terminal, or
    // NO_COLOR set): the program then draws in its monochrome attributes.
    virtual bool has_colours() const = 0;
    // The attribute of the screen's background, for whatever of the display
    // lies outside the 80 x 25 screen.
    virtual void set_background(std::uint8_t attr) = 0;
    // A monotonic clock in milliseconds, for pacing output during long work.
    virtual long long now_ms() = 0;
};

}  // namespace velkor
