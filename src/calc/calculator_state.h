#pragma once

#include <array>
#include <string>

namespace velkor {

// Slot 1 is always "Previous" and holds the last result; slots 2 to 6 hold
// the user's variables in the order they were defined.
constexpr int kVariableSlots = 6;
constexpr int kVariableNameLength = 10;

struct CalcVariable {
    std::string name;  // empty: the slot is free
    double value = 0;
};

// The calculator's memory for the whole run.
struct CalculatorState {
    std::array<CalcVariable, kVariableSlots> variables{{{"Previous", 0}}};
    double last_result = 0;
    bool running = false;
};

CalculatorState& calculator_state();

// The variable in slot `slot` (1 to 6).
CalcVariable& variable_slot(int slot);

}  // namespace velkor
