#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor::testing {

// A small terminal emulator for end-to-end tests: fed the bytes a program
// wrote to an xterm-like terminal, it keeps the cells (character, colours,
// bold, blink, reverse), the cursor and the modes that must be undone on exit
// (alternate screen, hidden cursor, mouse tracking).
class TerminalModel {
  public:
    struct Cell {
        char32_t ch = U' ';
        int fg = 7;
        int bg = 0;
        bool bold = false;
        bool blink = false;
        bool reverse = false;
    };

    explicit TerminalModel(int rows = 25, int cols = 80);

    void feed(std::string_view bytes);

    const Cell& cell(int row, int col) const;   // 1-based
    std::string row_text(int row) const;        // UTF-8, all columns
    int find_row(std::string_view utf8) const;  // first row holding the text, 0 for none
    int rows() const { return rows_; }
    int cols() const { return cols_; }

    bool alternate_screen() const { return alternate_; }
    bool cursor_visible() const { return cursor_visible_; }
    bool mouse_tracking() const { return mouse_modes_ != 0; }

  private:
    using Screen = std::vector<std::vector<Cell>>;

    Screen& screen() { return alternate_ ? alt_ : main_; }
    const Screen& screen() const { return alternate_ ? alt_ : main_; }
    void put(char32_t ch);
    void line_feed();
    void scroll_up(int top, int bottom, int count);
    void scroll_down(int top, int bottom, int count);
    void erase(int row, int from, int to);
    void csi(char final, const std::string& params, bool private_mode);
    void sgr(const std::vector<int>& args);
    void set_mode(int mode, bool on);
    Cell blank() const;

    int rows_;
    int cols_;
    Screen main_;
    Screen alt_;
    bool alternate_ = false;
    int row_ = 0;
    int col_ = 0;
    bool wrap_pending_ = false;
    int saved_row_ = 0;
    int saved_col_ = 0;
    int top_ = 0;
    int bottom_;
    Cell pen_;
    char32_t last_ = U' ';
    bool cursor_visible_ = true;
    int mouse_modes_ = 0;

    // Parser state between feeds.
    enum class State { Text, Escape, Csi, String, StringEscape, Charset } state_ = State::Text;
    std::string params_;
    char32_t utf8_char_ = 0;
    int utf8_left_ = 0;
};

}  // namespace velkor::testing
