/*
 * Writes one-line prompts near the bottom of the screen and waits for an answer, given as a key or
 * through an Ok button. The key wait draws its prompt afresh on each pass, since the row is
 * blanked as soon as a key arrives. Keys that stand for requests are checked against the caller's
 * permissions; other keys end the wait, apart from help and the calculator, which are served
 * inside the loop. The Ok wait learns of a click through a flag that its gadget callback sets.
 */
#include "ui/prompts.h"

#include <string>

#include "ui/alerts.h"
#include "ui/calculator_hook.h"
#include "ui/colours.h"
#include "ui/frames.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kSpaceBarPrompt = "Strike SPACE BAR to continue";
constexpr int kStatusRow = 24;

void prompt_on(int row, int column, std::string_view text) {
    put_str(row, 1, role_attr(role::Normal), spaces(kScreenCols));
    const std::string shown = std::string(text.empty() ? kSpaceBarPrompt : text) + " . . .";
    put_str(row, column, role_attr(role::Highlight), shown);
    // The default prompt has 28 characters and the dots add 6, so from column 1 the fill goes to
    // column 35. A text that reaches column 80 gets no fill, as its column would be off the
    // screen.
    const int fill_column = column + static_cast<int>(shown.size());
    if (fill_column <= kScreenCols)
        put_char(row, fill_column,
                 static_cast<std::uint8_t>(role_attr(role::BlinkHighlight) | 0x80),
                 kBackgroundFill);
}

// The request that a key stands for in wait_key_prompt, 0 for none.
int request_of(int cls) {
    // The value serves both as the permission bit to test and as the answer code, so a key left at
    // 0 goes on to the later checks.
    switch (cls) {
        case key::Tab:
            return kRequestBackup;
        case key::Esc:
            return kRequestEscape;
        case key::Del:
            return kRequestDelete;
        case key::Ins:
            return kRequestInsert;
        default:
            return 0;
    }
}

// F1 without the help request: the permitted requests in an option window;
// the one chosen becomes the next key.
void offer_requests(int permissions) {
    if (permissions == 0) {
        show_error("Sorry, no help available here.");
        return;
    }
    const OptionResult chosen = option_window(0, permissions, "", kCentred, kCentred, "", {});
    // A class of 0 queues nothing, and the waiting loop simply prompts again.
    if (chosen.key_class != 0) push_key(chosen.key_class, 0);
}

}  // namespace

void status_prompt(std::string_view text) { prompt_on(kStatusRow, 1, text); }

void status_prompt_above(std::string_view text) { prompt_on(kStatusRow - 1, 2, text); }

PromptAnswer wait_key_prompt(std::string_view prompt, int permissions) {
    for (;;) {
        status_prompt(prompt);
        const Key key = get_key(true);
        put_str(kStatusRow, 1, role_attr(role::Normal), spaces(kScreenCols));
        if (const int request = request_of(key.key_class)) {
            // With permissions 4 + 512, Esc (4) returns code 4, while Tab (1) shares no bit with
            // them and only beeps.
            if (permissions & request) return {request, 0};
            beep();
            continue;
        }
        if (key.key_class == key::Help) {
            if (permissions & kRequestHelp) return {kRequestHelp, 0};
            offer_requests(permissions);
            continue;
        }
        if (key.key_class == key::F2) {
            run_calculator();
            continue;
        }
        // Enter or an arrow key ends the wait too, with both fields 0.
        return {0, key.key_class == key::Char ? key.ch : 0};
    }
}

PromptAnswer press_space_to_continue() {
    return wait_key_prompt(kSpaceBarPrompt, kRequestEscape | kRequestCalculator);
}

namespace {

// Shared by every Ok wait, so it holds the last wait's result until the next one clears it.
bool ok_chosen = false;

bool choose_ok(const GadgetHit&) {
    ok_chosen = true;
    return true;
}

// The invisible button under the Ok button: a click beside it is refused.
bool refuse_click(const GadgetHit&) {
    beep();
    return true;
}

}  // namespace

void wait_ok_button(int window, int row, int column) {
    const int saved = save_gadget_list();
    const int backdrop =
        add_gadget(1, kScreenRows, 1, kScreenCols, kGadgetActive | kGadgetImmediate, refuse_click);
    if (column == -1) {
        const int centre = window == 0 ? kScreenCols / 2 : window_width(window) / 2;
        // Centring is handed on as the negated middle column: -40 for the screen, -15 for a window
        // 30 wide.
        column = -centre;
    }
    const int flags = kGadgetActive | kGadgetDefault;
    const int ok = window == 0
                       ? add_button(row, column, flags, " Ok ", 0, choose_ok)
                       : add_window_button(window, row, column, flags, " Ok ", 0, choose_ok);
    // Left true by an earlier click, the flag would end the loop before any key was read.
    ok_chosen = false;
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    while (!ok_chosen) {
        const Key key = get_key(true);
        // The flag is tested again here because the button's callback can only have run during
        // get_key; without the test a successful click would beep.
        if (ok_chosen || (key.key_class == key::Char && key.ch == ' ')) break;
        if (key.key_class == key::Button && key.ch == 0) continue;  // a click beside the button
        beep();
    }
    // The mouse mode and both gadgets are undone before the caller's gadget list comes back, and
    // only a nonzero list number is restored.
    set_mouse_mode(mouse_mode);
    remove_gadget(ok, false);
    remove_gadget(backdrop, false);
    if (saved) restore_gadget_list(saved);
}

}  // namespace velkor
