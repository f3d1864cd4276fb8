/*
 * Offers the variables in use in a window and sends the picked name to the expression being
 * edited.
 */
#include "calc/variable_list.h"

#include <string>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/expression_paste.h"
#include "ui/keys.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/number_format.h"

namespace velkor {

// Returns true for Ctrl-L even when nothing was picked.
bool variable_list_hook(int key_class) {
    if (key_class != key::CtrlL) return false;
    std::vector<std::string> items;
    // Free slots get no row, so the slot behind each row is kept here.
    std::vector<int> slots;
    for (int slot = 1; slot <= kVariableSlots; ++slot) {
        const CalcVariable& variable = variable_slot(slot);
        if (variable.name.empty()) continue;
        items.push_back(variable.name + "=" + real_text(variable.value, "", "%10.2f", ""));
        slots.push_back(slot);
    }
    const OptionResult choice = option_window(0, kRequestEscape, "", kCentred, kCentred,
                                              "Paste previously defined variables.", items);
    // Items count from 1, so item 2 reads slots[1].
    if (choice.item > 0) paste_into_expression(variable_slot(slots[choice.item - 1]).name);
    return true;
}

}  // namespace velkor
