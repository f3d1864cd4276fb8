#pragma once

namespace velkor {

// Setup's "New Year Carry Over": after the warning and the questions, turns
// the open register into the next year's register. Leaving at any question
// changes nothing.
void new_year_carry_over();

// Asks for the new register year, offering the register year + 1; another
// year must be confirmed. Answers 0 when escaped.
int ask_new_year();

}  // namespace velkor
