#pragma once

#include <string_view>

#include "xacts/entry_batch.h"
#include "register/xact_line.h"

namespace velkor {

// What the entry is asking for now, for the paste lists and their buttons:
// set while a step's field is open, cleared when the entry leaves it.
struct EntryFocus {
    bool active = false;
    EntryStep step = EntryStep::Account;
    int line_number = 0;
    XactLine* line = nullptr;  // the line being entered, while its field is open
    bool in_split = false;
};
const EntryFocus& entry_focus();
void set_entry_focus(const EntryFocus& focus);

// What the entry asks of the paste lists. Each may be absent (nullptr): then
// that request beeps or does nothing.
struct EntryListHooks {
    // The list request (Ctrl-L) in a step, with the step's field still open:
    // a pasted value goes into that field. `typed` is the field's text.
    void (*list_request)(EntryStep step, std::string_view typed) = nullptr;
    // "text.." in the Account or Payee step: the frequent payees opened at
    // the best match for `text`, with the step's field open again.
    void (*payee_search)(std::string_view text) = nullptr;
    // The account of the entry line changed.
    void (*tell_account)(int account) = nullptr;
    // Around an accounts or categories editor opened from the entry: the
    // button row hidden and any open list closed, then both restored.
    void (*hide_buttons)() = nullptr;
    void (*restore_buttons)() = nullptr;
};
// Answers the hooks it replaces.
EntryListHooks set_entry_list_hooks(const EntryListHooks& hooks);
const EntryListHooks& entry_list_hooks();

}  // namespace velkor
