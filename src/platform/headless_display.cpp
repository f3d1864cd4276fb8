/*
 * Hands out scripted events in the order they were added and records output as counts and a cursor
 * state.
 */
#include "platform/headless_display.h"

namespace velkor {

void HeadlessDisplay::script_key(Keystroke key) {
    InputEvent event;
    event.kind = InputKind::Key;
    event.key = key;
    script_.push_back(event);
}

void HeadlessDisplay::script_mouse(MouseReport mouse) {
    InputEvent event;
    event.kind = InputKind::Mouse;
    event.mouse = mouse;
    script_.push_back(event);
}

void HeadlessDisplay::present(const ScreenImage&, const ChangedSpans& changed) {
    // A present with no marked row does not count.
    if (changed.any()) ++present_count_;
}

void HeadlessDisplay::place_cursor(int row, int col, bool visible) {
    cursor_row_ = row;
    cursor_col_ = col;
    cursor_visible_ = visible;
}

bool HeadlessDisplay::next_input(InputEvent& event, int wait_ms) {
    if (!script_.empty()) {
        event = script_.front();
        script_.pop_front();
        return true;
    }
    // A poll with wait 0 ends quietly on an empty script. Other waits, -1 included, ask the hook,
    // and a None event from it counts as no input.
    if (wait_ms == 0 || exhausted_hook_ == nullptr) return false;
    event = exhausted_hook_();
    return event.kind != InputKind::None;
}

}  // namespace velkor
