/*
 * Turns what a user types into positions in the account, expense or income table. match_name runs
 * match_once, first on the text as typed and then trimmed, and sorts the hits into allowed
 * candidates or one refused entry. find_entry reduces that match to a single answer and warns on a
 * refusal. Everything is looked up in the open ledger by user position, which the ledger's maps
 * turn into a record index, and last_allowed draws the line between permitted and reserved
 * entries.
 */
#include "register/name_lookup.h"

#include <algorithm>
#include <iterator>

#include "context/messages.h"
#include "register/ledger.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

// Wraps the text in double quotes for the warnings.
std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// Applies to the typed text before trimming, so leading blanks use up some of the ten characters.
constexpr std::size_t kComparedLength = 10;
constexpr std::size_t kMostCategoryCandidates = 200;
constexpr std::size_t kMostAccountCandidates = 250;
constexpr std::size_t kLongestAccountNumber = 3;

int used_count(NameTable table) {
    const RegisterHeader& header = ledger().header;
    switch (table) {
        case NameTable::Accounts:
            return header.accounts_used;
        case NameTable::Expenses:
            return header.expense_used;
        case NameTable::Incomes:
            return header.income_used;
    }
    return 0;
}

// The last position the context allows.
int last_allowed(NameTable table, LookupContext context) {
    // Reserved entries sit at the end of the table, so leaving them out only lowers the limit.
    // With 40 expenses in use, All gives 40, NoReserved 37 and the other contexts 39; accounts and
    // incomes lose one in every context but All.
    int excluded = 0;
    if (context != LookupContext::All) {
        excluded = table == NameTable::Expenses && context == LookupContext::NoReserved ? 3 : 1;
    }
    return used_count(table) - excluded;
}

std::size_t most_candidates(NameTable table) {
    return table == NameTable::Accounts ? kMostAccountCandidates : kMostCategoryCandidates;
}

// The record at a position, when it holds a defined entry.
template <class Record>
const Record* defined_record(const std::vector<Record>& records, int index) {
    // Index 0 is refused as well, so entry 0 of a table can't be named by a user.
    if (index <= 0 || index >= static_cast<int>(records.size())) return nullptr;
    return records[index].defined ? &records[index] : nullptr;
}

// Null until the register has been read, and for positions whose record is undefined. The pointer
// leads into the ledger's own table, so use it before that table changes.
const std::string* defined_name(NameTable table, int position) {
    if (!ledger().register_read) return nullptr;
    switch (table) {
        case NameTable::Accounts: {
            const Account* account = defined_record(ledger().accounts, account_at(position));
            return account ? &account->name : nullptr;
        }
        case NameTable::Expenses: {
            const Category* category = defined_record(ledger().expenses, expense_at(position));
            return category ? &category->name : nullptr;
        }
        case NameTable::Incomes: {
            const Category* category = defined_record(ledger().incomes, income_at(position));
            return category ? &category->name : nullptr;
        }
    }
    return nullptr;
}

bool in_use(NameTable table, int position) { return defined_name(table, position) != nullptr; }

// An account text of four or more digits is compared as a name only; category numbers have no such
// length limit.
bool names_by_number(NameTable table, std::string_view text) {
    if (!is_numeric_text(text)) return false;
    return table != NameTable::Accounts || text.size() <= kLongestAccountNumber;
}

// Tries the text as a position first. A number that names no defined entry in range falls through
// to the name comparison, so a name made of digits can still be found.
NameMatch match_once(NameTable table, std::string_view text, LookupContext context) {
    NameMatch match;
    match.text = std::string(text);
    const int used = used_count(table);
    const int limit = last_allowed(table, context);
    if (names_by_number(table, text)) {
        const long n = whole_number_parse(text);
        if (n >= 1 && n <= used && in_use(table, static_cast<int>(n))) {
            if (n <= limit) {
                match.candidates.push_back(static_cast<int>(n));
            } else {
                // A defined entry beyond the limit ends the search as refused, without trying
                // names.
                match.refused = static_cast<int>(n);
            }
            return match;
        }
    }
    std::vector<int> found;
    for (int position = 1; position <= used && found.size() < most_candidates(table); ++position) {
        const std::string* name = defined_name(table, position);
        if (name && keyword_match(text, trim_right(*name))) found.push_back(position);
    }
    // Positions were collected in ascending order, so when the first is beyond the limit all are.
    // With limit 37, hits 38 and 39 refuse 38, while hits 12 and 39 leave 12 as the only
    // candidate.
    if (!found.empty() && found.front() > limit) {
        match.refused = found.front();
        return match;
    }
    std::copy_if(found.begin(), found.end(), std::back_inserter(match.candidates),
                 [limit](int position) { return position <= limit; });
    return match;
}

}  // namespace

NameMatch match_name(NameTable table, std::string_view typed, LookupContext context) {
    const std::string_view text = typed.substr(0, kComparedLength);
    NameMatch match = match_once(table, text, context);
    // A refusal counts as a result and is not retried. After a retry the match carries the trimmed
    // text even if that found nothing either.
    if (match.candidates.empty() && match.refused == 0) {
        match = match_once(table, trim(text), context);
    }
    return match;
}

std::vector<int> usable_entries(NameTable table, LookupContext context) {
    std::vector<int> entries;
    const int limit = last_allowed(table, context);
    // The limit may be below 1 in an empty table; the loop then yields no entries.
    for (int position = 1; position <= limit && entries.size() < most_candidates(table);
         ++position) {
        if (in_use(table, position)) entries.push_back(position);
    }
    return entries;
}

// With 40 expenses in use, positions 1 to 37 are searched for a gap, and 38 is the answer when
// there is none.
int new_entry_position(NameTable table) {
    const int last_editable = last_allowed(table, LookupContext::NoReserved);
    for (int position = 1; position <= last_editable; ++position)
        if (!in_use(table, position)) return position;
    return last_editable + 1;
}

std::string entry_name(NameTable table, int position) {
    const std::string* name = defined_name(table, position);
    return name ? *name : std::string();
}

bool warn_if_refused(NameTable table, const NameMatch& match) {
    if (match.refused == 0) return false;
    // Only the last account can ever be refused, so the message uses a fixed name; categories have
    // up to three and need theirs looked up.
    if (table == NameTable::Accounts) {
        report_warning(quoted("CASH") + " account is not allowed here.");
    } else {
        report_warning("Category " + quoted(trim_right(entry_name(table, match.refused))) +
                       " is not allowed here.");
    }
    return true;
}

int find_entry(NameTable table, std::string_view text, LookupContext context) {
    const NameMatch match = match_name(table, text, context);
    // Must precede the candidates test: a refused match has no candidates and would otherwise pass
    // for kNoEntry.
    if (warn_if_refused(table, match)) return kEntryRefused;
    return match.candidates.empty() ? kNoEntry : match.candidates.front();
}

}  // namespace velkor
