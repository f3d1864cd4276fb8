/*
 * Keeps the forms that are open, draws their fields and moves the cursor between them. Opening
 * fixes the window, then the field columns, then draws and makes the gadgets, and the later steps
 * use what the earlier ones set. The table of open forms holds pointers and one active slot, and
 * the uncover redraw walks that table to repair fields when a covering window goes away. Moves and
 * changes of the active count refresh the active form's gadgets, except during an edit, when
 * end_form_edit does it.
 */
#include "ui/form.h"

#include <algorithm>
#include <array>
#include <utility>

#include "ui/colours.h"
#include "ui/form_gadgets.h"
#include "ui/form_moves.h"
#include "ui/save_buffers.h"
#include "ui/screen.h"
#include "ui/windows.h"
#include "values/text.h"

namespace velkor {

namespace {

// Holds pointers, not copies, so a Form must stay at its address from open_form until close_form.
struct OpenForms {
    std::array<Form*, kMaxForms + 1> slots{};  // slot 0 unused
    int active = 0;                            // slot of the active form, 0 for none
};

OpenForms& open_forms() {
    static OpenForms forms;
    return forms;
}

int free_form_slot() {
    for (int s = 1; s <= kMaxForms; ++s)
        if (open_forms().slots[static_cast<size_t>(s)] == nullptr) return s;
    return 0;
}

bool any_form_open() {
    const auto& slots = open_forms().slots;
    return std::any_of(slots.begin() + 1, slots.end(), [](const Form* f) { return f != nullptr; });
}

int label_length(const FormField& field) { return static_cast<int>(field.label.size()) + 2; }

int field_screen_row(const Form& form, const FormField& field) {
    return form.origin_row + field.row;
}

// Can fall below 1 when the label is longer than the room left of the value, so drawing and hiding
// clamp it.
int label_screen_column(const FormField& field) { return field.value_column - label_length(field); }

// Works out each value's screen column and keeps its width on the screen.
void place_fields(Form& form) {
    for (FormField& field : form.fields) {
        // With origin_col 5 and the label "Name", which takes 6 columns with its ": ", column 3
        // puts the label at 8 and the value at 14; column -20 puts the value at 25 and the label
        // at 19.
        field.value_column = field.column < 0
                                 ? form.origin_col - field.column
                                 : form.origin_col + field.column + label_length(field);
        // Must come before the width: a value column from 1 to kScreenCols leaves room for at
        // least one character, so the upper bound below never drops under 1, as std::clamp
        // requires.
        field.value_column = std::clamp(field.value_column, 1, kScreenCols);
        field.width = std::clamp(field.width, 1,
                                 std::min(kMaxFieldChars, kScreenCols - field.value_column + 1));
        if (static_cast<int>(field.choices.size()) > kMaxFieldChoices)
            field.choices.resize(kMaxFieldChoices);
    }
}

void draw_form_field(const Form& form, int index) {
    const FormField& field = form.fields[static_cast<size_t>(index)];
    const int row = field_screen_row(form, field);
    put_str(row, std::max(1, label_screen_column(field)), role_attr(role::Normal),
            field.label + ": ");
    const int value_role = index == form.current ? role::CurrentField : role::Field;
    put_str(row, field.value_column, role_attr(value_role),
            fit(field.value, static_cast<size_t>(field.width)));
}

void hide_form_field(const Form& form, int index) {
    const FormField& field = form.fields[static_cast<size_t>(index)];
    const int first = std::max(1, label_screen_column(field));
    const int last = field.value_column + field.width - 1;
    const int role = form.framed ? role::Interior : role::Normal;
    put_str(field_screen_row(form, field), first, role_attr(role),
            spaces(static_cast<size_t>(last - first + 1)));
}

// Draws again the fields that a restored area uncovered, where no window
// opened after their form covers them.
void redraw_uncovered_forms(int first_row, int last_row, int first_col, int last_col) {
    for (Form* form : open_forms().slots) {
        if (form == nullptr) continue;
        for (int i = 0; i < form->active_count; ++i) {
            const FormField& field = form->fields[static_cast<size_t>(i)];
            const int row = field_screen_row(*form, field);
            const int first = label_screen_column(field);
            const int last = field.value_column + field.width - 1;
            if (row < first_row || row > last_row || last < first_col || first > last_col) continue;
            if (covered_by_later_window(form->window, row, row, first, last)) continue;
            draw_form_field(*form, i);
        }
    }
}

bool place_window(Form& form) {
    if (form.top == kFormCentred) form.top = std::max(1, (kScreenRows - form.height - 3) / 2);
    if (form.left == kFormCentred) form.left = std::max(1, (kScreenCols - form.width - 2) / 2);
    if (form.framed) {
        form.window = open_window(form.top + 1, form.height, form.left + 1, form.width, true);
        if (form.window == 0) return false;
        // Field row 1 lands on the first row inside the frame; the unframed origin below is one
        // less, so that row 1 lands on form.top itself.
        form.origin_row = form.top;
        form.origin_col = form.left;
        if (!form.title.empty()) window_title(form.window, 0, role_attr(role::Frame), form.title);
        return true;
    }
    form.window = window_count();
    form.origin_row = form.top - 1;
    form.origin_col = form.left - 1;
    if (form.flags & kFormSaveBackground) {
        form.background = scr_save(form.top, form.height, form.left, form.width);
        if (form.background == 0) return false;
    }
    return true;
}

}  // namespace

FormField ring_field(int index, int count, int row, int column, std::string label, int width,
                     std::string value, std::string help, FieldCheck check) {
    FormField f;
    f.row = row;
    f.column = column;
    f.label = std::move(label);
    f.width = width;
    f.value = std::move(value);
    f.help = std::move(help);
    f.check = check;
    // Adding count - 1 instead of subtracting 1 keeps the remainder from going negative: with
    // count 4, index 0 gets previous 3, and index 3 gets next 0.
    f.previous = (index + count - 1) % count;
    f.next = (index + 1) % count;
    return f;
}

Form* form_in_slot(int slot) {
    if (slot < 1 || slot > kMaxForms) return nullptr;
    return open_forms().slots[static_cast<size_t>(slot)];
}

Form* active_form() { return form_in_slot(open_forms().active); }

int open_form(Form& form) {
    const int slot = free_form_slot();
    // The slot is sought first, so a full table returns before anything is drawn.
    if (slot == 0 || !place_window(form)) return 0;
    const int field_count = static_cast<int>(form.fields.size());
    if (form.active_count <= 0 || form.active_count > field_count) form.active_count = field_count;
    place_fields(form);
    if (!field_reachable(form, form.current)) {
        // first_form_field falls back to current when nothing is reachable, so an index that
        // cannot be used is replaced by 0 first.
        form.current = 0;
        form.current = first_form_field(form);
    }
    form.slot = slot;
    form.open_list = -1;
    form.pressed_button = -1;
    form.clicked_field = -1;
    form.cancelled = false;
    form.editing = false;
    OpenForms& forms = open_forms();
    forms.slots[static_cast<size_t>(slot)] = &form;
    add_uncover_redraw(redraw_uncovered_forms);
    form_redraw(form);
    add_form_gadgets(form);
    form.previous_active = 0;
    if (form.flags & kFormActive) {
        form.previous_active = forms.active;
        // Has to run before forms.active changes, while active_form still gives the earlier form.
        if (Form* previous = active_form()) deactivate_form_gadgets(*previous);
        forms.active = slot;
        refresh_form_gadgets(form);
    } else {
        deactivate_form_gadgets(form);
    }
    return slot;
}

void close_form(int slot) {
    Form* form = form_in_slot(slot);
    if (form == nullptr) return;
    if (form->open_list >= 0) {
        const int field = form->open_list;
        form->open_list = -1;
        form->fields[static_cast<size_t>(field)].list_hook(*form, field, false);
    }
    remove_form_gadgets(*form);
    OpenForms& forms = open_forms();
    // Emptied before the background comes back, so an uncover redraw skips the closing form.
    forms.slots[static_cast<size_t>(slot)] = nullptr;
    if (form->framed) {
        close_window(form->window, true);
    } else if (form->background != 0) {
        restore_buffer(form->background, true);
        form->background = 0;
    }
    if (forms.active == slot) {
        forms.active = form->previous_active;
        if (Form* previous = active_form()) refresh_form_gadgets(*previous);
    }
    form->slot = 0;
    if (!any_form_open()) remove_uncover_redraw(redraw_uncovered_forms);
}

void form_redraw_field(Form& form, int field) {
    if (field < 0 || field >= form.active_count) return;
    draw_form_field(form, field);
}

void form_redraw(Form& form) {
    if (form.framed && !form.title.empty()) {
        window_title(form.window, 0, role_attr(role::Frame), form.title);
    }
    for (int i = 0; i < form.active_count; ++i)
        draw_form_field(form, i);
}

bool form_move_to(Form& form, int field) {
    if (!field_reachable(form, field)) return false;
    FormField& here = form.fields[static_cast<size_t>(form.current)];
    if (form.open_list >= 0) {
        const int open = form.open_list;
        // Cleared before the hook runs, so a move made by the hook does not close the list again.
        form.open_list = -1;
        form.fields[static_cast<size_t>(open)].list_hook(form, open, false);
    }
    // A move to the current field skips the leaving check but still closes the list above and runs
    // the entering check.
    if (field != form.current && (here.flags & kFieldCheckLeaving) && here.check &&
        !here.check(form, kCheckLeaving)) {
        // The check may have rewritten the value, so the field is drawn again even though the
        // cursor stays.
        form_redraw_field(form, form.current);
        return false;
    }
    const int left = form.current;
    form.current = field;
    form_redraw_field(form, left);
    form_redraw_field(form, field);
    if (active_form() == &form && !form.editing) refresh_form_gadgets(form);
    FormField& there = form.fields[static_cast<size_t>(field)];
    if ((there.flags & kFieldCheckEntering) && there.check) there.check(form, kCheckEntering);
    return true;
}

void form_set_active_count(Form& form, int count) {
    const int field_count = static_cast<int>(form.fields.size());
    count = std::clamp(count, 0, field_count);
    // Going from 5 to 3 hides fields 3 and 4; going from 3 to 5 skips this loop and draws them
    // below. Hidden fields keep their values.
    for (int i = count; i < form.active_count; ++i)
        hide_form_field(form, i);
    const int shown_before = form.active_count;
    form.active_count = count;
    // Uses the new count, so it has to follow the assignment; the cursor moves without a leaving
    // check.
    if (!field_reachable(form, form.current)) form.current = last_form_field(form);
    for (int i = std::min(shown_before, count); i < count; ++i)
        draw_form_field(form, i);
    form_redraw_field(form, form.current);
    if (form.slot != 0 && active_form() == &form && !form.editing) refresh_form_gadgets(form);
}

void form_paste(Form& form, const std::string& text) {
    FormField& field = form.fields[static_cast<size_t>(form.current)];
    field.value = text.substr(0, static_cast<size_t>(field.width));
    form_redraw_field(form, form.current);
    // A refused text stays in the field; an accepted one moves on, which also closes the pick list
    // that pasted it.
    if (!field.check || field.check(form, kCheckAccept)) form_move_to(form, next_form_field(form));
}

void form_complete(Form& form) {
    // The pointer is null outside run_form, whose loop looks at the flag again once the current
    // key and the recorded clicks are dealt with.
    if (form.done) *form.done = true;
}

bool form_quit(Form& form) {
    form.cancelled = true;
    form_complete(form);
    return true;
}

}  // namespace velkor
