/*
 * Sorts a list of record numbers by one chosen key. Each record is read once into an entry holding
 * its number and its key, the entries are sorted in memory, and the numbers are copied back in
 * their new order. The list is left untouched when the key is unknown or memory is short.
 */
#include "register/line_sort.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/xact_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kKeyTextSize = 21;  // the longest text key is the 20-character payee

struct SortEntry {
    std::int16_t record;
    long number;  // numeric keys
    char text[kKeyTextSize];
};

std::string account_name(int account) {
    const std::vector<Account>& accounts = ledger().accounts;
    if (account < 1 || account >= static_cast<int>(accounts.size())) return "";
    return accounts[account].name;
}

// Deposits sort before payments, and kinds on neither side come last.
long side_rank(int kind) {
    if (is_deposit_side(kind)) return 0;
    if (is_payment_side(kind)) return 1;
    return 2;
}

std::string key_text(const Xact& xact, int key) {
    switch (key) {
        case SortByCheckNumber:
            return xact.check_number;
        case SortByCategory:
            return shown_category_name(xact);
        case SortByAccount:
            return account_name(xact.account);
        case SortByPayee:
            return xact.payee;
        default:
            return "";
    }
}

// A key is either a number or a text; the function for the other sort answers 0 or an empty
// string, so that half ties in entry_less.
long key_number(const Xact& xact, int key) {
    switch (key) {
        case SortByDate:
            return xact.date;
        case SortBySide:
            return side_rank(xact.kind);
        case SortByAmount:
            return xact.amount;
        default:
            return 0;
    }
}

void make_entry(std::int16_t record, int key, SortEntry& entry) {
    // Clearing the entry first matters twice: a record that cannot be read keeps the key 0 and
    // empty text but is not lost from the list, and the text stays terminated when the copy below
    // fills all 20 characters.
    entry = SortEntry{record, 0, {}};
    Xact xact;
    if (record < 1 || record > ledger().header.record_count || !read_xact(record, xact)) return;
    entry.number = key_number(xact, key);
    // Trimming and upper case make the order ignore padding and letter case.
    const std::string text = to_upper(trim(key_text(xact, key)));
    std::strncpy(entry.text, text.c_str(), kKeyTextSize - 1);
}

bool entry_less(const SortEntry& a, const SortEntry& b) {
    if (a.number != b.number) return a.number < b.number;
    return std::strcmp(a.text, b.text) < 0;
}

}  // namespace

void sort_lines(std::span<std::int16_t> records, int key) {
    if (key < SortByDate || key > SortByPayee) return;
    const std::size_t n = records.size();
    std::unique_ptr<SortEntry[]> entries;
    if (memory_allows(n * sizeof(SortEntry))) entries.reset(new (std::nothrow) SortEntry[n]);
    if (!entries) {
        report_warning("Insufficient memory for requested sort.");
        return;
    }
    busy_start("Sorting in progress.");
    for (std::size_t i = 0; i < n; ++i)
        make_entry(records[i], key, entries[i]);
    // Stability keeps equal keys in their earlier order, so sorting by date and then by payee
    // leaves each payee's lines in date order.
    std::stable_sort(entries.get(), entries.get() + n, entry_less);
    for (std::size_t i = 0; i < n; ++i)
        records[i] = entries[i].record;
    busy_done();
}

}  // namespace velkor
