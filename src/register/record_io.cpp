/*
 * Moves single records and whole tables between the open register and memory. A reader fetches
 * bytes into a local buffer and decodes them; a writer encodes into a buffer and writes that at
 * the offset layout.h gives. Records with dates first go through prepare_for_days, and if it fails
 * nothing is written. Accounts, categories and payees live in the shared ledger, whose tables must
 * already have their size, since slots index them unchecked. The table functions carry on after a
 * failed slot and answer false at the end.
 */
#include "register/record_io.h"

#include <algorithm>
#include <vector>

#include "context/messages.h"
#include "register/format_version.h"
#include "register/layout.h"
#include "register/record_codec.h"
#include "register/register_io.h"
#include "values/text.h"

namespace velkor {

namespace {

std::int32_t category_offset(Side side, int slot) {
    return side == Side::Income ? income_offset(slot) : expense_offset(slot);
}

void warn_too_large(const std::string& what, const std::string& name) {
    report_warning("Amounts of " + what + " " + trim(name) +
                   " are too large for VELKOR.REG; the largest amounts it can hold were saved.");
}

// A stored account or category index outside its table becomes 0 (none).
std::int16_t checked_index(std::int16_t index, std::size_t table_size) {
    // Slot 0 is not a valid reference, so a table of size 21 accepts 1 to 20, while 0, -3 and 21
    // all give 0.
    return index >= 1 && static_cast<std::size_t>(index) < table_size ? index : 0;
}

// The side has to be looked at first, because the two category tables can differ in size: a number
// valid for expenses may be past the end of the incomes.
void check_payee_references(FrequentPayee& entry) {
    const Ledger& l = ledger();
    entry.account = checked_index(entry.account, l.accounts.size());
    std::size_t categories = entry.payment_side ? l.expenses.size() : l.incomes.size();
    entry.category = checked_index(entry.category, categories);
}

constexpr int kPayeeHeaderSize = 4;

}  // namespace

// On a failed read the ledger's entry keeps what it held, since decoding only starts once the
// bytes have arrived.
bool read_account(int slot) {
    std::array<std::uint8_t, kAccountReadSize> bytes{};
    if (!read_at(account_offset(slot), bytes)) return false;
    ledger().accounts[slot] = decode_account(bytes);
    return true;
}

// Needs first <= last. The records are gathered in one buffer, slot `first` at its start, and
// written only after the loop, so a failure of prepare_for_days on any slot leaves the whole run
// unwritten. The accounts' changed flags are not touched.
bool write_accounts(int first, int last) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kAccountSize * (last - first + 1)));
    for (int slot = first; slot <= last; ++slot) {
        const Account& account = ledger().accounts[slot];
        const std::array<DayDate, 3> days = {account.latest_unconfirmed,
                                             account.earliest_unconfirmed, account.confirmed_date};
        if (!prepare_for_days(days)) return false;
        const Bytes record = Bytes(bytes).subspan(kAccountSize * (slot - first), kAccountSize);
        // An amount that does not fit is no failure: the clamped record is still written and the
        // caller sees only the result of the write.
        if (!encode_account(account, record)) warn_too_large("account", account.name);
    }
    return write_at(account_offset(first), bytes);
}

bool write_account(int slot) { return write_accounts(slot, slot); }

bool read_category(Side side, int slot) {
    std::array<std::uint8_t, kCategorySize> bytes{};
    if (!read_at(category_offset(side, slot), bytes)) return false;
    categories(side)[slot] = decode_category(bytes);
    return true;
}

// Works like write_accounts, but a category has no dates to prepare. For slots 4 to 6 the buffer
// holds three records, with slot 5 starting at kCategorySize.
bool write_categories(Side side, int first, int last) {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kCategorySize * (last - first + 1)));
    for (int slot = first; slot <= last; ++slot) {
        const Category& category = categories(side)[slot];
        const Bytes record = Bytes(bytes).subspan(kCategorySize * (slot - first), kCategorySize);
        if (!encode_category(category, record)) warn_too_large("category", category.name);
    }
    return write_at(category_offset(side, first), bytes);
}

bool write_category(Side side, int slot) { return write_categories(side, slot, slot); }

bool read_xact(int record_number, Xact& xact) {
    std::array<std::uint8_t, kXactReadSize> bytes{};
    if (!read_at(record_offset(record_number), bytes)) return false;
    decode_xact_into(bytes, xact);
    return true;
}

bool write_xact(int record_number, const Xact& xact) {
    // This must come before the encoding, which stores the date without telling whether it could.
    if (!prepare_for_days(std::array{xact.date})) return false;
    RecordBytes bytes{};
    encode_xact(xact, bytes);
    return write_at(record_offset(record_number), bytes);
}

bool read_record_bytes(int record_number, RecordBytes& bytes) {
    return read_at(record_offset(record_number), bytes);
}

bool write_record_bytes(int record_number, const RecordBytes& bytes) {
    return write_at(record_offset(record_number), bytes);
}

bool read_comment(int record_number, std::string& text) {
    RecordBytes bytes{};
    if (!read_at(record_offset(record_number), bytes)) return false;
    text = decode_comment(bytes);
    return true;
}

bool write_comment(int record_number, std::string_view text) {
    RecordBytes bytes{};
    encode_comment(text, bytes);
    return write_at(record_offset(record_number), bytes);
}

// One read covers the whole block of sets, so either all of them are replaced or, when the read
// fails, none.
bool read_std_sets(StdSets& sets) {
    std::array<std::uint8_t, kStdSetCount * kStdSetSize> bytes{};
    if (!read_at(kStdSetOffset, bytes)) return false;
    for (int s = 0; s < kStdSetCount; ++s)
        sets[s] = decode_std_set(ConstBytes(bytes).subspan(s * kStdSetSize, kStdSetSize));
    return true;
}

bool write_std_set(int set_number, const StdSet& set) {
    if (!prepare_for_days(std::array{set.last_used})) return false;
    std::array<std::uint8_t, kStdSetSize> bytes{};
    encode_std_set(set, bytes);
    // Set numbers start at 1: set 3 lies two set sizes past kStdSetOffset, and is element 2 of
    // what read_std_sets returns.
    return write_at(kStdSetOffset + kStdSetSize * (set_number - 1), bytes);
}

bool read_payees() {
    FrequentPayeeList* list = ledger().payees.get();
    if (!list) return false;
    std::array<std::uint8_t, kPayeeHeaderSize> header{};
    std::vector<std::uint8_t> entries(kPayeeCount * kPayeeEntrySize);
    // The list is filled in even when this fails. If the header cannot be read, the && skips the
    // entries, which are then decoded from a zeroed buffer.
    bool ok = read_at(kPayeeHeaderOffset, header) && read_at(kPayeeEntriesOffset, entries);
    list->count = get_int16(header, 0);
    if (list->count < 0 || list->count > kPayeeCount) list->count = 0;
    list->replace_position = get_int16(header, 2);
    // The count may equal kPayeeCount, meaning a full list, but the position is an index and must
    // stay below it.
    if (list->replace_position < 0 || list->replace_position >= kPayeeCount)
        list->replace_position = 0;
    for (int p = 0; p < kPayeeCount; ++p) {
        auto bytes = ConstBytes(entries).subspan(p * kPayeeEntrySize, kPayeeEntrySize);
        list->entries[p] = decode_payee(bytes);
        check_payee_references(list->entries[p]);
        list->changed[p] = false;
        // The display order is reset to the order in the file, so any sorting has to be done again
        // after a read.
        list->display_order[p] = static_cast<std::int16_t>(p);
    }
    return ok;
}

bool write_payees() {
    FrequentPayeeList* list = ledger().payees.get();
    if (!list) return false;
    auto first = std::find(list->changed.begin(), list->changed.end(), true);
    // The flags on entries alone decide whether to write. A new count or replacement position
    // reaches the file only along with at least one changed entry.
    if (first == list->changed.end()) return true;
    int low = static_cast<int>(first - list->changed.begin());
    int high = kPayeeCount - 1;
    // The loop cannot run below 0, because the search above found a changed entry at `low`. With
    // entries 3 and 7 changed, low is 3 and high is 7, and the unchanged 4 to 6 are written along
    // with them.
    while (!list->changed[high])
        --high;

    std::array<std::uint8_t, kPayeeHeaderSize> header{};
    put_int16(header, 0, list->count);
    put_int16(header, 2, list->replace_position);
    std::vector<std::uint8_t> run((high - low + 1) * kPayeeEntrySize);
    for (int p = low; p <= high; ++p) {
        encode_payee(list->entries[p],
                     Bytes(run).subspan((p - low) * kPayeeEntrySize, kPayeeEntrySize));
        list->changed[p] = false;
    }
    bool ok = write_at(kPayeeHeaderOffset, header);
    // The write stands before `&& ok` so that the entries are still attempted after a failed
    // header write.
    return write_at(kPayeeEntriesOffset + low * kPayeeEntrySize, run) && ok;
}

bool write_sibling_area() {
    std::array<std::uint8_t, kSiblingEntrySize> entry{};
    encode_blank_sibling_entry(entry);
    bool ok = true;
    // Counting starts at 1, so the bytes at kSiblingAreaOffset itself, where k would be 0, are not
    // written.
    for (int k = 1; k < kSiblingEntryCount; ++k)
        ok = write_at(kSiblingAreaOffset + kSiblingEntrySize * k, entry) && ok;
    return ok;
}

bool read_tables() {
    Ledger& l = ledger();
    // Has to stay a named local: it must live until both loops are done, and an unnamed temporary
    // would end on this line.
    const BlockReads blocks;  // every table entry is read, one after the other
    bool ok = true;
    for (std::size_t slot = 1; slot < l.accounts.size(); ++slot) {
        ok = read_account(static_cast<int>(slot)) && ok;
        // Clearing follows the read because decoding sets the flag from the file, where categories
        // are stored as changed.
        l.accounts[slot].changed = false;
    }
    for (Side side : {Side::Income, Side::Expense}) {
        std::vector<Category>& table = categories(side);
        for (std::size_t slot = 1; slot < table.size(); ++slot) {
            ok = read_category(side, static_cast<int>(slot)) && ok;
            table[slot].changed = false;
        }
    }
    // Slot 0 of the tables is not read from the file, so its names and totals are made here.
    // Recomputing has to wait until every slot is loaded, or the totals would miss the later ones.
    name_total_entries();
    recompute_totals(all_months());
    return ok;
}

// Each slot gets its own write, so one failure does not keep the rest from being saved. Slot 0 is
// left out, as read_tables makes it again, and the changed flags stay as they are.
bool write_tables() {
    Ledger& l = ledger();
    bool ok = true;
    for (Side side : {Side::Income, Side::Expense}) {
        for (std::size_t slot = 1; slot < categories(side).size(); ++slot)
            ok = write_category(side, static_cast<int>(slot)) && ok;
    }
    for (std::size_t slot = 1; slot < l.accounts.size(); ++slot)
        ok = write_account(static_cast<int>(slot)) && ok;
    return ok;
}

}  // namespace velkor
