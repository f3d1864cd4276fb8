/*
 * Shows a row of six buttons while a list field is edited and remembers which was pressed. A press
 * stores its choice and finishes the edit; take_list_button then returns the choice and resets it,
 * so it is seen once. The state is a single static object, shared by all callers.
 */
#include "xacts/search_list_buttons.h"

#include <array>

#include "ui/colours.h"
#include "ui/form.h"
#include "ui/gadgets.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kButtonRow = 12;

struct ListButtons {
    // 0 marks a slot without a gadget; close_list_buttons relies on it.
    std::array<int, 6> gadgets{};
    ListButton pressed = ListButton::Nothing;
};

ListButtons& buttons() {
    static ListButtons state;
    return state;
}

template <ListButton which>
bool press(const GadgetHit&) {
    // Stored before the edit is finished, so the choice is already there for whatever runs at the
    // end of the edit.
    buttons().pressed = which;
    form_finish_edit();
    return true;
}

struct ButtonSpec {
    int column;
    const char* caption;
    GadgetCallback callback;  // null: shown, but only the pick list would take it
};

constexpr ButtonSpec kButtons[] = {
    {4, "All", press<ListButton::All>},      {14, "None", press<ListButton::None>},
    {25, "Clear", press<ListButton::Clear>}, {37, "Range :", press<ListButton::Range>},
    {51, "Pick ", press<ListButton::Pick>},  {63, "Quit Paste", nullptr},
};

// Given to add_button in place of a null callback, for the button that is shown inactive.
bool ignore(const GadgetHit&) { return false; }

}  // namespace

void open_list_buttons() {
    ListButtons& state = buttons();
    // Takes down a row that is still open before its gadget numbers are overwritten.
    close_list_buttons();
    state.pressed = ListButton::Nothing;
    for (std::size_t b = 0; b < state.gadgets.size(); ++b) {
        const ButtonSpec& spec = kButtons[b];
        state.gadgets[b] = add_button(kButtonRow, spec.column, spec.callback ? kGadgetActive : 0,
                                      spec.caption, 0, spec.callback ? spec.callback : ignore);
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
    // Blanks rows 11 to 13 only if a gadget was removed, so a call with no row open leaves the
    // screen as it is.
    if (!shown) return;
    for (int row = kButtonRow - 1; row <= kButtonRow + 1; ++row)
        put_str(row, 1, role_attr(role::Normal), spaces(80));
}

ListButton take_list_button() {
    const ListButton pressed = buttons().pressed;
    buttons().pressed = ListButton::Nothing;
    return pressed;
}

}  // namespace velkor
