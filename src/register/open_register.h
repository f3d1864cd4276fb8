#pragma once

#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/register_io.h"

namespace velkor {

class FrequentPayeeIndex;

// Everything the register core holds about the register it works on: its
// file and what the transfers keep (location, failures, held writes, block
// cache), the ledger, the state of line validation, the depth of the atomic changes under
// way and the frequent-payee index while one lives. Whoever works on a
// register makes one (the screens for their session, each command of the
// command line, each register test), and the core works on it while it
// lives; its end gives back the one it replaced, so a command run inside a
// test leaves the test's register as it was.
class OpenRegister {
  public:
    OpenRegister();
    ~OpenRegister();
    OpenRegister(const OpenRegister&) = delete;
    OpenRegister& operator=(const OpenRegister&) = delete;

    RegisterFileAccess file;
    Ledger ledger;
    LineValidationState line_validation;
    int open_changes = 0;  // AtomicChange objects alive
    // Transfer failures counted when the wholesale change under way began; -1
    // while none is.
    int failures_at_wholesale_begin = -1;       // AtomicChange objects alive
    FrequentPayeeIndex* payee_index = nullptr;  // the index of the ledger's list, while kept

  private:
    OpenRegister* replaced_;
};

// The register the core works on: the one made last that still lives. Using
// the core while none lives is a programming error and ends the process.
OpenRegister& open_register();
// True while some OpenRegister lives.
bool register_in_use();

}  // namespace velkor
