/*
 * Writes the changed parts of the ledger back to the register file, either as a save that leaves
 * it open or as part of closing it. Both ways go through `write_changes`, which takes the income,
 * expense and account tables and then the header, clearing each changed mark only after its write
 * succeeded.
 */
#include "register/register_save.h"

#include "register/header_io.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "values/report.h"

namespace velkor {

namespace {

// Writes the changed records of one table; a record whose write failed
// stays marked for the next save.
template <typename Record, typename Write>
bool write_changed(std::vector<Record>& table, Write write, bool& wrote) {
    bool ok = true;
    // Slot 0 is passed over; the records to write start at slot 1.
    for (std::size_t slot = 1; slot < table.size(); ++slot) {
        if (!table[slot].changed) continue;
        // Set before the attempt, so a save in which some writes failed is still flushed.
        wrote = true;
        if (write(static_cast<int>(slot))) {
            table[slot].changed = false;
        } else {
            ok = false;
        }
    }
    return ok;
}

bool write_changes(bool& wrote) {
    Ledger& l = ledger();
    bool ok = write_changed(
        l.incomes, [](int slot) { return write_category(Side::Income, slot); }, wrote);
    // The write stands to the left of `&& ok`, so a failure in one table does not keep the next
    // from being written.
    ok = write_changed(
             l.expenses, [](int slot) { return write_category(Side::Expense, slot); }, wrote) &&
         ok;
    ok = write_changed(l.accounts, write_account, wrote) && ok;
    if (l.header_changed) {
        wrote = true;
        if (write_header()) {
            l.header_changed = false;
        } else {
            ok = false;
        }
    }
    return ok;
}

}  // namespace

bool save_changes() {
    // Having nothing that can be written counts as success; the changed marks stay set.
    if (ledger().read_only || !register_file().is_open()) return true;
    bool wrote = false;
    const bool ok = write_changes(wrote);
    return (!wrote || flush_register_file()) && ok;
}

bool close_register() {
    Ledger& l = ledger();
    // False here means there was no register to close, not that a write failed.
    if (!l.file_open && !register_file().is_open()) return false;
    bool ok = true;
    if (!l.read_only) {
        bool wrote = false;
        ok = write_changes(wrote);
        // The payee list is written only on closing; `save_changes` leaves it alone.
        if (l.payees_available()) ok = write_payees() && ok;
        // Flushed whether or not a record changed, and before the handle is given up.
        ok = flush_register_file() && ok;
    }
    // The handle is gone even when closing fails, so it is never used again.
    const bool closed = close_register_file();
    l.file_open = false;
    if (!closed) {
        report_warning("Failure closing register file.");
        return false;
    }
    return ok;
}

}  // namespace velkor
