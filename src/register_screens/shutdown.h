#pragma once

namespace velkor {

// Saves and closes the register, closes a print job still open, releases the
// ledger, restores the display and ends the process with status 0.
void shutdown();

// Closes the list files still open (their sessions committed), saves and
// closes the register file when one is open, closes a print job still open
// without waiting for keys and releases the ledger: what must happen however
// the program ends.
void release_register();

// The end on a hang-up or termination signal: the open screens take their
// own ways out (nobody is there to answer: reports go to standard error and
// questions take their defaults), then the register is released.
void end_on_termination();

}  // namespace velkor
