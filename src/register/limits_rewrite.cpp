/*
 * Carries a register over to new limits. On entry the header already holds the new limits, while
 * the file still has the old layout and the tables have room for the larger of both. The old
 * records are read back, the tables resized, records and month indexes moved, and the result
 * saved, validated and trimmed. Each stage after the move is skipped once a transfer has failed,
 * but the change is still finished, so the copy is dealt with.
 */
#include "register/limits_rewrite.h"

#include <string>
#include <vector>

#include "register/layout.h"
#include "register/ledger.h"
#include "register/limits_settle.h"
#include "register/new_register.h"
#include "register/progress.h"
#include "register/record_io.h"
#include "register/register_io.h"
#include "register/register_save.h"
#include "register/register_validation.h"
#include "register/relocation.h"
#include "register/wholesale_change.h"

namespace velkor {

namespace {

// The old records read back at their old places (the ledger was allocated
// anew), nothing marked changed.
void read_old_tables(const RegisterLimits& old_limits) {
    // The header's limits are swapped for the old ones while reading, because file places are
    // worked out from them. They must be put back before anything is written.
    Ledger& l = ledger();
    const RegisterLimits wanted = l.header.limits;
    l.header.limits = old_limits;
    for (int slot = 1; slot <= old_limits.account_slots; ++slot)
        read_account(slot);
    for (int slot = 1; slot <= old_limits.income_slots; ++slot)
        read_category(Side::Income, slot);
    for (int slot = 1; slot <= old_limits.expense_slots; ++slot)
        read_category(Side::Expense, slot);
    // A payee list that cannot be read is dropped, and the rewrite goes on without it.
    if (l.payees_available() && !read_payees()) l.payees.reset();
    l.header.limits = wanted;
}

// Slots up to the new size are kept (and rewritten), new ones blank; the
// table then ends at its new size.
template <typename Record, typename Blank>
void resize_table(std::vector<Record>& table, int new_size, int old_size, Blank blank) {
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
    l.saved_check_numbers.resize(l.accounts.size(), 0);
    l.saved_check_texts.resize(l.accounts.size(), std::string(6, ' '));
    reset_report_orders();
    name_total_entries();
}

}  // namespace

void rewrite_for_limits(const RegisterLimits& old_limits, std::int32_t old_record_area) {
    Ledger& l = ledger();
    const RegisterLimits new_limits = l.header.limits;
    read_old_tables(old_limits);
    // When neither set of limits exceeds the other they are equal, and reading the tables back was
    // all there was to do.
    if (!limits_grow(new_limits, old_limits) && !limits_grow(old_limits, new_limits)) return;
    // The new layout is built in a copy: VELKOR.REG keeps the old one until
    // the copy is complete.
    WholesaleChange change;
    if (!change.begin()) return;
    resize_tables(old_limits, new_limits);
    // The part that moves out of the way goes first. When the record area moves up, larger month
    // indexes could overwrite records still at their old place; when it moves down, records could
    // land on old indexes not yet moved.
    if (record_area_offset() >= old_record_area) {
        relocate_records(old_record_area);
        relocate_month_indexes(old_limits.month_capacity);
    } else {
        relocate_month_indexes(old_limits.month_capacity);
        relocate_records(old_record_area);
    }
    if (!wholesale_change_failed()) {
        l.header_changed = true;
        save_changes();
    }
    if (!wholesale_change_failed()) {
        register_progress().limits_validating();
        rebuild_register(true);
    }
    // The place of the record after the last is the end of the file: with 3 records, the offset of
    // record 4. This cuts off what a longer old layout left behind.
    if (!wholesale_change_failed()) set_register_length(record_offset(l.header.record_count + 1));
    if (change.finish("The limits were not changed: VELKOR.REG is as it was."))
        wait_after_validation();
}

}  // namespace velkor
