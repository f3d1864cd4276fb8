#include "calc/variables.h"

#include <string>

#include "calc/calculator_state.h"
#include "context/messages.h"
#include "values/text.h"

namespace velkor {

namespace {

// The slot a new variable takes: the first free one, else the last one once
// the user variables have moved down over the oldest ("Previous" stays).
int slot_for_new_variable() {
    for (int slot = 2; slot <= kVariableSlots; ++slot) {
        if (variable_slot(slot).name.empty()) return slot;
    }
    for (int slot = 2; slot < kVariableSlots; ++slot)
        variable_slot(slot) = variable_slot(slot + 1);
    return kVariableSlots;
}

}  // namespace

int find_variable(std::string_view name) {
    int found = 0;
    int matches = 0;
    for (int slot = 1; slot <= kVariableSlots; ++slot) {
        if (keyword_match(name, variable_slot(slot).name)) {
            found = slot;
            ++matches;
        }
    }
    if (matches > 1) {
        report_warning("There is more than one match for: '" + std::string(name) + "'");
    }
    return found;
}

void assign_variable(std::string_view name, double value) {
    int slot = find_variable(name);
    if (slot == 0) {
        slot = slot_for_new_variable();
        variable_slot(slot).name = std::string(name.substr(0, kVariableNameLength));
    }
    variable_slot(slot).value = value;
}

}  // namespace velkor
