/*
 * Lays out a form's buttons and the mouse areas over its values, and switches them on and off as
 * the cursor, the edit state and the active form change. Hits only leave an index in the Form,
 * which the form's loop picks up later. An edit is bracketed by begin_form_edit and end_form_edit,
 * and a button pressed in between queues a key that makes the field editor return.
 */
#include "ui/form_gadgets.h"

#include <algorithm>

#include "ui/form_moves.h"
#include "ui/gadgets.h"
#include "ui/keys.h"

namespace velkor {

namespace {

constexpr int kEndEditKey = 6;  // the field editor's queued request key
constexpr int kButtonRowsApart = 3;

int caption_width(const FormButton& button) { return static_cast<int>(button.caption.size()) + 4; }

// The form and the index of the button or field that owns a gadget.
bool find_owner(int gadget, Form*& form, int& button, int& field) {
    form = active_form();
    button = field = -1;
    // Gadget 0 is refused because buttons and fields without a gadget hold 0 and would match.
    if (form == nullptr || gadget == 0) return false;
    for (size_t b = 0; b < form->buttons.size(); ++b)
        if (form->buttons[b].gadget == gadget) button = static_cast<int>(b);
    for (size_t f = 0; f < form->fields.size(); ++f)
        if (form->fields[f].mouse_area == gadget) field = static_cast<int>(f);
    return button >= 0 || field >= 0;
}

// A pressed button acts in the form's loop; during an edit it first ends
// the edit.
bool on_form_gadget(const GadgetHit& hit) {
    Form* form = nullptr;
    int button = 0;
    int field = 0;
    if (!find_owner(hit.gadget, form, button, field)) return false;
    if (button >= 0) {
        form->pressed_button = button;
        if (form->editing) push_key(kEndEditKey, 0);
    } else {
        form->clicked_field = field;
    }
    return true;
}

}  // namespace

void form_finish_edit() { push_key(kEndEditKey, 0); }

namespace {

void add_button_at(FormButton& button, int row, int column, int width) {
    button.gadget = add_button(row, column, kGadgetActive, button.caption, width, on_form_gadget);
}

void lay_out_down_right(Form& form) {
    int width = 0;
    for (const FormButton& button : form.buttons)
        width = std::max(width, caption_width(button));
    // Right-aligns to the last inside column: with width 40 and a widest caption of 6, so 10
    // columns, the stack runs from origin_col + 31 to origin_col + 40.
    const int column = form.origin_col + form.width - width + 1;
    int row = form.origin_row + 2;
    for (FormButton& button : form.buttons) {
        add_button_at(button, row, column, width);
        row += kButtonRowsApart;
    }
}

void lay_out_along_bottom(Form& form) {
    const int count = static_cast<int>(form.buttons.size());
    int sum = 0;
    for (const FormButton& button : form.buttons)
        sum += caption_width(button);
    // With width 40 and buttons of 6 and 8 columns, gap is 26 / 2 = 13 and the first button starts
    // at origin_col + 7, the second at origin_col + 26. Dividing by count needs at least one
    // button, which add_form_gadgets makes sure of.
    const int gap = (form.width - sum) / count;
    int column = form.origin_col + (form.width - gap * (count - 1) - sum) / 2 + 1;
    for (FormButton& button : form.buttons) {
        add_button_at(button, form.origin_row + form.height - 1, column, 0);
        column += caption_width(button) + gap;
    }
}

void lay_out_second_row(Form& form) {
    // Starts at -1 because the one-column gaps lie only between buttons: 6 and 8 columns give 15.
    int sum = -1;
    for (const FormButton& button : form.buttons)
        sum += caption_width(button) + 1;
    int column = form.origin_col + form.width - sum + 1;
    for (FormButton& button : form.buttons) {
        add_button_at(button, form.origin_row + 2, column, 0);
        column += caption_width(button) + 1;
    }
}

void set_active(int gadget, bool active) {
    if (gadget == 0) return;
    if (active) {
        activate_gadget(gadget);
    } else {
        deactivate_gadget(gadget);
    }
}

}  // namespace

bool field_has_choices(const FormField& field) {
    return !field.choices.empty() || field.list_hook != nullptr;
}

void add_form_gadgets(Form& form) {
    for (FormField& field : form.fields) {
        // value_column is already a screen column, so only the row gets the origin; place_fields
        // must have run.
        field.mouse_area = add_gadget(form.origin_row + field.row, 1, field.value_column,
                                      field.width, kGadgetNoFrame, on_form_gadget);
    }
    if (form.buttons.empty()) return;
    switch (form.button_style) {
        case kButtonsAlongBottom:
            lay_out_along_bottom(form);
            break;
        case kButtonsSecondRow:
            lay_out_second_row(form);
            break;
        default:
            lay_out_down_right(form);
            break;
    }
}

void remove_form_gadgets(Form& form) {
    for (FormButton& button : form.buttons) {
        if (button.gadget) remove_gadget(button.gadget, false);
        // Zeroed so that set_active and find_owner pass over it from now on.
        button.gadget = 0;
    }
    for (FormField& field : form.fields) {
        if (field.mouse_area) remove_gadget(field.mouse_area, false);
        field.mouse_area = 0;
    }
}

void deactivate_form_gadgets(Form& form) {
    for (const FormButton& button : form.buttons)
        set_active(button.gadget, false);
    for (const FormField& field : form.fields)
        set_active(field.mouse_area, false);
}

void refresh_form_gadgets(Form& form) {
    for (size_t f = 0; f < form.fields.size(); ++f)
        set_active(form.fields[f].mouse_area, field_reachable(form, static_cast<int>(f)));
    const FormField& current = form.fields[static_cast<size_t>(form.current)];
    int go = 0;
    for (const FormButton& button : form.buttons) {
        set_active(button.gadget, button.kind != kButtonList || field_has_choices(current));
        if (button.kind == kButtonGo) go = button.gadget;
    }
    // Go is handed over only on the last reachable field; with two Go buttons the later one wins.
    set_default_gadget(form.current == last_form_field(form) ? go : 0);
}

int begin_form_edit(Form& form) {
    form.editing = true;
    // Saved before the marked buttons are switched on, so that restoring undoes it.
    const int saved = save_gadget_list();
    for (const FormButton& button : form.buttons)
        if (button.active_while_editing) set_active(button.gadget, true);
    return saved;
}

void end_form_edit(Form& form, int saved_list) {
    // Restores first and refreshes after, because the check may have changed the reachable fields
    // or the current one during the edit.
    if (saved_list != 0) restore_gadget_list(saved_list);
    form.editing = false;
    refresh_form_gadgets(form);
}

}  // namespace velkor
