#pragma once

namespace velkor {

// F2 opens the pop-up calculator from every input loop. The calculator
// installs itself here; until it does, F2 does nothing.
using CalculatorRunner = void (*)();
CalculatorRunner set_calculator(CalculatorRunner runner);  // returns the one it replaces

// Runs the calculator and puts back the bottom row it worked on; false when
// none is installed.
bool run_calculator();

}  // namespace velkor
