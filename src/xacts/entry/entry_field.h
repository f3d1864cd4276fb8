#pragma once

#include <string>
#include <utility>
#include <vector>

#include "register/xact_line.h"
#include "transactions/entry_batch.h"

namespace velkor {

// One step's field on the prompt line (row 24) and its options window.
struct StepField {
    std::string prompt;
    std::string initial;  // shown untouched: the first character typed replaces it
    int width = 1;
    bool numeric = false;
    bool backup = false;               // Tab backs up
    bool quit = false;                 // Esc quits (the step's meaning of quit)
    std::string help;                  // the options window's text
    std::string hint;                  // the options window's legend ("L-list accounts")
    std::vector<std::string> choices;  // extra choices of the options window
    bool edit_previous = false;        // offers "Edit previous transactions"
    // Set by reopen_on: `initial` is text the user typed that was refused,
    // edited in place when the field is asked again.
    bool reopened = false;

    void reopen_on(std::string typed) {
        initial = std::move(typed);
        reopened = true;
    }
};

enum class StepRequest {
    Accepted,      // Enter: `text` holds the field
    Backup,        // Tab
    Quit,          // Esc where the step permits it
    LeaveForEdit,  // Up, or "Edit previous transactions"
    Up,            // Up or Down in a step that adjusts its value by them
    Down,
    Choice,  // one of the step's extra choices: `choice` counts from 0
};

struct StepAnswer {
    StepRequest request = StepRequest::Accepted;
    std::string text;
    int choice = 0;
    bool by_cursor = false;  // LeaveForEdit by the cursor key, not by the options window
};

// Asks the field of `step` on `line` until the user accepts it or makes a
// request; a field reopened on refused text is edited in place (and no
// longer counts as reopened after). With `adjusts` Up and Down come back as Up and Down; otherwise
// Up leaves for edit (when the field offers it) and Down beeps. F1 opens the options window, whose
// choices act as if struck in the field; the list request (Ctrl-L or an entry button) opens the
// step's paste list, whose pasted value fills the field or is accepted at once.
StepAnswer ask_step(StepField& field, bool adjusts, EntryStep step, XactLine& line);

// "text.." typed in `step`: the frequent payees opened at the best match for
// `text`. Answers whether a paste accepted a value (in `accepted`); else
// `shown` is what the field shows when it is asked again.
bool search_frequent_payees(EntryStep step, XactLine& line, const std::string& text,
                            std::string& shown, std::string& accepted);

}  // namespace velkor
