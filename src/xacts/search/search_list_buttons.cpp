/*
 * Runs the button row beside a list field, with its state kept in the screen session. During an
 * edit, a press on one of the first five buttons is noted and ends the edit, and take_list_button
 * then hands the choice over once. Between begin_list_paste and end_list_paste the same row serves
 * the open pick list instead: "Paste" and "Quit Paste" push Enter and Esc as if typed, and the
 * other buttons do nothing.
 */
#include "xacts/search/search_list_buttons.h"

#include <array>

#include "session/screen_session.h"
#include "ui/colours.h"
#include "ui/form.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kButtonRow = 12;

struct ListButtons {
    // Slots follow the order of kButtons; 0 means no gadget is shown.
    std::array<int, 6> gadgets{};
    ListButton pressed = ListButton::Nothing;
    bool pasting = false;  // the pick list is open
};

// Positions in kButtons, and so in gadgets; they must change with the table.
enum { kPickButton = 4, kQuitButton = 5 };

ListButtons& buttons() { return screen_session().remembered<ListButtons>(); }

template <ListButton which>
bool press(const GadgetHit&) {
    if (buttons().pasting) {
        // The pick list takes "Paste" as Enter; the others wait.
        if (which == ListButton::Pick) push_key(key::Enter, 0);
        return true;
    }
    buttons().pressed = which;
    form_finish_edit();
    return true;
}

bool quit_paste(const GadgetHit&) {
    if (buttons().pasting) push_key(key::Esc, 0);
    return true;
}

struct ButtonSpec {
    int column;
    const char* caption;
    GadgetCallback callback;
    bool while_pasting_only;  // shown inactive until the pick list opens
};

constexpr ButtonSpec kButtons[] = {
    {4, "All", press<ListButton::All>, false},
    {14, "None", press<ListButton::None>, false},
    {25, "Clear", press<ListButton::Clear>, false},
    {37, "Range :", press<ListButton::Range>, false},
    {51, "Pick ", press<ListButton::Pick>, false},
    {63, "Quit Paste", quit_paste, true},
};

}  // namespace

void open_list_buttons() {
    ListButtons& state = buttons();
    // Removes gadgets from an earlier call first, since the loop below overwrites their numbers.
    close_list_buttons();
    state.pressed = ListButton::Nothing;
    state.pasting = false;
    for (std::size_t b = 0; b < state.gadgets.size(); ++b) {
        const ButtonSpec& button = kButtons[b];
        state.gadgets[b] =
            add_button(kButtonRow, button.column, button.while_pasting_only ? 0 : kGadgetActive,
                       button.caption, 0, button.callback);
    }
}

void close_list_buttons() {
    bool shown = false;
    for (int& gadget : buttons().gadgets) {
        if (gadget != 0) {
            remove_gadget(gadget, false);
            shown = true;
        }
        gadget = 0;
    }
    // With no row shown, the screen is left alone; otherwise rows 11 to 13 are blanked.
    if (!shown) return;
    for (int row = kButtonRow - 1; row <= kButtonRow + 1; ++row)
        put_str(row, 1, role_attr(role::Normal), spaces(80));
}

bool begin_list_paste() {
    ListButtons& state = buttons();
    const bool opened_row = state.gadgets[kPickButton] == 0;
    if (opened_row) open_list_buttons();
    // Set only after open_list_buttons, which resets it to false.
    state.pasting = true;
    set_button_label(state.gadgets[kPickButton], "Paste");
    activate_gadget(state.gadgets[kQuitButton]);
    return opened_row;
}

void end_list_paste(bool opened_row) {
    ListButtons& state = buttons();
    state.pasting = false;
    // A row opened just for pasting goes away; one the edit had opened gets its former label back.
    if (opened_row) return close_list_buttons();
    set_button_label(state.gadgets[kPickButton], "Pick ");
    deactivate_gadget(state.gadgets[kQuitButton]);
}

ListButton take_list_button() {
    const ListButton pressed = buttons().pressed;
    buttons().pressed = ListButton::Nothing;
    return pressed;
}

}  // namespace velkor
