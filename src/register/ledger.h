#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "register/records.h"

namespace velkor {

// The in-memory image of the open register: the header values, the three
// tables, the working month index and the frequent-payee list. Tables are
// indexed by internal index; entry 0 of each is the TOTAL entry, which exists
// only in memory.

enum class Side { Income, Expense };
enum class ReservedCategory { IncomeMisc, ExpenseMisc, Cash, CashNet };

inline constexpr const char* kTotalName = "TOTAL     ";
inline constexpr const char* kCashAccountName = "CASH      ";
inline constexpr const char* kIncomeMiscName = "Incom Misc";
inline constexpr const char* kExpenseMiscName = "Expen Misc";
inline constexpr const char* kCashCategoryName = "Cash......";
inline constexpr const char* kCashNetName = "Cash (Net)";

struct Ledger {
    RegisterHeader header;

    bool file_open = false;
    bool register_read = false;
    bool read_only = false;
    bool header_changed = false;

    std::vector<Account> accounts;   // 0 to A
    std::vector<Category> incomes;   // 0 to I
    std::vector<Category> expenses;  // 0 to E

    // One month slot at a time; room for max(N, 340) + 1 entries.
    MonthIndex month_index;
    // Absent when memory did not allow it.
    std::unique_ptr<FrequentPayeeList> payees;

    // Per account slot: the last check number and its text as they were
    // before automatic check numbering, for undoing it.
    std::vector<std::int32_t> saved_check_numbers;
    std::vector<std::string> saved_check_texts;
    // Per category slot: the order of the category reports.
    std::vector<std::int16_t> income_report_order;
    std::vector<std::int16_t> expense_report_order;
    // Accounts whose unconfirmed dates a posting may have left untrue: they
    // are worked out again from the filed transactions (unconfirmed_dates.h).
    std::vector<std::int16_t> unsettled_dates;

    bool payees_available() const { return payees != nullptr; }
};

Ledger& ledger();
std::vector<Category>& categories(Side side);

// Releases any previous tables and allocates them at the sizes given, all
// fields zero. On failure shows the error, holds no tables and answers false.
bool ledger_allocate(const RegisterLimits& limits);
// Allocates the frequent-payee list (count 0, display order 0 to 199). A
// failure only warns and leaves the list unavailable.
bool ledger_allocate_payees();
// Releases the tables, the working month index and the frequent-payee list.
void ledger_free();

// Tests put a gate in place to refuse allocations; it is asked with the
// number of bytes of each group. nullptr restores the default (always yes).
using MemoryGate = bool (*)(std::size_t bytes);
MemoryGate set_memory_gate(MemoryGate gate);
// Asks the gate whether `bytes` may be taken; allocations outside the ledger
// that report a shortage ask it too.
bool memory_allows(std::size_t bytes);

// User position <-> internal index. Both answer 0 when the position, the
// index or the stored map value lies outside the table.
int account_at(int position);
int account_position(int index);
int income_at(int position);
int income_position(int index);
int expense_at(int position);
int expense_position(int index);
int category_at(Side side, int position);
int category_position(Side side, int index);

int cash_account();
int reserved_category(ReservedCategory which);

// Last confirmed balance plus unconfirmed deposits less unconfirmed
// payments; 0 for CASH, an undefined slot or an index outside 1 to A.
MoneySum account_balance(int index);

// Month flags for slots 1 to 12 (element 0 unused).
using MonthSelection = std::array<bool, 13>;
MonthSelection all_months();
// Element 0 (and 13) of every record becomes its total over the selected
// months; each TOTAL entry sums the defined records that count in cash flow.
void recompute_totals(const MonthSelection& months);

// The TOTAL entries named, the category ones with order and reverse map 0.
void name_total_entries();

// Both category report orders back to the identity.
void reset_report_orders();

}  // namespace velkor
