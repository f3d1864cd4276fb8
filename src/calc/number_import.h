#pragma once

namespace velkor {

// Adds the invisible button over the whole screen through which clicks bring
// a number shown anywhere into the expression: a first click on it
// highlights it, a second click on it pastes it, a click elsewhere only
// removes the highlight. A click on the result label is Enter. Returns the
// button's number, 0 when the gadget table is full.
int add_import_button();

// Takes away the highlight of a number that was clicked once, if any.
void drop_import_highlight();

}  // namespace velkor
