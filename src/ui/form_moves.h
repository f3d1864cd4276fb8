#pragma once

#include "ui/form.h"

namespace velkor {

// Where the form's movement keys lead from the current field.

int first_form_field(const Form& form);
int last_form_field(const Form& form);
// The previous link; when that field is not reachable, the nearest reachable
// field before it, else after it.
int previous_form_field(const Form& form);
// The next link; when that field is not reachable, the nearest reachable
// field after it, else the first.
int next_form_field(const Form& form);
// The nearest row of fields above (below) the current one and on it the
// field whose value column is nearest; when there is none, the last (first)
// field.
int form_field_above(const Form& form);
int form_field_below(const Form& form);

}  // namespace velkor
