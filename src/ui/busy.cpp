#include "ui/busy.h"

#include <vector>

#include "context/messages.h"
#include "platform/clock.h"
#include "ui/colours.h"
#include "ui/message_text.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {

namespace {

constexpr int kBusyWidth = 35;
constexpr int kPauseMs = 300;  // three tenths of a second

// Busy windows may nest (a save inside a long operation); each close takes
// the window opened last.
std::vector<int> busy_windows;

}  // namespace

void busy_open(std::string_view message, bool warn) {
    if (warn) report_warning("Busy interrupt not implemented yet.");
    const std::vector<TextLine> lines = wrap_text(message, kBusyWidth - 2);
    const int window = open_window(-1, static_cast<int>(lines.size()) + 1, -1, kBusyWidth, true);
    busy_windows.push_back(window);
    if (window == 0) return;
    window_text(window, 1, 1, role_attr(role::Highlight), "Please wait ...");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        window_text(window, static_cast<int>(i) + 2, 1, role_attr(role::CurrentField),
                    " " + std::string(message.substr(lines[i].start, lines[i].length)));
    }
    flush_display();  // seen at once, before the long work starts
}

void busy_close() {
    if (busy_windows.empty()) return;
    pause_ms(kPauseMs);
    const int window = busy_windows.back();
    busy_windows.pop_back();
    if (window != 0) close_window(window, true);
}

}  // namespace velkor
