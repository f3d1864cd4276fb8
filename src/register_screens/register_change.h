#pragma once

namespace velkor {

// Closes the register and opens the same file again, keeping the ledger in
// memory, so that everything is on disk ("Save register file"). With
// `notice`, the busy window says so meanwhile. A failed close ends the
// program.
void intermediate_save(bool notice);

// Closes the register, asks where the register to use is and opens and loads
// it there ("Change register file"). A failed close ends the program.
void change_register_file();

}  // namespace velkor
