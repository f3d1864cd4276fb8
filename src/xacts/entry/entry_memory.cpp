#include "xacts/entry/entry_memory.h"

namespace velkor {

EntryMemory& entry_memory() {
    static EntryMemory memory;
    return memory;
}

}  // namespace velkor
