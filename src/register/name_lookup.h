#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor {

// The ledger tables in which the user names an entry by number or name.
enum class NameTable { Accounts, Expenses, Incomes };

// Which entries at the end of a table the caller refuses. The values are the
// codes the callers pass.
enum class LookupContext {
    All = 0,
    AllButLast = 1,  // expenses: all but "Cash (Net)"
    NoReserved = 2,  // expenses: all but the last three; incomes: all but "Incom Misc"
    NoCash = 6,      // accounts: all but CASH
};

// What a typed text names in one table. Positions are user positions.
struct NameMatch {
    std::string text;             // the text matched (stripped when only that found something)
    std::vector<int> candidates;  // the allowed entries it names, in display order
    int refused = 0;              // an entry it names that the context does not allow
};

// Looks the text up by its first 10 characters: a number names the entry at
// that position, otherwise every in-use entry whose name (blanks at its end
// aside) and the text agree, case ignored, over the length of the shorter is
// a candidate. When nothing
// is found the text is tried again without blanks at its ends. An entry
// beyond the context found by number, or as the first candidate, is refused.
NameMatch match_name(NameTable table, std::string_view typed, LookupContext context);

// The in-use entries within the context, in display order.
std::vector<int> usable_entries(NameTable table, LookupContext context);

// Where a new entry is named: the first position before the reserved entries
// at the table's end that holds none or, when all hold one, the first
// reserved position, where an inserted entry goes.
int new_entry_position(NameTable table);

// The stored name of the entry at a position, or "" when there is none.
std::string entry_name(NameTable table, int position);

// Answers of the lookups besides an entry's user position.
constexpr int kNoEntry = 0;        // nothing was chosen or defined
constexpr int kEntryRefused = -1;  // the entry named is not allowed here (the user was told)

// Warns that the entry the match names is not allowed here; true when it
// named one.
bool warn_if_refused(NameTable table, const NameMatch& match);

// The user position of the entry a typed text names (see match_name): the
// first when several agree, kNoEntry when none does, kEntryRefused (warned)
// for one the context leaves out.
int find_entry(NameTable table, std::string_view text, LookupContext context);

}  // namespace velkor
