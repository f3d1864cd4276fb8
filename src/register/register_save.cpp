#include "register/register_save.h"

#include <vector>

#include "context/messages.h"
#include "register/atomic_change.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "register/register_io.h"

namespace velkor {

namespace {

// The records a save wrote, marked changed again when the change they were
// part of did not reach the register.
struct Written {
    std::vector<int> incomes;
    std::vector<int> expenses;
    std::vector<int> accounts;
    bool header = false;
    bool any() const {
        return header || !incomes.empty() || !expenses.empty() || !accounts.empty();
    }
};

// Writes the changed records of one table, each run of neighbours in one
// write; the records of a run whose write failed stay marked for the next
// save.
template <typename Record, typename WriteRun>
bool write_changed(std::vector<Record>& table, WriteRun write_run, std::vector<int>& written) {
    bool ok = true;
    std::size_t first = 1;
    while (first < table.size()) {
        if (!table[first].changed) {
            ++first;
            continue;
        }
        std::size_t end = first;
        while (end < table.size() && table[end].changed)
            ++end;
        if (write_run(static_cast<int>(first), static_cast<int>(end - 1))) {
            for (std::size_t slot = first; slot < end; ++slot) {
                table[slot].changed = false;
                written.push_back(static_cast<int>(slot));
            }
        } else {
            ok = false;
        }
        first = end;
    }
    return ok;
}

bool write_changes(Written& written) {
    Ledger& l = ledger();
    bool ok = write_changed(
        l.incomes, [](int first, int last) { return write_categories(Side::Income, first, last); },
        written.incomes);
    ok = write_changed(
             l.expenses,
             [](int first, int last) { return write_categories(Side::Expense, first, last); },
             written.expenses) &&
         ok;
    ok = write_changed(l.accounts, write_accounts, written.accounts) && ok;
    if (l.header_changed) {
        if (write_header()) {
            l.header_changed = false;
            written.header = true;
        } else {
            ok = false;
        }
    }
    return ok;
}

template <typename Record>
void mark_changed(std::vector<Record>& table, const std::vector<int>& slots) {
    for (int slot : slots)
        table[static_cast<std::size_t>(slot)].changed = true;
}

void mark_changed_again(const Written& written) {
    Ledger& l = ledger();
    mark_changed(l.incomes, written.incomes);
    mark_changed(l.expenses, written.expenses);
    mark_changed(l.accounts, written.accounts);
    l.header_changed = l.header_changed || written.header;
}

// Writes held back reach the register as one change, flushed; what went
// straight to the file is flushed when there is any.
bool commit_or_flush(bool wrote) {
    if (register_writes_held()) return commit_register_writes();
    return !wrote || flush_register_file();
}

}  // namespace

bool save_changes() {
    if (ledger().read_only || !register_file().is_open()) return true;
    Written written;
    const bool ok = write_changes(written);
    if (commit_or_flush(written.any())) return ok;
    mark_changed_again(written);
    return false;
}

bool close_register() {
    Ledger& l = ledger();
    if (!l.file_open && !register_file().is_open()) return false;
    bool ok = true;
    if (!l.read_only) {
        Written written;
        ok = write_changes(written);
        if (l.payees_available()) ok = write_payees() && ok;
        ok = commit_or_flush(true) && ok;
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
