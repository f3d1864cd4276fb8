/*
 * Holds the program's one EntryMemory, built on the first call.
 */
#include "xacts/entry_batch.h"

namespace velkor {

EntryMemory& entry_memory() {
    static EntryMemory memory;
    return memory;
}

}  // namespace velkor
