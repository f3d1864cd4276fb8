#pragma once

namespace velkor {

// The pop-up calculator on the bottom row: the user types expressions, with
// variables, and strikes Enter to see each result, until Esc or Enter on an
// empty expression. Its last result is kept for amount fields.
void calculator();

// Makes F2 open the calculator in every input loop.
void install_calculator();

}  // namespace velkor
