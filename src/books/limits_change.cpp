/*
 * Changes how many transactions a month may hold and how many account, income and expense slots a
 * register has. The user settles the new limits in a form, the old tables are read back and
 * resized in memory, and then records and month indexes are moved within a copy of the file that
 * replaces the old one only when complete. The limits in the ledger's header are the shared state:
 * file offsets are worked out from them, so they are switched between old and new at set points
 * and the steps cannot be reordered freely.
 */
#include "books/limits_change.h"

#include <algorithm>

#include "books/limits_form.h"
#include "books/shutdown.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/new_register.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register/relocation.h"
#include "register/wholesale_change.h"
#include "ui/alerts.h"
#include "ui/screen.h"
#include "values/report.h"

namespace velkor {

namespace {

constexpr int kMaxMonthCapacity = 1500;
constexpr int kMaxAccounts = 250;
// The ceiling for income and expense slots taken together, not for each side.
constexpr int kMaxCategories = 999;

// One larger value is enough, so two sets of limits can each grow over the other: 300 a month with
// 10 accounts against 200 with 15. When neither grows over the other, they are equal.
bool grows(const RegisterLimits& wanted, const RegisterLimits& current) {
    return wanted.month_capacity > current.month_capacity ||
           wanted.account_slots > current.account_slots ||
           wanted.income_slots > current.income_slots ||
           wanted.expense_slots > current.expense_slots;
}

// Each value raised to its minimum or lowered to its highest; true when any
// changed.
bool clamp_limits(RegisterLimits& limits, const RegisterLimits& minimum) {
    const RegisterLimits typed = limits;
    const auto bound = [](int value, int low, int high) {
        return value < low ? low : std::min(value, high);
    };
    limits.month_capacity = bound(limits.month_capacity, minimum.month_capacity, kMaxMonthCapacity);
    limits.account_slots = bound(limits.account_slots, minimum.account_slots, kMaxAccounts);
    // Income is held to what the typed expense count leaves of 999, then expense to what the
    // resulting income count leaves. With minimums of 10 and 40, a typed 600 and 500 become 499
    // and 500.
    limits.income_slots =
        bound(limits.income_slots, minimum.income_slots, kMaxCategories - typed.expense_slots);
    limits.expense_slots =
        bound(limits.expense_slots, minimum.expense_slots, kMaxCategories - limits.income_slots);
    return limits.month_capacity != typed.month_capacity ||
           limits.account_slots != typed.account_slots ||
           limits.income_slots != typed.income_slots || limits.expense_slots != typed.expense_slots;
}

RegisterLimits larger_of(const RegisterLimits& a, const RegisterLimits& b) {
    return {std::max(a.month_capacity, b.month_capacity),
            std::max(a.account_slots, b.account_slots), std::max(a.income_slots, b.income_slots),
            std::max(a.expense_slots, b.expense_slots)};
}

// The largest count of any month slot, the standard one included.
int largest_month_count() {
    int largest = 0;
    // The ledger's own month index serves as the buffer, so its earlier contents are overwritten.
    // Slots that cannot be read are passed over.
    MonthIndex& index = ledger().month_index;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (read_month_index(slot, index) >= 0) largest = std::max(largest, index.count);
    return largest;
}

// The lowest size the table may shrink to. A defined slot above the used count still counts: with
// 3 used and slot 7 defined the result is 7, as a smaller table would cut that record off. Slot 0
// is not looked at.
template <typename Record>
int highest_defined(const std::vector<Record>& table, int used) {
    int highest = used;
    for (std::size_t slot = 1; slot < table.size(); ++slot)
        if (table[slot].defined) highest = std::max(highest, static_cast<int>(slot));
    return highest;
}

// The old records read back at their old places (the ledger was allocated
// anew), nothing marked changed.
void read_old_tables(const RegisterLimits& old_limits) {
    Ledger& l = ledger();
    const RegisterLimits wanted = l.header.limits;
    // The read functions find their places by the header's limits, so the old ones are in force
    // only while reading.
    l.header.limits = old_limits;
    for (int slot = 1; slot <= old_limits.account_slots; ++slot)
        read_account(slot);
    for (int slot = 1; slot <= old_limits.income_slots; ++slot)
        read_category(Side::Income, slot);
    for (int slot = 1; slot <= old_limits.expense_slots; ++slot)
        read_category(Side::Expense, slot);
    // Payees that cannot be read are dropped, and the change goes on without them.
    if (l.payees_available() && !read_payees()) l.payees.reset();
    l.header.limits = wanted;
}

// Slots up to the new size are kept (and rewritten), new ones blank; the
// table then ends at its new size.
template <typename Record, typename Blank>
void resize_table(std::vector<Record>& table, int new_size, int old_size, Blank blank) {
    // The table must already have room for new_size, which the allocation in settle_limits
    // provides. Going from 15 to 20 keeps slots 1 to 15 and blanks 16 to 20, each at its own
    // number in the order; going to 12 drops 13 to 15. The extra element in the final size is slot
    // 0.
    for (int slot = 1; slot <= new_size; ++slot) {
        table[slot].changed = true;
        if (slot > old_size) {
            table[slot].order_map = static_cast<std::int16_t>(slot);
            blank(slot);
        }
        repair_positions(table, slot, new_size, old_size);
    }
    table.resize(static_cast<std::size_t>(new_size) + 1);
}

void resize_tables(const RegisterLimits& from, const RegisterLimits& to) {
    Ledger& l = ledger();
    resize_table(l.expenses, to.expense_slots, from.expense_slots,
                 [](int p) { blank_category(Side::Expense, p); });
    resize_table(l.incomes, to.income_slots, from.income_slots,
                 [](int p) { blank_category(Side::Income, p); });
    resize_table(l.accounts, to.account_slots, from.account_slots, blank_account);
    // Sized from the account table, so this must follow its resizing.
    l.saved_check_numbers.resize(l.accounts.size(), 0);
    l.saved_check_texts.resize(l.accounts.size(), std::string(6, ' '));
    reset_report_orders();
    name_total_entries();
}

bool asked_twice_for_backup() {
    if (!confirm_caution("PLEASE make a backup copy of the VELKOR.REG file before proceeding!"))
        return false;
    clear_screen();
    return ask_yes_no(0, "Do you have a current backup copy of VELKOR.REG?", 0).yes;
}

}  // namespace

// On true the header holds the accepted limits, and if any value grew, the ledger's tables were
// allocated anew and must be filled again by the caller. On false the user left the form.
bool settle_limits(int n, const RegisterLimits& minimum) {
    Ledger& l = ledger();
    const RegisterLimits at_start = l.header.limits;
    RegisterLimits wanted{n, minimum.account_slots, minimum.income_slots, minimum.expense_slots};
    bool allocation_failed = false;
    for (;;) {
        if (!limits_form(minimum.month_capacity, wanted, false)) {
            if (allocation_failed) {
                report_error("Program exiting due to memory allocation failure.");
                shutdown();
            }
            return false;
        }
        // Adjusted values go back to the form, so only limits that needed no adjustment are
        // accepted.
        if (clamp_limits(wanted, minimum)) {
            report_error("One or more limit(s) was adjusted to be within allowed range.");
            continue;
        }
        if (grows(wanted, l.header.limits)) {
            // Room for the old sizes as well as the new: the old tables are read back whole before
            // they are cut. Wanting 20 accounts and 10 incomes where there were 15 and 12
            // allocates 20 and 12.
            const RegisterLimits sizes = larger_of(wanted, at_start);
            l.header.limits = sizes;
            allocation_failed = !ledger_allocate(sizes);
            if (allocation_failed) {
                // The next values are then compared with emptied limits, not with sizes that were
                // never allocated.
                l.header.limits = RegisterLimits{};
                continue;
            }
            ledger_allocate_payees();
        }
        l.header.limits = wanted;
        return true;
    }
}

void change_limits() {
    Ledger& l = ledger();
    // What is in memory is on the disk before the old layout is read back.
    save_changes();
    const int minimum_n = largest_month_count();
    const RegisterLimits old_limits = l.header.limits;
    // Taken now, because settle_limits replaces the limits this offset is worked out from.
    const std::int32_t old_record_area = record_area_offset();
    if (!asked_twice_for_backup()) return;
    const RegisterHeader& h = l.header;
    const RegisterLimits minimum{minimum_n, highest_defined(l.accounts, h.accounts_used),
                                 highest_defined(l.incomes, h.income_used),
                                 highest_defined(l.expenses, h.expense_used)};
    if (!settle_limits(old_limits.month_capacity, minimum)) {
        l.header.limits = old_limits;
        return;
    }
    const RegisterLimits new_limits = l.header.limits;
    // Done even if the limits turn out unchanged, since a retry after a failed allocation can have
    // allocated the ledger anew for the same sizes.
    read_old_tables(old_limits);
    if (!grows(new_limits, old_limits) && !grows(old_limits, new_limits)) return;
    // The new layout is built in a copy: VELKOR.REG keeps the old one until
    // the copy is complete.
    WholesaleChange change;
    if (!change.begin()) return;
    resize_tables(old_limits, new_limits);
    // The month indexes lie before the records. If the record area moves up, the records go first,
    // or the larger indexes would overwrite them; if it moves down, the indexes must leave before
    // records land on their old places.
    if (record_area_offset() >= old_record_area) {
        relocate_records(old_record_area);
        relocate_month_indexes(old_limits.month_capacity);
    } else {
        relocate_month_indexes(old_limits.month_capacity);
        relocate_records(old_record_area);
    }
    if (!wholesale_change_failed()) {
        // The resized tables are already marked changed; the header needs its own mark for the new
        // limits to be written.
        l.header_changed = true;
        save_changes();
    }
    if (!wholesale_change_failed()) {
        clear_screen();
        rebuild_register(true);
    }
    // The file ends where the record after the last would begin: with 100 records, at the offset
    // of record 101. This follows the rebuild so that it uses the final record count.
    if (!wholesale_change_failed()) set_register_length(record_offset(l.header.record_count + 1));
    if (change.finish("The limits were not changed: VELKOR.REG is as it was."))
        wait_after_validation();
}

}  // namespace velkor
