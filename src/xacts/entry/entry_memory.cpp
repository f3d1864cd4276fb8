/*
 * Looks up the entry's remembered answers in the screen session by type.
 */
#include "xacts/entry/entry_memory.h"

#include "session/screen_session.h"

namespace velkor {

EntryMemory& entry_memory() { return screen_session().remembered<EntryMemory>(); }

}  // namespace velkor
