#pragma once

#include <cstdint>
#include <string>

#include "transactions/entry_step.h"

namespace velkor {

// Why the step machine returned.
enum class EntryEnd {
    Quit,          // Esc in the Account step: the batch is over
    Full,          // the batch has no room for another transaction
    LeaveForEdit,  // the user left the entry line to edit the lines above
};

constexpr int kBatchLineLimit = 100;

// One run of the entry window. Lines are numbered from 1 within the batch.
struct EntryBatch {
    int line = 1;  // the line being entered
    EntryStep step = EntryStep::Account;
    bool in_split = false;
    int split_header = 0;      // line number of the current split's header
    int transfer_account = 0;  // the account the last transfer started from
    // The line being entered is posted: from its Comment step on, and a
    // transfer's counterpart from when it is made.
    bool line_posted = false;
    int default_account = 0;  // the account of a line that has none; 0 for none
    // The line's account's automatic numbering as it was when the Payee step
    // ended, given back when an automatic number goes unused.
    std::int32_t saved_check_number = 0;
    std::string saved_check_text = std::string(6, ' ');
    // Standard-page mode: the set whose page is filled (0 for ordinary entry)
    // and the page's line limit.
    int std_set = 0;
    int line_limit = kBatchLineLimit;
    int warned_line = 0;  // the last line the page-limit warning was shown for
    std::string title;    // the window's title in place of the mode's, when given
    bool quit = false;
    // The entry was left for Edit mode by the cursor key, which moves to the
    // line above; "Edit previous transactions" starts on the first line shown.
    bool left_by_cursor = false;

    bool standard_page() const { return std_set != 0; }
};

}  // namespace velkor
