/*
 * Runs a form from opening to closing in one call and checks its fields before completion.
 */
#include "ui/form_completion.h"

#include "ui/form.h"

namespace velkor {

bool run_form_to_end(Form& form) {
    const int slot = open_form(form);
    if (slot == 0) return false;
    bool done = false;
    run_form(slot, done);
    close_form(slot);
    return !form.cancelled;
}

bool form_go_checking(Form& form, FieldCheckAt check, int field_count) {
    for (int field = 0; field < field_count; ++field) {
        if (!check(form, field)) {
            form_move_to(form, field);
            // True even on a refusal, because false would make press_button beep.
            return true;
        }
    }
    form_complete(form);
    return true;
}

}  // namespace velkor
