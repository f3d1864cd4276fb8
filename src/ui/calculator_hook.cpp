#include "ui/calculator_hook.h"

#include "platform/display.h"
#include "ui/save_buffers.h"

namespace velkor {

namespace {
CalculatorRunner installed = nullptr;
double stored_value = 0;
}  // namespace

CalculatorRunner set_calculator(CalculatorRunner runner) {
    CalculatorRunner previous = installed;
    installed = runner;
    return previous;
}

bool run_calculator() {
    if (!installed) return false;
    // The calculator works on the bottom row; what stood there comes back.
    const int saved = scr_save(kScreenRows, 1, 1, kScreenCols);
    installed();
    if (saved != 0) restore_buffer(saved, true);
    return true;
}

void set_calculator_value(double value) { stored_value = value; }

double calculator_value() { return stored_value; }

}  // namespace velkor
