#pragma once

namespace velkor {

// How the register is opened: once at start-up (at the location the
// preferences name), later by every other caller (where it was last looked
// for).
enum class OpenMode { StartUp, Later };

// Finds and opens VELKOR.REG at the register location, asking the user
// where it is when it cannot be found, reads its header and (unless an
// intermediate save re-opens it) allocates the ledger. Without a register
// the user may go on without one, look again or quit. The ledger's file
// open flag tells the caller whether a register is open.
void open_register(OpenMode mode);

// After open_register: the title screen, the tables, the test for a file cut
// short and the frequent-payee list; sets the register-read flag. Opens the
// register first when none is open.
void load_register(bool start_up);

}  // namespace velkor
