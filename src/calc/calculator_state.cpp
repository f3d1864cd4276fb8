/*
 * Reaches the calculator's memory, which the screen session keeps, and maps slot 1 to array
 * element 0.
 */
#include "calc/calculator_state.h"

#include "session/screen_session.h"

namespace velkor {

CalculatorState& calculator_state() { return screen_session().remembered<CalculatorState>(); }

CalcVariable& variable_slot(int slot) {
    return calculator_state().variables[static_cast<size_t>(slot - 1)];
}

}  // namespace velkor
