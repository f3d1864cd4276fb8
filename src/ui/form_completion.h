#pragma once

namespace velkor {

struct Form;

// Opens the form, runs it until a button completes it and closes it. True
// when it was completed other than by Quit.
bool run_form_to_end(Form& form);

// A "Go" action for forms that check their fields one by one: runs
// `check` for each field in order; the first refusal puts the cursor on
// that field and keeps the form open, otherwise the form is completed.
using FieldCheckAt = bool (*)(Form& form, int field);
bool form_go_checking(Form& form, FieldCheckAt check, int field_count);

}  // namespace velkor
