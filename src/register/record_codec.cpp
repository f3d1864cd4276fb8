/*
 * Turns register records into byte buffers and back, one field at a time at fixed offsets. A
 * decoder and its encoder have to name the same offsets and lengths, because changing one alone
 * would misread registers already written. Most encoders zero the buffer first, so the gaps
 * between fields are stored as zeros. Sums too wide for their 32-bit fields are clamped, and that
 * result is passed up so the caller can warn. Apart from the month index's count, the decoders
 * check no stored count or slot number; that is left to their callers. No file access happens
 * here.
 */
#include "register/record_codec.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "register/format_version.h"
#include "register/layout.h"
#include "register/stored_day.h"

namespace velkor {

namespace {

// Stores a sum in a 32-bit field; out of range it stores the nearest bound.
bool put_sum(Bytes bytes, int offset, MoneySum value) {
    // The bounds are held as MoneySum so that the comparison and the clamp run at full width;
    // narrowing the value first would wrap it. A sum of 3,000,000,000 is stored as 2,147,483,647
    // and answers false, while exactly 2,147,483,647 still answers true.
    constexpr MoneySum low = std::numeric_limits<Money>::min();
    constexpr MoneySum high = std::numeric_limits<Money>::max();
    put_int32(bytes, offset, static_cast<Money>(std::clamp(value, low, high)));
    return value >= low && value <= high;
}

// put_sum stands to the left of && so that it runs for every amount. With the operands swapped,
// the first amount that did not fit would leave all later ones unwritten, as zeros.
bool put_amounts(Bytes bytes, const MonthAmounts& amounts) {
    bool fits = true;
    for (int i = 0; i < kAmountCount; ++i)
        fits = put_sum(bytes, 4 * i, amounts[i]) && fits;
    return fits;
}

// Amounts lie one after the other from byte 0, four bytes apiece. Accounts and categories both
// keep their next field at 104, so kAmountCount cannot grow past 26 without overlapping it.
void get_amounts(ConstBytes bytes, MonthAmounts& amounts) {
    for (int i = 0; i < kAmountCount; ++i)
        amounts[i] = get_int32(bytes, 4 * i);
}

// A flag takes a 16-bit field. It is written as 1 or 0, but any non-zero value reads back as true.
void put_flag(Bytes bytes, int offset, bool flag) { put_int16(bytes, offset, flag ? 1 : 0); }
bool get_flag(ConstBytes bytes, int offset) { return get_int16(bytes, offset) != 0; }

}  // namespace

// The sign of the year tells whether the offset at 34 counts. A stored -1990 with 3 at 34 gives
// fiscal year 1990 and offset 3; a stored 1990 gives offset 0 whatever stands at 34.
RegisterHeader decode_header(ConstBytes bytes) {
    RegisterHeader header;
    header.record_count = get_int16(bytes, 0);
    std::int16_t stored_year = get_int16(bytes, 2);
    header.fiscal_year = static_cast<std::int16_t>(std::abs(stored_year));
    header.fiscal_offset = stored_year < 0 ? get_int16(bytes, 34) : 0;
    header.limits.expense_slots = get_int16(bytes, 18);
    header.limits.income_slots = get_int16(bytes, 20);
    header.limits.account_slots = get_int16(bytes, 22);
    header.limits.month_capacity = get_int16(bytes, 24);
    header.income_used = get_int16(bytes, 26);
    header.expense_used = get_int16(bytes, 28);
    header.accounts_used = get_int16(bytes, 30);
    header.format_version = get_int16(bytes, 32);
    header.carried = {get_int16(bytes, 52), get_int16(bytes, 54)};
    return header;
}

// Bytes 4 to 17 have no field here and stay zero. The limits are narrowed to 16 bits without a
// check, so they must already be in that range.
void encode_header(const RegisterHeader& header, Bytes bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    const RegisterLimits& limits = header.limits;
    put_int16(bytes, 0, header.record_count);
    // The sign follows the offset, matching decode_header: a zero offset keeps the year positive,
    // any other makes it negative.
    put_int16(bytes, 2,
              static_cast<std::int16_t>(header.fiscal_offset != 0 ? -header.fiscal_year
                                                                  : header.fiscal_year));
    put_int16(bytes, 18, static_cast<std::int16_t>(limits.expense_slots));
    put_int16(bytes, 20, static_cast<std::int16_t>(limits.income_slots));
    put_int16(bytes, 22, static_cast<std::int16_t>(limits.account_slots));
    put_int16(bytes, 24, static_cast<std::int16_t>(limits.month_capacity));
    put_int16(bytes, 26, header.income_used);
    put_int16(bytes, 28, header.expense_used);
    put_int16(bytes, 30, header.accounts_used);
    // The version comes from written_format_version, not straight from header.format_version, so
    // the number written can differ from the one decoded.
    put_int16(bytes, 32, written_format_version(header));
    put_int16(bytes, 34, header.fiscal_offset);
    // What the tax program needs to find the categories without the limits.
    put_int32(bytes, 36, income_offset(limits, 0));
    put_int32(bytes, 40, expense_offset(limits, limits.expense_slots + 1));
    put_int16(bytes, 44, kCategorySize);
    // These three numbers repeat the layout used in encode_category. If a field moves or changes
    // length there, they have to change with it, or the header will point its reader at the wrong
    // bytes.
    put_int16(bytes, 46, 118);  // offset of the name in a category
    put_int16(bytes, 48, 108);  // offset of the tax code in a category
    put_int16(bytes, 50, 10);   // length of a category name
    put_int16(bytes, 52, header.carried[0]);
    put_int16(bytes, 54, header.carried[1]);
}

// The changed flag is taken from the file as it stands, so whoever loads an account for editing
// has to clear it, as read_tables does.
Account decode_account(ConstBytes bytes) {
    Account account;
    get_amounts(bytes, account.amounts);
    account.reserved = get_int16(bytes, 104);
    account.defined = get_flag(bytes, 106);
    account.changed = get_flag(bytes, 108);
    account.last_check_number = get_int32(bytes, 110);
    account.unconfirmed_deposit_count = get_int16(bytes, 114);
    account.unconfirmed_deposit_sum = get_int32(bytes, 116);
    account.unconfirmed_payment_count = get_int16(bytes, 120);
    account.unconfirmed_payment_sum = get_int32(bytes, 122);
    account.confirmed_balance = get_int32(bytes, 126);
    account.latest_unconfirmed = get_day(bytes, 130);
    account.earliest_unconfirmed = get_day(bytes, 132);
    account.confirmed_date = get_day(bytes, 134);
    account.posted_count = get_int16(bytes, 136);
    // The check format is copied as raw bytes. The recent list starts at 158, so the format may be
    // at most 20 bytes long.
    std::copy_n(bytes.begin() + 138, account.check_format.bytes.size(),
                account.check_format.bytes.begin());
    // Ten 16-bit record numbers fill 158 to 177, and check_text follows at 178. A larger
    // kRecentCount would run into it.
    for (int i = 0; i < kRecentCount; ++i)
        account.recent[i] = get_int16(bytes, 158 + 2 * i);
    account.check_text = get_text(bytes, 178, 6);
    account.name = get_text(bytes, 185, 10);
    account.cash_flow = get_flag(bytes, 196);
    account.auto_confirm = get_flag(bytes, 198);
    account.order_map = get_int16(bytes, 200);
    account.reverse_map = get_int16(bytes, 202);
    return account;
}

// Every sum is stored even after one has failed to fit, since the put calls come first in each &&.
// Dates give no such answer, so write_accounts calls prepare_for_days before coming here.
bool encode_account(const Account& account, Bytes bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    bool fits = put_amounts(bytes, account.amounts);
    put_int16(bytes, 104, account.reserved);
    put_flag(bytes, 106, account.defined);
    put_int16(bytes, 108, 0);  // the changed flag lives in memory only
    put_int32(bytes, 110, account.last_check_number);
    put_int16(bytes, 114, account.unconfirmed_deposit_count);
    fits = put_sum(bytes, 116, account.unconfirmed_deposit_sum) && fits;
    put_int16(bytes, 120, account.unconfirmed_payment_count);
    fits = put_sum(bytes, 122, account.unconfirmed_payment_sum) && fits;
    fits = put_sum(bytes, 126, account.confirmed_balance) && fits;
    put_day(bytes, 130, account.latest_unconfirmed);
    put_day(bytes, 132, account.earliest_unconfirmed);
    put_day(bytes, 134, account.confirmed_date);
    put_int16(bytes, 136, account.posted_count);
    std::copy(account.check_format.bytes.begin(), account.check_format.bytes.end(),
              bytes.begin() + 138);
    for (int i = 0; i < kRecentCount; ++i)
        put_int16(bytes, 158 + 2 * i, account.recent[i]);
    put_text(bytes, 178, 6, account.check_text);
    put_text(bytes, 185, 10, account.name);
    put_flag(bytes, 196, account.cash_flow);
    put_flag(bytes, 198, account.auto_confirm);
    put_int16(bytes, 200, account.order_map);
    put_int16(bytes, 202, account.reverse_map);
    return fits;
}

// The four bytes at 114 are skipped: they hold the annual sum, which encode_category works out
// afresh from the months on every write.
Category decode_category(ConstBytes bytes) {
    Category category;
    get_amounts(bytes, category.amounts);
    category.posted_count = get_int16(bytes, 104);
    category.order_map = get_int16(bytes, 106);
    category.tax_code = get_text(bytes, 108, 5);
    category.name = get_text(bytes, 118, 10);
    category.reserved_text = get_text(bytes, 129, 12);
    category.cash_flow = get_flag(bytes, 142);
    category.reverse_map = get_int16(bytes, 144);
    category.defined = get_flag(bytes, 146);
    category.changed = get_flag(bytes, 148);
    return category;
}

bool encode_category(const Category& category, Bytes bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    bool fits = put_amounts(bytes, category.amounts);
    put_int16(bytes, 104, category.posted_count);
    put_int16(bytes, 106, category.order_map);
    put_text(bytes, 108, 5, category.tax_code);
    // Adding up in MoneySum keeps the total from overflowing before put_sum sees it. Twelve months
    // of 200,000,000 each fit their own fields, but their total of 2,400,000,000 does not, so the
    // record answers false because of the annual field alone.
    MoneySum annual = 0;
    for (int m = 1; m <= 12; ++m)
        annual += category.amounts[kActualBase + m];
    fits = put_sum(bytes, 114, annual) && fits;
    put_text(bytes, 118, 10, category.name);
    put_text(bytes, 129, 12, category.reserved_text);
    put_flag(bytes, 142, category.cash_flow);
    put_int16(bytes, 144, category.reverse_map);
    put_flag(bytes, 146, category.defined);
    // The account encoder stores 0 in its own flag instead. A category read back therefore arrives
    // marked as changed until read_tables clears it.
    put_int16(bytes, 148, 1);  // a written record is stored as changed
    return fits;
}

Xact decode_xact(ConstBytes bytes) {
    Xact xact;
    decode_xact_into(bytes, xact);
    return xact;
}

// The text calls pass no lengths, so the members themselves must agree with the 6, 20 and 6
// characters that encode_xact writes.
void decode_xact_into(ConstBytes bytes, Xact& xact) {
    xact.amount = get_int32(bytes, 0);
    xact.account = get_int16(bytes, 4);
    xact.category = get_int16(bytes, 6);
    xact.kind = get_int16(bytes, 8);
    xact.number = get_int16(bytes, 10);
    xact.comment = get_int16(bytes, 12);
    xact.date = get_day(bytes, 14);
    get_text_into(bytes, 16, xact.check_number);
    get_text_into(bytes, 23, xact.payee);
    get_text_into(bytes, 44, xact.confirmation);
}

// The fields end at byte 49. When the buffer is a whole record, the zero fill also covers the
// rest, so nothing of a comment or transaction stored there before survives.
void encode_xact(const Xact& xact, Bytes bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    put_int32(bytes, 0, xact.amount);
    put_int16(bytes, 4, xact.account);
    put_int16(bytes, 6, xact.category);
    put_int16(bytes, 8, xact.kind);
    put_int16(bytes, 10, xact.number);
    put_int16(bytes, 12, xact.comment);
    put_day(bytes, 14, xact.date);
    put_text(bytes, 16, 6, xact.check_number);
    put_text(bytes, 23, 20, xact.payee);
    put_text(bytes, 44, 6, xact.confirmation);
}

std::string decode_comment(ConstBytes bytes) { return get_text(bytes, 0, kRecordSize); }

// A comment takes up the whole record, with no numeric fields and no spare byte after the text.
// The other text fields in these layouts have at least one byte between them and the next field.
void encode_comment(std::string_view text, Bytes bytes) { put_chars(bytes, 0, kRecordSize, text); }

StdSet decode_std_set(ConstBytes bytes) {
    StdSet set;
    set.title = get_text(bytes, 0, 40);
    set.last_used = get_day(bytes, 42);
    set.recurrence = get_int16(bytes, 44);
    set.line_count = get_int16(bytes, 46);
    set.changed = get_flag(bytes, 48);
    return set;
}

// Unlike accounts and categories, a set's changed flag is stored with its real value and comes
// back as it was saved.
void encode_std_set(const StdSet& set, Bytes bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    put_text(bytes, 0, 40, set.title);
    put_day(bytes, 42, set.last_used);
    put_int16(bytes, 44, set.recurrence);
    put_int16(bytes, 46, set.line_count);
    put_flag(bytes, 48, set.changed);
}

// The category number means nothing without payment_side, which tells whether it is an expense or
// an income slot. Neither number is checked here; read_payees does that against the ledger's
// tables.
FrequentPayee decode_payee(ConstBytes bytes) {
    FrequentPayee payee;
    get_text_into(bytes, 0, payee.payee);
    get_text_into(bytes, 21, payee.check_text);
    payee.category = get_int16(bytes, 28);
    payee.account = get_int16(bytes, 30);
    payee.payment_side = get_flag(bytes, 32);
    payee.use_count = get_int16(bytes, 34);
    payee.amount = get_int32(bytes, 36);
    return payee;
}

void encode_payee(const FrequentPayee& payee, Bytes bytes) {
    std::fill(bytes.begin(), bytes.end(), 0);
    put_text(bytes, 0, 20, payee.payee);
    put_text(bytes, 21, 6, payee.check_text);
    put_int16(bytes, 28, payee.category);
    put_int16(bytes, 30, payee.account);
    put_flag(bytes, 32, payee.payment_side);
    put_int16(bytes, 34, payee.use_count);
    put_int32(bytes, 36, payee.amount);
}

void encode_blank_sibling_entry(Bytes bytes) {
    // Numbers at 0 to 21 (among them an 8-byte double at 8) are all zero.
    std::fill(bytes.begin(), bytes.end(), 0);
    put_text(bytes, 22, 10, "");
}

// The count is clamped because later loops may trust it as an array bound: with a capacity of 50,
// a stored 60 becomes 50 and a stored -1 becomes 0. The numbers piece needs 2 + 2 * capacity
// bytes, the dates piece 2 * capacity.
void decode_month_index(ConstBytes numbers, ConstBytes dates, int capacity, MonthIndex& index) {
    index.count = std::clamp<int>(get_int16(numbers, 0), 0, capacity);
    for (int i = 0; i < capacity; ++i) {
        index.records[i] = get_int16(numbers, 2 + 2 * i);
        index.dates[i] = get_day(dates, 2 * i);
    }
}

// No zero fill is needed, as the count and all entries up to the capacity are overwritten. Entry i
// has its number at 2 + 2 * i but its date at 2 * i, because only the numbers piece begins with
// the count.
void encode_month_index(const MonthIndex& index, int capacity, Bytes numbers, Bytes dates) {
    int count = std::clamp(index.count, 0, capacity);
    put_int16(numbers, 0, static_cast<std::int16_t>(count));
    for (int i = 0; i < capacity; ++i) {
        put_int16(numbers, 2 + 2 * i, index.records[i]);
        put_day(dates, 2 * i, index.dates[i]);
    }
}

}  // namespace velkor
