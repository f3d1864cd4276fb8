#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "values/fixed_text.h"
#include "values/types.h"

namespace velkor {

// The records of the register file as held in memory. Their byte layout is
// in record_codec.h; amounts that are sums are held in 64 bits here and
// stored in 32 bits on disk.

// The four numbers that fix the layout of a register file.
struct RegisterLimits {
    int month_capacity = 0;  // N: transactions per month slot 0 to 13
    int account_slots = 0;   // A
    int income_slots = 0;    // I
    int expense_slots = 0;   // E
};

// The largest limits a register may have, and the most records its 16-bit
// count can number.
constexpr int kMaxMonthCapacity = 1500;
constexpr int kMaxAccounts = 250;
constexpr int kMaxCategories = 999;  // income and expense together
constexpr int kMaxRecords = 32767;

constexpr std::int16_t kFormatVersion = 401;
// The version of a register that holds a day past 16 July 2029, or whose
// fiscal year reaches past it: versions that read dates as signed refuse it.
constexpr std::int16_t kLateDaysFormatVersion = 500;

struct RegisterHeader {
    std::int16_t record_count = 0;
    std::int16_t fiscal_year = 0;    // the register year, always positive here
    std::int16_t fiscal_offset = 0;  // first month of the fiscal year less one, 0 to 11
    RegisterLimits limits;
    std::int16_t income_used = 0;
    std::int16_t expense_used = 0;
    std::int16_t accounts_used = 0;
    // As read; a file at kLateDaysFormatVersion stays there (format_version.h).
    std::int16_t format_version = kFormatVersion;
    // Two values kept for the tax program, written back as read.
    std::array<std::int16_t, 2> carried = {0, 100};
};

// Index 0 to 12 actual, 13 to 25 budget; index m and 13 + m belong to month
// slot m (1 to 12); index 0 and 13 hold totals over the selected months.
constexpr int kAmountCount = 26;
constexpr int kActualBase = 0;
constexpr int kBudgetBase = 13;
using MonthAmounts = std::array<MoneySum, kAmountCount>;

constexpr int kRecentCount = 10;

// An account's check-printing layout: sixteen one-byte values and four more.
struct CheckFormat {
    std::array<std::uint8_t, 20> bytes{};
    bool defined() const { return bytes[15] != 0; }  // lines per check
};

// The earliest unconfirmed date of an account without unconfirmed lines, as
// the file has always stored it: the field is a date only while the account
// has unconfirmed lines.
constexpr DayDate kNoUnconfirmedDay = 32767;

struct Account {
    MonthAmounts amounts{};
    std::int16_t reserved = 0;
    bool defined = false;
    bool changed = false;
    std::int32_t last_check_number = 0;
    std::int16_t unconfirmed_deposit_count = 0;
    MoneySum unconfirmed_deposit_sum = 0;
    std::int16_t unconfirmed_payment_count = 0;
    MoneySum unconfirmed_payment_sum = 0;
    MoneySum confirmed_balance = 0;
    DayDate latest_unconfirmed = 0;
    DayDate earliest_unconfirmed = 0;
    DayDate confirmed_date = 0;
    std::int16_t posted_count = 0;
    CheckFormat check_format;
    std::array<std::int16_t, kRecentCount> recent{};
    std::string check_text = std::string(6, ' ');
    std::string name = std::string(10, ' ');
    bool cash_flow = false;
    bool auto_confirm = false;
    std::int16_t order_map = 0;
    std::int16_t reverse_map = 0;
};

struct Category {
    MonthAmounts amounts{};
    std::int16_t posted_count = 0;
    std::int16_t order_map = 0;
    std::string tax_code = std::string(5, ' ');
    std::string name = std::string(10, ' ');
    std::string reserved_text = std::string(12, ' ');
    bool cash_flow = false;
    std::int16_t reverse_map = 0;
    bool defined = false;
    bool changed = false;
};

// The kind code of a transaction; a negative kind marks a deleted one.
enum XactKind : std::int16_t {
    Deposit = 1,
    IncomeSplitHeader = 2,
    IncomeSplitPart = 3,
    Payment = 4,
    ExpenseSplitHeader = 5,
    ExpenseSplitPart = 6,
    TransferOut = 7,
    TransferIn = 8,
    EmptyXact = 9,
    VoidXact = 10,
    SplitTransferOut = 12,
    SplitTransferIn = 13,
};

bool is_valid_kind(int kind);  // the codes above; 0, 11, above 13 and negatives are not
bool is_deposit_side(int kind);
bool is_payment_side(int kind);
bool is_split_part(int kind);
bool is_transfer(int kind);
bool is_split_header(int kind);
// Whether the line moves its account's balance by its own amount: every
// line but the parts whose header carries them. The receiving end of a
// split's transfer stands in another account, so it is no such part.
bool has_own_amount(int kind);

struct Xact {
    Money amount = 0;
    std::int16_t account = 0;
    std::int16_t category = 0;
    std::int16_t kind = 0;
    std::int16_t number = 0;   // the record's own record number
    std::int16_t comment = 0;  // record number of its comment, 0 for none
    DayDate date = 0;
    // Held in place, so that reading and copying transactions makes no heap text.
    FixedText<6> check_number;
    FixedText<20> payee;
    FixedText<6> confirmation;
};

// One month slot's index: entries 0 to count - 1 of both arrays are in use.
struct MonthIndex {
    int count = 0;
    std::vector<std::int16_t> records;
    std::vector<DayDate> dates;
};

constexpr int kStdSetCount = 17;

struct StdSet {
    std::string title = std::string(40, ' ');
    DayDate last_used = 0;
    std::int16_t recurrence = 0;
    std::int16_t line_count = 0;
    bool changed = false;
};

constexpr int kPayeeCount = 200;

struct FrequentPayee {
    FixedText<20> payee;
    FixedText<6> check_text;
    std::int16_t category = 0;
    std::int16_t account = 0;
    bool payment_side = false;
    std::int16_t use_count = 0;
    Money amount = 0;
};

struct FrequentPayeeList {
    std::int16_t count = 0;
    std::int16_t replace_position = 199;
    std::array<FrequentPayee, kPayeeCount> entries;
    std::array<bool, kPayeeCount> changed{};
    std::array<std::int16_t, kPayeeCount> display_order{};
};

}  // namespace velkor
