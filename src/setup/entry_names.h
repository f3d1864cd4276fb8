#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "context/messages.h"
#include "setup/entry_order.h"
#include "values/text.h"

namespace velkor {

// The texts of a table's naming refusals.
struct NameTexts {
    std::string_view taken;   // "An account named ", followed by the quoted name
    std::string_view in_use;  // refusal to blank the name of an entry in use
};

// Names the entry at `position` of a table with the typed text, trimmed.
// A name another defined entry has (ignoring case) is refused. An empty name
// makes an unused entry blank again through `blank` and is refused for one
// with posted transactions. Naming an undefined position gives it the free
// slot with the lowest internal index, so that defined entries stay packed at
// the low slots. Answers the internal index named, or 0.
template <class Record, class Blank>
int rename_entry(std::vector<Record>& table, int position, std::string_view typed,
                 const NameTexts& texts, Blank blank) {
    int k = entry_at(table, position);
    if (k == 0) return 0;
    const std::string name = trim(typed);
    if (name.empty()) {
        if (!table[k].defined) return 0;
        if (table[k].posted_count != 0) {
            report_error(texts.in_use);
        } else {
            blank(position);
        }
        return 0;
    }
    if (name_taken(table, name, k)) {
        report_warning(std::string(texts.taken) + "\"" + name +
                       "\" has already been defined. Names must be unique.");
        return 0;
    }
    if (!table[k].defined) {
        const int free_slot = lowest_free_slot(table);
        const int free_position = position_of(table, free_slot);
        if (free_position != 0) {
            swap_positions(table, position, free_position);
            k = free_slot;
        }
    }
    table[k].name = fit(name, 10);
    table[k].defined = true;
    table[k].changed = true;
    return k;
}

}  // namespace velkor
