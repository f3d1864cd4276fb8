#include "ui/calculator_hook.h"

namespace velkor {

namespace {
CalculatorRunner installed = nullptr;
}

CalculatorRunner set_calculator(CalculatorRunner runner) {
    CalculatorRunner previous = installed;
    installed = runner;
    return previous;
}

bool run_calculator() {
    if (!installed) return false;
    installed();
    return true;
}

}  // namespace velkor
