#pragma once

namespace velkor {

// The expression field's key hook: Ctrl-L lists the defined variables with
// their values and pastes the chosen name into the expression.
bool variable_list_hook(int key_class);

}  // namespace velkor
