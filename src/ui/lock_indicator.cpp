/*
 * Holds the program's own Num Lock flag and draws it on request; set_num_lock changes only the
 * flag, so the screen follows at the next show_lock_indicator.
 */
#include <string>

#include "ui/colours.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr int kIndicatorRow = 25;
constexpr int kIndicatorCol = 75;

bool num_lock_on = false;

std::string indicator_text() { return std::string("lc ") + (num_lock_on ? "123" : "<->"); }

}  // namespace

void show_lock_indicator() {
    const std::string text = indicator_text();
    // Comparing with the screen first skips the write when the text already stands there.
    if (read_screen_text(kIndicatorRow, kIndicatorCol, static_cast<int>(text.size())) != text) {
        put_str(kIndicatorRow, kIndicatorCol, role_attr(role::Normal), text);
    }
}

bool set_num_lock(bool on) {
    const bool old = num_lock_on;
    num_lock_on = on;
    return old;
}

bool num_lock() { return num_lock_on; }

}  // namespace velkor
