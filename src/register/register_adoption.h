#pragma once

#include <string>
#include <string_view>

#include "platform/file.h"

namespace velkor {

// Takes the write lock on the file `name` opened for writing at `location`
// (nothing to do when `read_only`). When another VELKOR holds it, the user
// may have the file opened read-only instead (`read_only` is then set) or
// not at all: false.
bool take_write_lock(File& file, bool& read_only, std::string_view name,
                     const std::string& location);

enum class AdoptResult {
    Adopted,       // the file is the open register file
    Unusable,      // it cannot be used (the reason was reported); it was closed
    Incompatible,  // it is of another version: the program must end
};

// Whether the register's rollback journal (atomic_change.h) is used: played
// back when left by a change that did not end and kept for the changes to
// come; or left alone, for a copy of the register that nothing writes by name.
enum class JournalUse { Kept, Ignored };

// Makes `file`, the VELKOR.REG found at `location` (`read_only` when it may
// not be written), the register file: refuses anything but a regular file,
// takes the write lock (offering read-only use when another VELKOR holds
// it), plays back its journal when it is writable, warns of low space, reads
// the header and (unless an intermediate save re-opens it) allocates the
// ledger.
AdoptResult adopt_register(File& file, bool read_only, const std::string& location,
                           JournalUse journal);

// After adopt_register: reads the tables and the frequent-payee list, sets
// the register-read flag and recovers a file cut short.
void read_register_contents();

}  // namespace velkor
