#pragma once

namespace velkor {

// Pastes a result, rounded to cents and written as an amount, into the field
// that was being edited when the calculator opened: inserted at its cursor in
// a field of `field_width` 15 or more, replacing its text in a narrower one.
// Esc is queued so that the calculator closes. A value that no amount can
// hold is refused with a warning and nothing is pasted.
void paste_result(double value, int field_width);

}  // namespace velkor
