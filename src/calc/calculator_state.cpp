/*
 * Holds the one calculator memory of the run, built at its first use.
 */
#include "calc/calculator_state.h"

namespace velkor {

CalculatorState& calculator_state() {
    static CalculatorState state;
    return state;
}

CalcVariable& variable_slot(int slot) {
    return calculator_state().variables[static_cast<size_t>(slot - 1)];
}

}  // namespace velkor
