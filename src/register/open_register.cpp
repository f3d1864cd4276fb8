#include "register/open_register.h"

#include <cstdio>
#include <cstdlib>

#include "context/register_calendar.h"

namespace velkor {

namespace {

// The one piece of process-wide state of the core: which register object is
// in use. Everything about the register lives in that object.
OpenRegister* in_use = nullptr;

// The year settings of the register in use: none until its header is read.
RegisterCalendar ledger_calendar() {
    const Ledger& l = in_use->ledger;
    if (!l.register_read) return RegisterCalendar{};
    return RegisterCalendar{l.header.fiscal_year, l.header.fiscal_offset};
}

}  // namespace

// While a register object lives, dates are read and shown by its year.
OpenRegister::OpenRegister() : replaced_(in_use) {
    in_use = this;
    set_ledger_calendar_source(ledger_calendar);
}

OpenRegister::~OpenRegister() {
    in_use = replaced_;
    if (!in_use) set_ledger_calendar_source(nullptr);
}

OpenRegister& open_register() {
    if (!in_use) {
        std::fputs("velkor: the register core was used with no register object\n", stderr);
        std::abort();
    }
    return *in_use;
}

bool register_in_use() { return in_use != nullptr; }

}  // namespace velkor
