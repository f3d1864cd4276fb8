#include <string>
#include <vector>

#include "ui/calculator_hook.h"
#include "ui/field_editor.h"
#include "ui/form.h"
#include "ui/form_gadgets.h"
#include "ui/form_moves.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr const char* kChoiceLegend = "Q-no change";
constexpr const char* kOptionsLegend = "E-last field;H-first field;Q-cancel form";

FormField& current_field_of(Form& form) { return form.fields[static_cast<size_t>(form.current)]; }

bool accepted(Form& form, FormField& field, int reason) {
    return field.check == nullptr || field.check(form, reason);
}

void offer_choices(Form& form);

// A button acts by its action; without one, List offers the field's choices
// and Quit cancels the form. A refusal beeps.
void press_button(Form& form, int index) {
    FormButton& button = form.buttons[static_cast<size_t>(index)];
    if (button.action) {
        if (!button.action(form)) beep();
    } else if (button.kind == kButtonList) {
        offer_choices(form);
    } else if (button.kind == kButtonQuit) {
        form_quit(form);
    } else {
        beep();
    }
}

void press_quit(Form& form) {
    for (size_t b = 0; b < form.buttons.size(); ++b) {
        if (form.buttons[b].kind == kButtonQuit) return press_button(form, static_cast<int>(b));
    }
    beep();
}

// The item of `choices` that the value names by abbreviation, from 1; 0 for none.
int matching_choice(const std::string& value, const std::vector<std::string>& choices) {
    const std::string typed = trim(value);
    for (size_t i = 0; i < choices.size(); ++i)
        if (keyword_match(typed, choices[i])) return static_cast<int>(i) + 1;
    return 0;
}

void offer_choices(Form& form) {
    FormField& field = current_field_of(form);
    if (field.list_hook) {
        form.open_list = form.current;
        field.list_hook(form, form.current, true);
        return;
    }
    if (field.choices.empty()) return beep();
    const OptionResult chosen =
        option_window(matching_choice(field.value, field.choices), kRequestEscape, {}, kCentred,
                      kCentred, field.help, field.choices, kChoiceLegend);
    if (chosen.item < 1) return;
    const std::string before = field.value;
    field.value = field.choices[static_cast<size_t>(chosen.item - 1)].substr(
        0, static_cast<size_t>(field.width));
    form_redraw_field(form, form.current);
    if (accepted(form, field, kCheckAccept)) {
        form_move_to(form, next_form_field(form));
    } else {
        field.value = before;
        form_redraw_field(form, form.current);
    }
}

void offer_options(Form& form) {
    const OptionResult chosen =
        option_window(0, kRequestFirstScreen | kRequestLastScreen | kRequestEscape, {}, kCentred,
                      kCentred, current_field_of(form).help, {}, kOptionsLegend);
    switch (chosen.request) {
        case kRequestFirstScreen:
            form_move_to(form, first_form_field(form));
            break;
        case kRequestLastScreen:
            form_move_to(form, last_form_field(form));
            break;
        case kRequestEscape:
            press_quit(form);
            break;
    }
}

FieldSpec edit_spec(const Form& form, const FormField& field) {
    FieldSpec field_spec;
    field_spec.row = form.origin_row + field.row;
    field_spec.column = field.value_column;
    field_spec.width = field.width;
    field_spec.help = field.help;
    field_spec.permissions = kRequestBackup | kRequestUpDown | kRequestKeyHandedOn |
                             kRequestQueued | (field_has_choices(field) ? kRequestList : 0);
    return field_spec;
}

// How an edit ended.
enum class EditEnd { Accepted, Restored, ListWanted };

// True when the button pressed during an edit is a Quit button, which
// leaves the typed text unaccepted.
bool quit_pressed(const Form& form) {
    return form.pressed_button >= 0 &&
           form.buttons[static_cast<size_t>(form.pressed_button)].kind == kButtonQuit;
}

// Runs the field editor from `start` until the check accepts the text, or the
// edit is cancelled or left. A refused text is edited again as typed, and
// cancelling it puts back the value from before the edit. A button other
// than Quit pressed meanwhile acts on the accepted text; a refusal drops it.
EditEnd edit_until_accepted(Form& form, FormField& field, std::string start, bool keep_text) {
    const std::string before = field.value;
    FieldSpec field_spec = edit_spec(form, field);
    for (;;) {
        if (keep_text) {
            edit_in_place(field_spec, start);
        } else {
            field_spec.initial = start;
            field_spec.default_text.clear();
            field_spec.cursor = 1;
        }
        std::string text;
        int request = kRequestNone;
        edit_field(field_spec, text, request);
        if (request == kRequestQueued && quit_pressed(form)) request = kRequestEscape;
        switch (request) {
            case kRequestNone:
            case kRequestBackup:
            case kRequestUpDown:
            case kRequestQueued:
                field.value = text;
                if (accepted(form, field, kCheckAccept)) return EditEnd::Accepted;
                // Up or Down was handed back to be read again; a refusal drops it.
                flush_keys();
                form.pressed_button = -1;
                start = field.value;  // as typed, or as the check rewrote it
                keep_text = true;
                field_spec.original = before;
                break;
            case kRequestCancelRestore:
                field.value = before;
                accepted(form, field, kCheckAccept);
                return EditEnd::Restored;
            case kRequestList:
                field.value = before;
                return EditEnd::ListWanted;
            default:
                field.value = before;
                return EditEnd::Restored;
        }
    }
}

// Edits the current field: from its text, or starting empty for a key
// waiting to be typed over it.
void edit_current(Form& form, bool from_text) {
    FormField& field = current_field_of(form);
    const bool keep_text = from_text && (field.flags & kFieldKeepText);
    const int saved_list = begin_form_edit(form);
    const int edited = form.current;
    if (field.edit_hook) field.edit_hook(form, edited, true);
    const EditEnd end =
        edit_until_accepted(form, field, from_text ? field.value : std::string(), keep_text);
    if (field.edit_hook) field.edit_hook(form, edited, false);
    end_form_edit(form, saved_list);
    form_redraw_field(form, form.current);
    if (end == EditEnd::ListWanted) {
        offer_choices(form);
    } else if (end == EditEnd::Accepted && form.pressed_button < 0 && !key_available()) {
        form_move_to(form, next_form_field(form));
    }
}

void on_field_click(Form& form, int field) {
    if (field == form.current) {
        edit_current(form, true);
    } else {
        form_move_to(form, field);
    }
}

void handle_key(Form& form, const Key& k) {
    switch (k.key_class) {
        case key::Home:
        case key::PgUp:
            form_move_to(form, first_form_field(form));
            break;
        case key::End:
        case key::PgDn:
            form_move_to(form, last_form_field(form));
            break;
        case key::Up:
            form_move_to(form, form_field_above(form));
            break;
        case key::Down:
            form_move_to(form, form_field_below(form));
            break;
        case key::Left:
        case key::ShiftTab:
            form_move_to(form, previous_form_field(form));
            break;
        case key::Right:
        case key::Tab:
            form_move_to(form, next_form_field(form));
            break;
        case key::Enter:
            edit_current(form, true);
            break;
        case key::Char:
            push_key(key::Char, k.ch);
            edit_current(form, false);
            break;
        case key::CtrlL:
            offer_choices(form);
            break;
        case key::F2:
            run_calculator();
            form_redraw(form);
            break;
        case key::Help:
            offer_options(form);
            break;
        case key::Esc:
            press_quit(form);
            break;
        case key::Button:
            if (k.ch != 0) beep();  // a hot key no button has
            break;
        default:
            beep();
            break;
    }
}

// What the buttons and mouse areas recorded while keys were read.
void take_pending(Form& form) {
    while (form.pressed_button >= 0 || form.clicked_field >= 0) {
        const int button = form.pressed_button;
        const int field = form.clicked_field;
        form.pressed_button = form.clicked_field = -1;
        if (button >= 0) {
            press_button(form, button);
        } else {
            on_field_click(form, field);
        }
    }
}

}  // namespace

void run_form(int slot, bool& done) {
    Form* form = form_in_slot(slot);
    if (form == nullptr) return;
    form->done = &done;
    const int mouse_mode = set_mouse_mode(kMouseShowPointer | kMouseButtonsListen);
    form_redraw_field(*form, form->current);
    while (!done) {
        handle_key(*form, get_key(true));
        take_pending(*form);
    }
    set_mouse_mode(mouse_mode);
    form->done = nullptr;
}

}  // namespace velkor
