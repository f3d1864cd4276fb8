#include "register/open_register.h"

#include <cstdio>
#include <cstdlib>

namespace velkor {

namespace {

// The one piece of process-wide state of the core: which register object is
// in use. Everything about the register lives in that object.
OpenRegister* in_use = nullptr;

}  // namespace

OpenRegister::OpenRegister() : replaced_(in_use) { in_use = this; }

OpenRegister::~OpenRegister() { in_use = replaced_; }

OpenRegister& open_register() {
    if (!in_use) {
        std::fputs("velkor: the register core was used with no register object\n", stderr);
        std::abort();
    }
    return *in_use;
}

bool register_in_use() { return in_use != nullptr; }

}  // namespace velkor
