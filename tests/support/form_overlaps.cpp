/*
 * Walks the form slots and tests reachable fields against the form's buttons as rectangles of
 * screen cells, giving a layout test readable text for each clash. An empty result means no clash
 * was found among the open forms.
 */
#include "support/form_overlaps.h"

#include "ui/form.h"
#include "ui/gadget_table.h"

namespace velkor::testing {

namespace {

// Both ranges include their ends. With value_column 20, the label "Name" and width 10, the field
// covers columns 14 to 29: 20 - 4 - 2 for the label and ": ", and 20 + 10 - 1 for the value.
bool overlaps(const Form& form, const FormField& field, const Gadget& button) {
    const int row = form.origin_row + field.row;
    const int first = field.value_column - static_cast<int>(field.label.size()) - 2;
    const int last = field.value_column + field.width - 1;
    return row >= button.first_row && row <= button.last_row && first <= button.last_column &&
           last >= button.first_column;
}

}  // namespace

std::vector<std::string> form_button_overlaps() {
    std::vector<std::string> found;
    for (int slot = 1; slot <= kMaxForms; ++slot) {
        const Form* form = form_in_slot(slot);
        if (form == nullptr) continue;
        for (int f = 0; f < form->active_count; ++f) {
            const FormField& field = form->fields[static_cast<size_t>(f)];
            if (!field_reachable(*form, f)) continue;
            for (const FormButton& button : form->buttons) {
                const Gadget* g = gadget_in_use(button.gadget);
                if (g != nullptr && overlaps(*form, field, *g))
                    found.push_back(form->title + ": " + field.label + " / " + button.caption);
            }
        }
    }
    return found;
}

std::vector<std::string> open_form_titles() {
    std::vector<std::string> titles;
    for (int slot = 1; slot <= kMaxForms; ++slot)
        if (const Form* form = form_in_slot(slot)) titles.push_back(form->title);
    return titles;
}

}  // namespace velkor::testing
