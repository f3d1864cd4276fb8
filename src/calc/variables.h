#pragma once

#include <string_view>

namespace velkor {

// The slot (1 to 6) whose name agrees with `name`, case ignored, over the
// length of the shorter of the two; 0 when none does. When several agree, a
// warning names the ambiguity and the last of them is taken.
int find_variable(std::string_view name);

// Gives the variable that `name` finds the value; a name that finds none
// takes the first free slot or, when all are in use, the last one after the
// oldest user variable is dropped. Names keep at most 10 characters.
void assign_variable(std::string_view name, double value);

}  // namespace velkor
