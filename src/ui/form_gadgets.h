#pragma once

#include "ui/form.h"

namespace velkor {

// The buttons and mouse areas of forms (used by the form operations).

// The form that answers keys and clicks, nullptr for none.
Form* active_form();

// Makes the value mouse areas and the buttons, laid out by the button style.
void add_form_gadgets(Form& form);
void remove_form_gadgets(Form& form);
void deactivate_form_gadgets(Form& form);
// Activates the reachable fields' mouse areas and the buttons: List only for
// a current field with choices or a list hook; Go is the default button on
// the last field.
void refresh_form_gadgets(Form& form);

// While a field is edited only the buttons marked to stay active answer;
// pressing one ends the edit. Returns what end_form_edit takes.
int begin_form_edit(Form& form);
void end_form_edit(Form& form, int saved_list);

// True when the field offers a choice window or a pick list.
bool field_has_choices(const FormField& field);

}  // namespace velkor
