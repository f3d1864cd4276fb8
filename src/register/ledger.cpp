/*
 * Holds the open register's tables in memory and answers questions about them. ledger_allocate
 * sizes the tables from the limits, ledger_allocate_payees adds the optional payee list
 * afterwards, and ledger_free empties them all. Lookups translate between the user's positions and
 * internal indexes through maps stored in the records, with 0 meaning no entry. Entry 0 of each
 * table collects the totals, which are recomputed on request and do not follow changes to the
 * amounts by themselves.
 */
#include "register/ledger.h"

#include <algorithm>
#include <new>
#include <numeric>

#include "context/messages.h"
#include "register/open_register.h"

namespace velkor {

namespace {

bool allow_everything(std::size_t) { return true; }
MemoryGate memory_gate = allow_everything;

// Runs `fill` when the gate allows `bytes`; false when the gate refuses or
// the allocation itself fails.
template <class Fill>
bool try_allocate(std::size_t bytes, Fill fill) {
    // The gate is asked before anything is touched. When `fill` itself runs out of memory it may
    // have done part of its work, so the caller must clear what it was filling.
    if (!memory_gate(bytes)) return false;
    try {
        fill();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return true;
}

void fill_identity(std::vector<std::int16_t>& order, int size) {
    order.resize(size);
    std::iota(order.begin(), order.end(), std::int16_t{0});
}

template <class Record>
int order_map_at(const std::vector<Record>& table, int position) {
    int size = static_cast<int>(table.size());
    // Position 0 is refused because entry 0 is the TOTAL entry. The stored map value is tested as
    // well, since it comes from the record and could point outside the table.
    if (position < 1 || position >= size) return 0;
    int index = table[position].order_map;
    return index >= 1 && index < size ? index : 0;
}

template <class Record>
int reverse_map_at(const std::vector<Record>& table, int index) {
    int size = static_cast<int>(table.size());
    if (index < 1 || index >= size) return 0;
    int position = table[index].reverse_map;
    return position >= 1 && position < size ? position : 0;
}

template <class Record>
void total_group(std::vector<Record>& table, const MonthSelection& months, int base) {
    if (table.empty()) return;
    Record& total = table[0];
    // `base` picks the block of amounts to total: its element 0 is the sum and elements 1 to 12
    // are the months.
    for (int m = 0; m <= 12; ++m)
        total.amounts[base + m] = 0;
    for (std::size_t slot = 1; slot < table.size(); ++slot) {
        Record& record = table[slot];
        // The old sum is cleared before the test below, so an undefined slot ends with 0 and not
        // with a stale total.
        record.amounts[base] = 0;
        if (!record.defined) continue;
        for (int m = 1; m <= 12; ++m) {
            if (!months[m]) continue;
            record.amounts[base] += record.amounts[base + m];
            // A record outside cash flow still gets its own sum. With 100 and 50 in two selected
            // months it shows 150, while TOTAL gains nothing.
            if (record.cash_flow) total.amounts[base + m] += record.amounts[base + m];
        }
    }
    // No month test is needed here: TOTAL's unselected months were zeroed above and never added
    // to.
    for (int m = 1; m <= 12; ++m)
        total.amounts[base] += total.amounts[base + m];
}

template <class Record>
void total_table(std::vector<Record>& table, const MonthSelection& months) {
    total_group(table, months, kActualBase);
    total_group(table, months, kBudgetBase);
}

}  // namespace

Ledger& ledger() { return open_register().ledger; }

std::vector<Category>& categories(Side side) {
    return side == Side::Income ? ledger().incomes : ledger().expenses;
}

MemoryGate set_memory_gate(MemoryGate gate) {
    MemoryGate old = memory_gate;
    memory_gate = gate ? gate : allow_everything;
    // The default gate is answered as nullptr, so the result can be handed straight back to
    // set_memory_gate to restore what was there.
    return old == allow_everything ? nullptr : old;
}

bool memory_allows(std::size_t bytes) { return memory_gate(bytes); }

bool ledger_allocate(const RegisterLimits& limits) {
    // The old tables and the payee list go first, so their contents are lost even when the new
    // allocation fails. Anything still needed must be saved or read again from the file.
    ledger_free();
    Ledger& l = ledger();
    const std::size_t accounts = limits.account_slots + 1;
    const std::size_t incomes = limits.income_slots + 1;
    const std::size_t expenses = limits.expense_slots + 1;
    // This figure is what the gate is asked about, not the exact use of the vectors. For 10
    // accounts, 20 incomes and 30 expenses it is 164 * 52 + 204 * 11 = 10772.
    const std::size_t table_bytes = 164 * (incomes + expenses) + 204 * accounts;
    bool tables = try_allocate(table_bytes, [&] {
        l.expenses.assign(expenses, Category{});
        l.incomes.assign(incomes, Category{});
        l.accounts.assign(accounts, Account{});
        l.saved_check_numbers.assign(accounts, 0);
        l.saved_check_texts.assign(accounts, std::string(6, ' '));
        fill_identity(l.expense_report_order, static_cast<int>(expenses));
        fill_identity(l.income_report_order, static_cast<int>(incomes));
    });
    if (!tables) {
        // Some tables may already have been filled, and callers rely on finding none after a
        // failure.
        ledger_free();
        report_error(
            "Insufficient memory to load accounts and categories - Register file not opened.");
        return false;
    }
    // One index serves every slot in turn, so it must also hold the standard slot's 340 entries
    // when the month capacity is smaller.
    const std::size_t entries = std::max(limits.month_capacity, 340) + 1;
    bool index = try_allocate(4 * entries, [&] {
        l.month_index.count = 0;
        l.month_index.records.assign(entries, 0);
        l.month_index.dates.assign(entries, 0);
    });
    if (!index) {
        ledger_free();
        report_error("Insufficient memory to month indices - Register file not opened.");
        return false;
    }
    return true;
}

bool ledger_allocate_payees() {
    Ledger& l = ledger();
    l.payees.reset();
    bool allocated = try_allocate(sizeof(FrequentPayeeList), [&] {
        l.payees = std::make_unique<FrequentPayeeList>();
        l.payees->count = 0;
        std::iota(l.payees->display_order.begin(), l.payees->display_order.end(), std::int16_t{0});
    });
    if (!allocated) {
        l.payees.reset();
        report_warning("Insufficient memory for frequent-payee list - list will not be available.");
    }
    return allocated;
}

// The header and the file flags are left alone; only what was sized or loaded from the tables
// goes.
void ledger_free() {
    Ledger& l = ledger();
    l.accounts.clear();
    l.incomes.clear();
    l.expenses.clear();
    l.month_index = MonthIndex{};
    l.payees.reset();
    l.saved_check_numbers.clear();
    l.saved_check_texts.clear();
    l.income_report_order.clear();
    l.expense_report_order.clear();
    l.unsettled_dates.clear();
}

int account_at(int position) { return order_map_at(ledger().accounts, position); }
int account_position(int index) { return reverse_map_at(ledger().accounts, index); }
int income_at(int position) { return order_map_at(ledger().incomes, position); }
int income_position(int index) { return reverse_map_at(ledger().incomes, index); }
int expense_at(int position) { return order_map_at(ledger().expenses, position); }
int expense_position(int index) { return reverse_map_at(ledger().expenses, index); }
int category_at(Side side, int position) { return order_map_at(categories(side), position); }
int category_position(Side side, int index) { return reverse_map_at(categories(side), index); }

// CASH is found by place, not by name: it is the last account position in use, so a change to
// accounts_used without moving CASH makes another account take its role.
int cash_account() { return account_at(ledger().header.accounts_used); }

int reserved_category(ReservedCategory which) {
    const RegisterHeader& h = ledger().header;
    switch (which) {
        case ReservedCategory::IncomeMisc:
            return income_at(h.income_used);
        case ReservedCategory::ExpenseMisc:
            // The three reserved expenses fill the last positions in use: with 12 in use they are
            // 10, 11 and 12. New categories must therefore go in before them.
            return expense_at(h.expense_used - 2);
        case ReservedCategory::Cash:
            return expense_at(h.expense_used - 1);
        case ReservedCategory::CashNet:
            return expense_at(h.expense_used);
    }
    return 0;
}

MoneySum account_balance(int index) {
    const auto& accounts = ledger().accounts;
    if (index < 1 || index >= static_cast<int>(accounts.size())) return 0;
    if (index == cash_account() || !accounts[index].defined) return 0;
    const Account& a = accounts[index];
    return a.confirmed_balance + a.unconfirmed_deposit_sum - a.unconfirmed_payment_sum;
}

MonthSelection all_months() {
    MonthSelection months{};
    for (int m = 1; m <= 12; ++m)
        months[m] = true;
    return months;
}

void recompute_totals(const MonthSelection& months) {
    total_table(ledger().expenses, months);
    total_table(ledger().incomes, months);
    total_table(ledger().accounts, months);
}

void name_total_entries() {
    Ledger& l = ledger();
    if (!l.accounts.empty()) l.accounts[0].name = kTotalName;
    // Only the category totals have their maps reset; the account total just gets its name.
    for (Side side : {Side::Income, Side::Expense}) {
        std::vector<Category>& table = categories(side);
        if (table.empty()) continue;
        table[0].name = kTotalName;
        table[0].order_map = 0;
        table[0].reverse_map = 0;
    }
}

void reset_report_orders() {
    fill_identity(ledger().income_report_order, static_cast<int>(ledger().incomes.size()));
    fill_identity(ledger().expense_report_order, static_cast<int>(ledger().expenses.size()));
}

}  // namespace velkor
