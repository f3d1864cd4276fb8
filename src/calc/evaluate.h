#pragma once

#include <string_view>

#include "calc/expression.h"

namespace velkor {

// Evaluates what the user typed. Parentheses that do not pair up are reported
// at once and nothing is computed; an empty text computes nothing. An error
// is reported by its message and changes nothing, not even the variables an
// assignment in it reached; a value becomes the last result and the value of
// "Previous".
Evaluation evaluate(std::string_view text);

// The message that names an error to the user.
const char* calc_error_message(CalcError error);

}  // namespace velkor
