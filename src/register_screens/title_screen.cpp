#include "register_screens/title_screen.h"

#include <string>
#include <string_view>

#include "platform/clock.h"
#include "register/year_labels.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kSpacedName = "  V   E   L   K   O   R  ";
constexpr int kNameRow = 9;
constexpr int kSlidePauseMs = 40;
constexpr int kHoldMs = 1000;  // the finished title stays this long unless a key comes
constexpr int kHoldStepMs = 20;

// Set when a key skipped the slide: the user has seen the title.
bool title_skipped = false;

// A key struck during the title skips it and is taken, so that it acts on
// nothing else.
bool take_skipping_key() {
    if (!key_available()) return false;
    flush_keys();
    title_skipped = true;
    return true;
}

// Each line is centred on its row with a blank at each end.
constexpr std::string_view kSubtitle[] = {
    " Bookkeeping and Check Register ",
    " for the Household ",
    " and the Small Business ",
};
constexpr std::string_view kVersionLine = " Version  4.01 ";
constexpr std::string_view kWelcomeLine = " Welcome to ";

void draw_box(int top, int left, int bottom, int right, const BoxChars& style, std::uint8_t attr) {
    std::string line(right - left - 1, static_cast<char>(style.horizontal));
    put_str(top, left, attr,
            static_cast<char>(style.top_left) + line + static_cast<char>(style.top_right));
    for (int row = top + 1; row < bottom; ++row) {
        put_char(row, left, attr, style.vertical);
        put_char(row, right, attr, style.vertical);
    }
    put_str(bottom, left, attr,
            static_cast<char>(style.bottom_left) + line + static_cast<char>(style.bottom_right));
}

// Draws the part of `text` starting at `start` that falls within columns
// `from` to `to`.
void put_clipped(int row, int start, int from, int to, std::string_view text) {
    for (int i = 0; i < static_cast<int>(text.size()); ++i) {
        int column = start + i;
        if (column >= from && column <= to) {
            put_char(row, column, role_attr(role::TitleText2), text[i]);
        }
    }
}

// Two copies of the name move towards each other, each shown only in its
// half, until both stand at column 28 and the name is whole.
void slide_name() {
    for (int step = 8; step <= 22; ++step) {
        if (take_skipping_key()) return;
        put_str(kNameRow, 19, role_attr(role::Normal), spaces(44));
        put_clipped(kNameRow, step + 6, 19, 40, kSpacedName);
        put_clipped(kNameRow, 50 - step, 41, 62, kSpacedName);
        flush_display();
        pause_ms(kSlidePauseMs);
    }
}

}  // namespace

void show_title_screen(bool slide) {
    title_skipped = false;
    clear_screen();
    draw_box(1, 13, 25, 68, kBoxStyles[2], role_attr(role::TitleFrame));
    draw_box(2, 15, 24, 66, kBoxStyles[1], role_attr(role::TitleFrame2));
    draw_box(3, 17, 23, 64, kBoxStyles[2], role_attr(role::TitleFrame3));
    put_centred(5, role_attr(role::TitleHeading), kWelcomeLine);
    if (slide) slide_name();
    draw_box(8, 27, 10, 53, kBoxStyles[1], role_attr(role::TitleFrame3));
    put_centred(kNameRow, role_attr(role::TitleText2), kSpacedName);
    for (int line = 0; line < 3; ++line)
        put_centred(12 + line, role_attr(role::TitleText), kSubtitle[line]);
    put_centred(18, role_attr(role::TitleHeading), kVersionLine);
    flush_display();
}

void hold_title_screen() {
    for (int waited = 0; waited < kHoldMs && !title_skipped; waited += kHoldStepMs) {
        if (take_skipping_key()) return;
        pause_ms(kHoldStepMs);
    }
}

void show_title_year() { put_centred(16, role_attr(role::TitleText), fiscal_year_label()); }

}  // namespace velkor
