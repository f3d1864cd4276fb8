#include <deque>
#include <utility>

#include "ui/gadgets.h"
#include "ui/key_input.h"
#include "ui/screen.h"

namespace velkor {

namespace {

constexpr int kHeldButtonWaitMs = 20;

struct InputState {
    std::deque<InputEvent> pending;  // read from the backend, not yet used
    MouseState mouse;
    int mode = kMouseShowPointer;
    bool wheel_scrolls = false;  // a list that scrolls reads the keys
};

InputState& input() {
    static InputState state;
    return state;
}

// Moves what the backend already has into the pending events.
void read_waiting_events() {
    DisplayBackend* backend = display_backend();
    if (backend == nullptr) return;
    InputEvent event;
    while (backend->next_input(event, 0))
        input().pending.push_back(event);
}

void track_mouse(const MouseReport& report) {
    input().mouse = MouseState{report.buttons, report.row, report.col};
}

// A press of the right button asks for help; a left press goes to the push
// buttons when they listen, and is Enter when they do not. A turn of the
// wheel is three Up or Down keys where a list that scrolls reads the keys,
// and nothing elsewhere. Releases and drags only move the state.
void dispatch_mouse(const MouseReport& report) {
    const int pressed = report.buttons & ~input().mouse.buttons;
    track_mouse(report);
    if (report.wheel != 0) {
        if (!input().wheel_scrolls) return;
        for (int line = 0; line < kWheelLines; ++line)
            push_key(report.wheel < 0 ? key::Up : key::Down, 0);
    } else if (pressed & kMouseRight) {
        push_key(key::F1, 0);
    } else if (pressed & kMouseLeft) {
        if ((input().mode & kMouseButtonsListen) == 0) {
            push_key(key::Enter, 0);
        } else if (gadget_click(report.row, report.col) && key_queue_empty()) {
            push_key(key::Button, 0);
        }
    }
}

}  // namespace

void reset_key_input() {
    clear_key_queue();
    input().pending.clear();
    input().mouse = MouseState{0, 13, 41};  // the pointer starts mid-screen
    input().mode = kMouseShowPointer;
    input().wheel_scrolls = false;
}

bool key_available() {
    if (!key_queue_empty()) return true;
    read_waiting_events();
    std::deque<InputEvent>& pending = input().pending;
    while (!pending.empty()) {
        if (pending.front().kind == InputKind::Key) return true;
        const MouseReport report = pending.front().mouse;
        pending.pop_front();
        dispatch_mouse(report);
        if (!key_queue_empty()) return true;
    }
    return false;
}

bool take_keystroke(Keystroke& keystroke) {
    std::deque<InputEvent>& pending = input().pending;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        if (it->kind == InputKind::Key) {
            keystroke = it->key;
            pending.erase(it);
            return true;
        }
    }
    return false;
}

bool wait_for_input() {
    DisplayBackend* backend = display_backend();
    InputEvent event;
    if (backend == nullptr || !backend->next_input(event, -1)) return false;
    input().pending.push_back(event);
    return true;
}

void flush_keys() {
    clear_key_queue();
    read_waiting_events();
    std::deque<InputEvent>& pending = input().pending;
    for (auto it = pending.begin(); it != pending.end();) {
        it = it->kind == InputKind::Key ? pending.erase(it) : it + 1;
    }
}

Key get_scrolling_key(bool show_indicator) {
    const bool before = std::exchange(input().wheel_scrolls, true);
    const Key key = get_key(show_indicator);
    input().wheel_scrolls = before;
    return key;
}

int set_mouse_mode(int bits) {
    const int old = input().mode;
    input().mode = bits & (kMouseShowPointer | kMouseButtonsListen);
    return old;
}

bool mouse_present() {
    DisplayBackend* backend = display_backend();
    return backend != nullptr && backend->mouse_present();
}

MouseState mouse_state() {
    DisplayBackend* backend = display_backend();
    if (backend == nullptr) return input().mouse;
    read_waiting_events();
    std::deque<InputEvent>& pending = input().pending;
    bool moved = false;
    // Take the waiting mouse reports up to the first release only: what follows
    // it (the next click) is left for the next key read.
    for (auto it = pending.begin(); it != pending.end();) {
        if (it->kind != InputKind::Mouse) {
            ++it;
            continue;
        }
        const bool released = input().mouse.buttons != 0 && it->mouse.buttons == 0;
        track_mouse(it->mouse);
        moved = true;
        it = pending.erase(it);
        if (released) break;
    }
    InputEvent event;
    if (!moved && input().mouse.buttons != 0 && backend->next_input(event, kHeldButtonWaitMs)) {
        if (event.kind == InputKind::Mouse) {
            track_mouse(event.mouse);
        } else {
            pending.push_back(event);
        }
    }
    return input().mouse;
}

}  // namespace velkor
