/*
 * Shows a name entry in a window and lets the user move between its fields and a row of buttons
 * until one is chosen or the edit is cancelled. The loop in edit_name_entry is driven by a place
 * number: 0 to 5 are fields, 6 is the button row and -1 means cancelled, and each step returns the
 * next place. Clicks reach the running editor through open_choice, which choose fills in before
 * pushing an Enter to end the field. All edits go to a copy of the caller's entry.
 */
#include "lists/name_editor.h"

#include <algorithm>
#include <array>

#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/gadgets.h"
#include "ui/keys.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kEditorRows = 14;
constexpr int kEditorColumns = 53;
constexpr int kEditorLeft = 10;
constexpr int kFieldColumn = 12;
constexpr int kButtonRow = 9;
// Name and telephone, then the address lines: 2 + 4 = 6 fields, at places 0 to 5.
constexpr int kFieldCount = 2 + kAddressLines;
constexpr int kButtonsPlace = kFieldCount;  // the place after the last field

constexpr std::array<const char*, kFieldCount> kLabels = {
    "     Name: ", "Telephone: ", "  Address: ", "     .     ", "     .     ", "     .     "};

struct EditorButton {
    int flag;
    const char* label;
    int column;
    NameEditResult result;
};
// The order matters: Enter on the button row takes the first entry the caller asked for, so Save
// comes before Use and Use before Cancel.
constexpr std::array<EditorButton, 3> kButtons = {{
    {kNameSaveButton, "Save", 4, NameEditResult::Save},
    {kNameUseButton, "Use", 23, NameEditResult::Use},
    {kNameCancelButton, "Cancel", 41, NameEditResult::Cancel},
}};

// The button chosen in the open editor, with the gadget numbers it placed.
struct EditorChoice {
    std::array<int, kButtons.size()> gadgets{};
    bool chosen = false;
    NameEditResult result = NameEditResult::Cancel;
};
// Points at a local of the running edit_name_entry, which must put the former value back before it
// returns. While it is null, choose ignores hits.
EditorChoice* open_choice = nullptr;

bool choose(const GadgetHit& hit) {
    if (!open_choice) return false;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        // A gadget number of 0 marks a button that was not placed and must not match a hit.
        if (open_choice->gadgets[i] != 0 && open_choice->gadgets[i] == hit.gadget) {
            open_choice->chosen = true;
            open_choice->result = kButtons[i].result;
            push_key(key::Enter, 0);  // ends the field being edited
            return true;
        }
    }
    return false;
}

std::string& field_text(NameEntry& entry, int place) {
    if (place == 0) return entry.name;
    if (place == 1) return entry.phone;
    return entry.address[static_cast<std::size_t>(place - 2)];
}

// Address lines take the telephone width, which serves because both widths are 42.
int field_width(int place) { return place == 0 ? kNameWidth : kPhoneWidth; }

void show_fields(int window, NameEntry& entry) {
    for (int place = 0; place < kFieldCount; ++place) {
        window_text(window, place + 1, 1, role_attr(role::Interior), kLabels[place]);
        window_text(window, place + 1, kFieldColumn, role_attr(role::Field),
                    fit(field_text(entry, place), field_width(place)));
    }
}

bool confirm_cancel() {
    return ask_yes_no(kAskYesDefault, "Cancel edit and restore original contents?", 0).yes;
}

// The place after a field's edit ended with `request`; -1 when the edit is
// to end cancelled.
int after_field(int place, int request) {
    if (request == kRequestUpDown) {
        Key key = get_key(false);
        // Up from the name wraps round to the buttons, while Down from the last field reaches them
        // by 5 + 1 = 6.
        if (key.key_class == key::Up) return place == 0 ? kButtonsPlace : place - 1;
        return place + 1;
    }
    if (request == kRequestBackup) return place == 0 ? kButtonsPlace : place - 1;
    // When the user declines to cancel, the same place is returned and the field is edited again.
    if (request == kRequestEscape || request == kRequestCancelRestore)
        return confirm_cancel() ? -1 : place;
    return place + 1;
}

int edit_field_at(int window, NameEntry& entry, int place) {
    FieldSpec field_spec;
    field_spec.window = window;
    field_spec.row = place + 1;
    field_spec.column = kFieldColumn;
    // Trailing blanks are taken off for editing; the fit below brings the result back to the
    // stored width.
    field_spec.initial = trim_right(field_text(entry, place));
    field_spec.width = field_width(place);
    field_spec.permissions = kRequestEscape | kRequestUpDown | kRequestBackup;
    std::string result;
    int request = 0;
    edit_field(field_spec, result, request);
    // Text typed before an Esc stays when the user goes on editing.
    if (request != kRequestCancelRestore)
        field_text(entry, place) = fit(result, field_width(place));
    // Drawn from the stored text, so after kRequestCancelRestore the field shows what it held
    // before this edit.
    window_text(window, place + 1, kFieldColumn, role_attr(role::Field),
                fit(field_text(entry, place), field_width(place)));
    return after_field(place, request);
}

// Keys while the buttons have the focus: Up and Down go back to the fields,
// Enter takes the first button.
int at_buttons(EditorChoice& choice, int buttons) {
    for (;;) {
        Key key = get_key(true);
        if (choice.chosen) {
            get_key(false);  // the Enter meant to end a field's edit
            return kButtonsPlace;
        }
        switch (key.key_class) {
            case key::Up:
                return kFieldCount - 1;
            case key::Down:
            case key::Tab:
                return 0;
            case key::Esc:
                if (confirm_cancel()) return -1;
                break;
            case key::Enter:
                for (const EditorButton& b : kButtons) {
                    // Buttons the caller did not ask for are skipped.
                    if (buttons & b.flag) {
                        choice.chosen = true;
                        choice.result = b.result;
                        return kButtonsPlace;
                    }
                }
                break;
            default:
                beep();
        }
    }
}

}  // namespace

NameEditResult edit_name_entry(NameEntry& entry, int buttons, int caller_row) {
    // Keeps the window's top between rows 2 and 10: a caller_row of 1 gives 2, and one of 20 gives
    // 10.
    int top = std::clamp(caller_row, 2, 10);
    int window = open_window(top, kEditorRows, kEditorLeft, kEditorColumns, true);
    if (window == 0) {
        show_error("Failure opening name edit window.");
        return NameEditResult::Cancel;
    }
    NameEntry edited = entry;
    // Saved before the editor adds its own buttons, and restored once they are removed, so that
    // the caller's gadgets are back in force afterwards.
    int saved = save_gadget_list();
    EditorChoice choice;
    // Keeping the former pointer lets an editor opened inside another one hand clicks back to the
    // outer one when it ends.
    EditorChoice* outer = open_choice;
    open_choice = &choice;
    for (std::size_t i = 0; i < kButtons.size(); ++i) {
        if (buttons & kButtons[i].flag) {
            choice.gadgets[i] =
                add_window_button(window, kButtonRow, kButtons[i].column,
                                  kGadgetActive | kGadgetPushButton, kButtons[i].label, 0, choose);
        }
    }
    show_fields(window, edited);
    int place = 0;
    // A click ends the loop even from within a field. edit_field_at has by then stored the field's
    // text, unless the field ended with kRequestCancelRestore, so a click on Save keeps what was
    // just typed.
    while (place >= 0 && !choice.chosen) {
        place = place == kButtonsPlace ? at_buttons(choice, buttons)
                                       : edit_field_at(window, edited, place);
    }
    for (int gadget : choice.gadgets) {
        if (gadget) remove_gadget(gadget, false);
    }
    open_choice = outer;
    restore_gadget_list(saved);
    close_window(window, true);

    // A confirmed cancel leaves place at -1 and outweighs a button choice.
    NameEditResult result = place < 0 ? NameEditResult::Cancel : choice.result;
    if (result != NameEditResult::Cancel && trim(edited.name).empty())
        result = NameEditResult::Cancel;
    if (result != NameEditResult::Cancel) entry = edited;
    return result;
}

}  // namespace velkor
