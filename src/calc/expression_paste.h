#pragma once

#include <string>
#include <string_view>

namespace velkor {

// What goes into an expression at `cursor` (from 0) when a number or a
// variable name is pasted there: the text without spaces and "$", a point
// followed only by zeros cut off, and a "+" before it and after it where it
// would otherwise run into an operand.
std::string expression_insert(std::string_view expression, int cursor, std::string_view pasted);

// Inserts a number or a name at the cursor of the expression being edited.
void paste_into_expression(std::string_view pasted);

}  // namespace velkor
