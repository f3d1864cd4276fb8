/*
 * Turns a report position into a view of a ledger record. A category position passes through the
 * report order to a user position and from there to an internal slot, while an account's report
 * position already is its user position. The counting functions use the same lookup, so a position
 * that leads nowhere counts as undefined.
 */
#include "queries/report_items.h"

#include <vector>

#include "register/ledger.h"

namespace velkor {

namespace {

const std::vector<std::int16_t>& report_order(ItemKind kind) {
    return kind == ItemKind::Incomes ? ledger().income_report_order : ledger().expense_report_order;
}

template <typename Entry>
ReportItem item_of(const std::vector<Entry>& table, int index) {
    // An index outside the table gives an item with null pointers that is not defined.
    if (index < 0 || index >= static_cast<int>(table.size())) return {};
    const Entry& entry = table[index];
    // The pointers lead into the ledger's own table, so the item must not outlive a change to that
    // table's size. Slot 0 is defined whatever its flag says.
    return {&entry.name, &entry.amounts, index == 0 || entry.defined, entry.cash_flow};
}

// The record in an internal slot of the kind's table; slot 0 is the TOTAL entry.
ReportItem item_in_slot(ItemKind kind, int index) {
    switch (kind) {
        case ItemKind::Expenses:
            return item_of(ledger().expenses, index);
        case ItemKind::Incomes:
            return item_of(ledger().incomes, index);
        case ItemKind::Accounts:
            break;
    }
    return item_of(ledger().accounts, index);
}

int slot_at(ItemKind kind, int user_position) {
    switch (kind) {
        case ItemKind::Expenses:
            return expense_at(user_position);
        case ItemKind::Incomes:
            return income_at(user_position);
        case ItemKind::Accounts:
            break;
    }
    return account_at(user_position);
}

}  // namespace

int item_positions(ItemKind kind) {
    const RegisterHeader& header = ledger().header;
    switch (kind) {
        case ItemKind::Expenses:
            return header.expense_used;
        case ItemKind::Incomes:
            return header.income_used;
        case ItemKind::Accounts:
            break;
    }
    return header.accounts_used;
}

int item_user_position(ItemKind kind, int position) {
    if (kind == ItemKind::Accounts || position <= 0) return position;
    const std::vector<std::int16_t>& order = report_order(kind);
    // Positions the order does not cover stand for themselves: with an order of 5 elements,
    // position 5 stays 5.
    if (position >= static_cast<int>(order.size())) return position;
    return order[position];
}

ReportItem report_item(ItemKind kind, int position) {
    if (position < 0 || position > item_positions(kind)) return {};
    if (position == 0) return item_in_slot(kind, 0);
    const int index = slot_at(kind, item_user_position(kind, position));
    // Without this test slot 0 would put the TOTAL entry among the categories.
    if (index == 0) return {};  // a broken map: nothing at this position
    return item_in_slot(kind, index);
}

int defined_item_count(ItemKind kind) {
    int count = 0;
    // Starts at 1 because the TOTAL entry is defined and would be counted too.
    for (int position = 1; position <= item_positions(kind); ++position)
        count += report_item(kind, position).defined ? 1 : 0;
    return count;
}

int last_defined_position(ItemKind kind) {
    for (int position = item_positions(kind); position >= 1; --position) {
        if (report_item(kind, position).defined) return position;
    }
    return 0;
}

}  // namespace velkor
