/*
 * Turns a stream of terminal output bytes into a grid of cells that tests can query. feed() runs a
 * byte-wise state machine: printable characters go to put(), and finished control sequences go to
 * csi(), which moves the cursor, edits cells or hands over to sgr() and set_mode(). All of them
 * work on whichever of the main and alternate screens is active. Rows and columns are 0-based
 * inside and 1-based in the public calls, and each cursor move is clamped so that indexing stays
 * within the grid.
 */
#include "support/terminal_model.h"

#include <algorithm>
#include <cstdlib>

namespace velkor::testing {

namespace {

// Splits parameters at ';' or ':' and marks an empty one as -1: "5;;7" gives 5, -1, 7, and ""
// gives a single -1. Other characters are dropped, so "?1049" yields 1049.
std::vector<int> numbers(const std::string& params) {
    std::vector<int> values;
    std::string current;
    // The added ';' flushes the last number, which has no separator of its own.
    for (char c : params + ";") {
        if (c == ';' || c == ':') {
            values.push_back(current.empty() ? -1 : std::atoi(current.c_str()));
            current.clear();
        } else if (c >= '0' && c <= '9') {
            current.push_back(c);
        }
    }
    return values;
}

// A parameter that is absent, empty (-1) or 0 takes the fallback, so callers get at least 1 for
// counts and positions.
int arg(const std::vector<int>& values, std::size_t i, int fallback) {
    return i < values.size() && values[i] > 0 ? values[i] : fallback;
}

// Picks the sequence length by the size of the code point: U+2502 needs three bytes and becomes E2
// 94 82.
void append_utf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out.push_back(static_cast<char>(ch));
    } else if (ch < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (ch >> 6)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else if (ch < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (ch >> 12)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (ch >> 18)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((ch >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (ch & 0x3F)));
    }
}

}  // namespace

// The scrolling region starts as the whole screen: top_ is 0 and bottom_ is the last row, both
// inclusive.
TerminalModel::TerminalModel(int rows, int cols)
    : rows_(rows),
      cols_(cols),
      main_(rows, std::vector<Cell>(cols)),
      alt_(rows, std::vector<Cell>(cols)),
      bottom_(rows - 1) {}

// Nothing is checked here: row and col must lie within 1 to rows() and 1 to cols().
const TerminalModel::Cell& TerminalModel::cell(int row, int col) const {
    return screen()[row - 1][col - 1];
}

// Trailing blanks are kept, and a character beyond ASCII takes several bytes, so an offset in the
// string need not equal a column.
std::string TerminalModel::row_text(int row) const {
    std::string text;
    for (const Cell& c : screen()[row - 1])
        append_utf8(text, c.ch);
    return text;
}

int TerminalModel::find_row(std::string_view utf8) const {
    for (int row = 1; row <= rows_; ++row) {
        if (row_text(row).find(utf8) != std::string::npos) return row;
    }
    return 0;
}

// Erased cells keep the pen's colours but not its bold, blink or reverse, so clearing under a blue
// background paints blue.
TerminalModel::Cell TerminalModel::blank() const {
    Cell c;
    c.fg = pen_.fg;
    c.bg = pen_.bg;
    return c;
}

// Both ends are inclusive and clamped to the row: from 78 to 87 on 80 columns clears 78 and 79.
void TerminalModel::erase(int row, int from, int to) {
    for (int col = std::max(from, 0); col <= std::min(to, cols_ - 1); ++col) {
        screen()[row][col] = blank();
    }
}

void TerminalModel::scroll_up(int top, int bottom, int count) {
    for (int i = 0; i < count; ++i) {
        screen().erase(screen().begin() + top);
        // With the top row gone, the rest of the region has moved up by one, so index `bottom` is
        // the freed slot. Rows below the region end up where they were.
        screen().insert(screen().begin() + bottom, std::vector<Cell>(cols_, blank()));
    }
}

void TerminalModel::scroll_down(int top, int bottom, int count) {
    for (int i = 0; i < count; ++i) {
        // The bottom row must go before the blank is inserted at the top; otherwise the rows below
        // the region would shift.
        screen().erase(screen().begin() + bottom);
        screen().insert(screen().begin() + top, std::vector<Cell>(cols_, blank()));
    }
}

void TerminalModel::line_feed() {
    // Scrolling happens only on the region's last row. Below the region the cursor still moves
    // down, but stops at the last screen row. The column is kept.
    if (row_ == bottom_) {
        scroll_up(top_, bottom_, 1);
    } else if (row_ < rows_ - 1) {
        ++row_;
    }
}

void TerminalModel::put(char32_t ch) {
    // A character in the last column leaves the cursor there, and the wrap waits for the next
    // character. A program can therefore fill row 25 to column 80 without scrolling the screen.
    if (wrap_pending_) {
        col_ = 0;
        line_feed();
        wrap_pending_ = false;
    }
    Cell c = pen_;
    c.ch = ch;
    screen()[row_][col_] = c;
    last_ = ch;
    if (col_ == cols_ - 1) {
        wrap_pending_ = true;
    } else {
        ++col_;
    }
}

void TerminalModel::set_mode(int mode, bool on) {
    switch (mode) {
        case 1049:
        case 1047:
        case 47:
            // Only a real change of screen acts: a repeated "on" would otherwise overwrite the
            // saved cursor and wipe the alternate screen.
            if (on && !alternate_) {
                saved_row_ = row_;
                saved_col_ = col_;
                alternate_ = true;
                for (auto& line : alt_)
                    std::fill(line.begin(), line.end(), Cell{});
            } else if (!on && alternate_) {
                alternate_ = false;
                row_ = saved_row_;
                col_ = saved_col_;
            }
            break;
        case 25:
            cursor_visible_ = on;
            break;
        case 1000:
        case 1002:
        case 1003:
        case 1006: {
            // Each mouse mode has its own bit, so tracking counts as off only when all are undone:
            // 1000 and 1006 give 9, and resetting 1000 leaves 8.
            const int bit = mode == 1000 ? 1 : mode == 1002 ? 2 : mode == 1003 ? 4 : 8;
            mouse_modes_ = on ? (mouse_modes_ | bit) : (mouse_modes_ & ~bit);
            break;
        }
        default:
            break;
    }
}

void TerminalModel::sgr(const std::vector<int>& args) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An empty parameter means 0, which is how a bare ESC [ m resets the pen.
        const int a = args[i] < 0 ? 0 : args[i];
        if (a == 0) {
            pen_ = Cell{};
        } else if (a == 1) {
            pen_.bold = true;
        } else if (a == 22) {
            pen_.bold = false;
        } else if (a == 5) {
            pen_.blink = true;
        } else if (a == 25) {
            pen_.blink = false;
        } else if (a == 7) {
            pen_.reverse = true;
        } else if (a == 27) {
            pen_.reverse = false;
        } else if (a >= 30 && a <= 37) {
            pen_.fg = a - 30;
        } else if (a == 39) {
            pen_.fg = 7;
        } else if (a >= 40 && a <= 47) {
            pen_.bg = a - 40;
        } else if (a == 49) {
            pen_.bg = 0;
        } else if (a >= 90 && a <= 97) {
            // Bright colours follow the eight normal ones: 93 becomes 11.
            pen_.fg = a - 90 + 8;
        } else if (a >= 100 && a <= 107) {
            pen_.bg = a - 100 + 8;
        } else if ((a == 38 || a == 48) && i + 2 < args.size() && args[i + 1] == 5) {
            (a == 38 ? pen_.fg : pen_.bg) = args[i + 2];
            // Skips the 5 and the colour number, which would otherwise be read as attributes: in
            // "38;5;12;1" the next one looked at is the 1 for bold.
            i += 2;
        }
    }
}

void TerminalModel::csi(char final, const std::string& params, bool private_mode) {
    const std::vector<int> a = numbers(params);
    if (private_mode) {
        if (final == 'h' || final == 'l') {
            // One sequence may switch several modes, as in "?1000;1006h".
            for (int mode : a)
                set_mode(mode, final == 'h');
        }
        return;
    }
    wrap_pending_ = false;
    switch (final) {
        case 'H':
        case 'f':
            // "5;10" gives row 4 and column 9, no parameters give the top left corner, and
            // "999;999" stops at the bottom right one.
            row_ = std::clamp(arg(a, 0, 1) - 1, 0, rows_ - 1);
            col_ = std::clamp(arg(a, 1, 1) - 1, 0, cols_ - 1);
            break;
        case 'A':
            row_ = std::max(row_ - arg(a, 0, 1), 0);
            break;
        case 'B':
            row_ = std::min(row_ + arg(a, 0, 1), rows_ - 1);
            break;
        case 'C':
            col_ = std::min(col_ + arg(a, 0, 1), cols_ - 1);
            break;
        case 'D':
            col_ = std::max(col_ - arg(a, 0, 1), 0);
            break;
        case 'G':
        case '`':
            col_ = std::clamp(arg(a, 0, 1) - 1, 0, cols_ - 1);
            break;
        case 'd':
            row_ = std::clamp(arg(a, 0, 1) - 1, 0, rows_ - 1);
            break;
        case 'J': {
            const int mode = a.empty() || a[0] < 0 ? 0 : a[0];
            if (mode == 0) {
                erase(row_, col_, cols_ - 1);
                for (int r = row_ + 1; r < rows_; ++r)
                    erase(r, 0, cols_ - 1);
            } else if (mode == 1) {
                for (int r = 0; r < row_; ++r)
                    erase(r, 0, cols_ - 1);
                // The cursor's own cell is erased both in this direction and in mode 0.
                erase(row_, 0, col_);
            } else {
                for (int r = 0; r < rows_; ++r)
                    erase(r, 0, cols_ - 1);
            }
            break;
        }
        case 'K': {
            const int mode = a.empty() || a[0] < 0 ? 0 : a[0];
            if (mode == 0) erase(row_, col_, cols_ - 1);
            if (mode == 1) erase(row_, 0, col_);
            if (mode == 2) erase(row_, 0, cols_ - 1);
            break;
        }
        case 'X':
            erase(row_, col_, col_ + arg(a, 0, 1) - 1);
            break;
        case 'b':
            // Goes through put(), so the repeats advance the cursor and wrap as typed characters
            // do.
            for (int i = 0; i < arg(a, 0, 1); ++i)
                put(last_);
            break;
        case '@': {
            auto& line = screen()[row_];
            for (int i = 0; i < arg(a, 0, 1); ++i) {
                line.insert(line.begin() + col_, blank());
                // Dropping the last cell keeps the row at cols_ cells, which the indexing
                // elsewhere relies on.
                line.pop_back();
            }
            break;
        }
        case 'P': {
            auto& line = screen()[row_];
            for (int i = 0; i < arg(a, 0, 1); ++i) {
                line.erase(line.begin() + col_);
                line.push_back(blank());
            }
            break;
        }
        case 'L':
            // The cursor row serves as the top of the scroll, so rows above it stay put. Outside
            // the region the sequence does nothing.
            if (row_ >= top_ && row_ <= bottom_) scroll_down(row_, bottom_, arg(a, 0, 1));
            break;
        case 'M':
            if (row_ >= top_ && row_ <= bottom_) scroll_up(row_, bottom_, arg(a, 0, 1));
            break;
        case 'S':
            scroll_up(top_, bottom_, arg(a, 0, 1));
            break;
        case 'T':
            scroll_down(top_, bottom_, arg(a, 0, 1));
            break;
        case 'r':
            top_ = std::clamp(arg(a, 0, 1) - 1, 0, rows_ - 1);
            // The lower limit of top_ keeps the region from being empty or upside down. A bare ESC
            // [ r restores the full screen.
            bottom_ = std::clamp(arg(a, 1, rows_) - 1, top_, rows_ - 1);
            row_ = 0;
            col_ = 0;
            break;
        case 'm':
            sgr(a.empty() ? std::vector<int>{0} : a);
            break;
        default:
            break;
    }
}

// The parser state lives in members, so a sequence or a UTF-8 character may be split between two
// calls at any byte.
void TerminalModel::feed(std::string_view bytes) {
    for (unsigned char b : bytes) {
        switch (state_) {
            case State::Escape:
                // Set first, so that an escape the branches below do not know ends after this
                // byte.
                state_ = State::Text;
                if (b == '[') {
                    state_ = State::Csi;
                    params_.clear();
                } else if (b == ']' || b == 'P' || b == '_' || b == '^') {
                    // Titles and other string sequences are swallowed until BEL or ESC \, so their
                    // text never reaches the cells.
                    state_ = State::String;
                } else if (b == '(' || b == ')' || b == '*' || b == '+' || b == '#') {
                    state_ = State::Charset;
                } else if (b == '7') {
                    saved_row_ = row_;
                    saved_col_ = col_;
                } else if (b == '8') {
                    row_ = saved_row_;
                    col_ = saved_col_;
                } else if (b == 'D') {
                    line_feed();
                } else if (b == 'E') {
                    col_ = 0;
                    line_feed();
                } else if (b == 'M') {
                    // The reverse of a line feed: on the region's top row the content moves down
                    // instead of the cursor moving up.
                    if (row_ == top_) {
                        scroll_down(top_, bottom_, 1);
                    } else if (row_ > 0) {
                        --row_;
                    }
                }
                continue;
            case State::Csi:
                // A byte from 0x40 to 0x7e ends the sequence; anything else is collected as a
                // parameter.
                if (b >= 0x40 && b <= 0x7e) {
                    const bool private_mode = !params_.empty() && params_[0] == '?';
                    if (params_.empty() || params_[0] != '>')
                        csi(static_cast<char>(b), params_, private_mode);
                    state_ = State::Text;
                } else {
                    params_.push_back(static_cast<char>(b));
                }
                continue;
            case State::String:
                if (b == 0x07) state_ = State::Text;
                if (b == 0x1b) state_ = State::StringEscape;
                continue;
            case State::StringEscape:
                state_ = b == '\\' ? State::Text : State::String;
                continue;
            case State::Charset:
                state_ = State::Text;
                continue;
            case State::Text:
                break;
        }
        // Each continuation byte adds six bits: E2 94 82 builds 0x2, 0x94, then 0x2502, which is
        // put once none are left.
        if (utf8_left_ > 0 && (b & 0xC0) == 0x80) {
            utf8_char_ = (utf8_char_ << 6) | (b & 0x3F);
            if (--utf8_left_ == 0) put(utf8_char_);
            continue;
        }
        // Any other byte abandons a character cut short and is then handled in its own right.
        utf8_left_ = 0;
        if (b == 0x1b) {
            state_ = State::Escape;
        } else if (b == '\r') {
            col_ = 0;
            wrap_pending_ = false;
        } else if (b == '\n' || b == 0x0b || b == 0x0c) {
            line_feed();
            wrap_pending_ = false;
        } else if (b == '\b') {
            col_ = std::max(col_ - 1, 0);
            wrap_pending_ = false;
        } else if (b == '\t') {
            // Moves to the next multiple of 8, capped at the last column: 3 goes to 8, and 75 goes
            // to 79 rather than 80.
            col_ = std::min((col_ / 8 + 1) * 8, cols_ - 1);
        } else if (b < 0x20 || b == 0x7f) {
            // other control codes change nothing on the screen
        } else if (b < 0x80) {
            put(b);
        } else if ((b & 0xE0) == 0xC0) {
            utf8_char_ = b & 0x1F;
            utf8_left_ = 1;
        } else if ((b & 0xF0) == 0xE0) {
            utf8_char_ = b & 0x0F;
            utf8_left_ = 2;
        } else if ((b & 0xF8) == 0xF0) {
            utf8_char_ = b & 0x07;
            utf8_left_ = 3;
        }
    }
}

}  // namespace velkor::testing
