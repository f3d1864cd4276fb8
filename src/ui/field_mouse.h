#pragma once

#include "ui/edit_levels.h"

namespace velkor {

// Places the invisible gadget over a level's field through which the mouse
// marks a region by dragging, or moves the cursor by a click. Returns its
// number, 0 when the gadget table is full.
int add_field_gadget(const EditLevel& level);

}  // namespace velkor
