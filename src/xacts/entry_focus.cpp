/*
 * Holds the program-wide entry state: the open field's focus, the paste-list hooks and the
 * remembered answers. Replacing the hooks hands back the old set, so a caller can restore it.
 */
#include "xacts/entry_focus.h"

namespace velkor {

namespace {

EntryFocus the_focus;
EntryListHooks the_hooks;
EntryMemory the_memory;

}  // namespace

EntryMemory& entry_memory() { return the_memory; }

const EntryFocus& entry_focus() { return the_focus; }
void set_entry_focus(const EntryFocus& focus) { the_focus = focus; }

EntryListHooks set_entry_list_hooks(const EntryListHooks& hooks) {
    const EntryListHooks old = the_hooks;
    the_hooks = hooks;
    return old;
}

const EntryListHooks& entry_list_hooks() { return the_hooks; }

}  // namespace velkor
