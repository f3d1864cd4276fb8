/*
 * Works out which limits the register can take and puts them into the ledger. The minimum comes
 * from the month counts and the slots occupied, clamp_limits fits a request between it and the
 * maximums, and take_limits adopts the result, reallocating only for growth. Reallocation empties
 * the tables, so their contents must be read from the file again afterwards.
 */
#include "register/limits_settle.h"

#include <algorithm>
#include <vector>

#include "register/ledger.h"
#include "register/month_index_io.h"

namespace velkor {

namespace {

RegisterLimits larger_of(const RegisterLimits& a, const RegisterLimits& b) {
    return {std::max(a.month_capacity, b.month_capacity),
            std::max(a.account_slots, b.account_slots), std::max(a.income_slots, b.income_slots),
            std::max(a.expense_slots, b.expense_slots)};
}

template <typename Record>
int highest_defined(const std::vector<Record>& table, int used) {
    // A defined slot may lie above the number in use: with 5 in use and slot 8 defined, the answer
    // is 8, so that shrinking cannot cut it off.
    int highest = used;
    for (std::size_t slot = 1; slot < table.size(); ++slot)
        if (table[slot].defined) highest = std::max(highest, static_cast<int>(slot));
    return highest;
}

}  // namespace

int largest_month_count() {
    int largest = 0;
    // Each read replaces the ledger's working month index, so a caller that needs a particular
    // month there must read it again.
    MonthIndex& index = ledger().month_index;
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (read_month_index(slot, index) >= 0) largest = std::max(largest, index.count);
    return largest;
}

RegisterLimits lowest_limits(int month_minimum) {
    const Ledger& l = ledger();
    const RegisterHeader& h = l.header;
    return {month_minimum, highest_defined(l.accounts, h.accounts_used),
            highest_defined(l.incomes, h.income_used), highest_defined(l.expenses, h.expense_used)};
}

bool limits_grow(const RegisterLimits& wanted, const RegisterLimits& current) {
    return wanted.month_capacity > current.month_capacity ||
           wanted.account_slots > current.account_slots ||
           wanted.income_slots > current.income_slots ||
           wanted.expense_slots > current.expense_slots;
}

bool clamp_limits(RegisterLimits& limits, const RegisterLimits& minimum) {
    const RegisterLimits typed = limits;
    const auto bound = [](int value, int low, int high) {
        return value < low ? low : std::min(value, high);
    };
    limits.month_capacity = bound(limits.month_capacity, minimum.month_capacity, kMaxMonthCapacity);
    limits.account_slots = bound(limits.account_slots, minimum.account_slots, kMaxAccounts);
    // Income is fitted against the expenses as typed, then expenses against the income just
    // settled. If the maximum were 100, a request for 70 and 50 would become 50 and 50.
    limits.income_slots =
        bound(limits.income_slots, minimum.income_slots, kMaxCategories - typed.expense_slots);
    limits.expense_slots =
        bound(limits.expense_slots, minimum.expense_slots, kMaxCategories - limits.income_slots);
    return limits.month_capacity != typed.month_capacity ||
           limits.account_slots != typed.account_slots ||
           limits.income_slots != typed.income_slots || limits.expense_slots != typed.expense_slots;
}

bool take_limits(const RegisterLimits& wanted, const RegisterLimits& at_start) {
    Ledger& l = ledger();
    if (limits_grow(wanted, l.header.limits)) {
        // With 10 accounts now, 15 at the start and 12 wanted, the tables get room for 15 while
        // the header ends up saying 12.
        const RegisterLimits sizes = larger_of(wanted, at_start);
        l.header.limits = sizes;
        if (!ledger_allocate(sizes)) {
            l.header.limits = RegisterLimits{};
            return false;
        }
        // ledger_allocate dropped the payee list. Failing to get it back is not fatal, so the
        // answer is not tested.
        ledger_allocate_payees();
    }
    l.header.limits = wanted;
    return true;
}

}  // namespace velkor
