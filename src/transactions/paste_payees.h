#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "register/records.h"
#include "register/xact_line.h"
#include "transactions/entry_step.h"

namespace velkor {

// The frequent-payee list as the paste list shows and pastes it.

// The entries in use, sorted by payee with letter case ignored; entries with
// equal payees keep their order. Also kept as the list's display order.
std::vector<int> sort_frequent_payees(FrequentPayeeList& list);

// The place in `order` of the entry that best matches `text`: from the first
// entry whose payee starts with the text's first character, the first whose
// payee and the text agree as an abbreviation, and among the consecutive
// entries from there that agree too, the one used most often (the earlier on
// equal counts). The text takes the letter case of the chosen payee over its
// length. -1 when no entry agrees.
int best_payee_match(const FrequentPayeeList& list, const std::vector<int>& order,
                     std::string& text);

// One item of the list, 34 characters: the payee from its column 2
// ("...Deposit..." for an income entry), the category's name from column 24
// ("MULTIPLE  " for category 0).
std::string payee_item_text(const FrequentPayee& entry);

// What pasting an entry does to the field being entered.
struct PayeePaste {
    enum class Field { Refused, Unchanged, Filled, Accepted } field = Field::Refused;
    std::string text;     // the text for the field, when Filled or Accepted
    int fast_enters = 0;  // the Enter strokes a Fast Paste adds
};

// Pastes a frequent-payee entry into the step being entered: fills the field
// and presets the line's later fields (each later step shows them as its
// default). A category step of the other side refuses with an error and
// changes nothing; steps that take no value beep.
PayeePaste paste_payee(const FrequentPayee& entry, EntryStep step, XactLine& line);

}  // namespace velkor
