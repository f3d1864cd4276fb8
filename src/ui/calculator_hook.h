#pragma once

namespace velkor {

// F2 opens the pop-up calculator from every input loop. The calculator
// installs itself here; until it does, F2 does nothing.
using CalculatorRunner = void (*)();
CalculatorRunner set_calculator(CalculatorRunner runner);  // returns the one it replaces

// Runs the calculator and puts back the bottom row it worked on; false when
// none is installed.
bool run_calculator();

// The calculator's last result, stored as it closes; an empty amount field
// takes it after F2.
void set_calculator_value(double value);
double calculator_value();

}  // namespace velkor
