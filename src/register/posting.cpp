/*
 * Adds a transaction's effect to the ledger's running figures, or takes it out again: sign is 1 to
 * post and -1 to reverse. post_line repairs the line and finds its slot, then post_checked_line
 * updates posted counts, check numbering, the unconfirmed state and, for slots 1 to 12, the month
 * amounts. The two post_unconfirmed functions touch the unconfirmed state alone. All of it changes
 * the ledger in memory, with changed flags set on records along the way.
 */
#include "register/posting.h"

#include "register/check_numbers.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/unconfirmed_dates.h"
#include "values/month_slots.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

bool is_confirmed(const XactLine& line) { return !line.confirmation.blank(); }

bool is_header_or_transfer(int kind) {
    return kind == IncomeSplitHeader || kind == TransferIn || kind == SplitTransferIn ||
           kind == ExpenseSplitHeader || kind == TransferOut || kind == SplitTransferOut;
}

bool is_itemised_part(int kind) { return kind == IncomeSplitPart || kind == ExpenseSplitPart; }

void add_to_category(Category& category, int slot, MoneySum amount) {
    category.amounts[kActualBase + slot] += amount;
}

// Sets the changed flag itself, because it is also used for entries other than the line's own
// category, such as the net cash entry.
void add_to_expense(int index, int slot, MoneySum amount) {
    Category& category = ledger().expenses[index];
    add_to_category(category, slot, amount);
    category.changed = true;
}

// A payment-side line with a numeric check number above the account's last
// one moves the account's automatic numbering on.
void advance_check_number(const XactLine& line, Account& account) {
    if (!is_payment_side(line.kind) || is_split_part(line.kind)) return;
    if (!is_check_number_value(line.check_number)) return;
    const long value = whole_number_parse(line.check_number);
    // Numbering only moves forward: with 105 as the last number, check 110 is taken over and 103
    // is ignored.
    if (value <= account.last_check_number) return;
    account.last_check_number = static_cast<std::int32_t>(value);
    account.check_text = line.check_number;
}

void post_unconfirmed_state(int sign, const XactLine& line, Account& account) {
    const DayDate date = line.date;
    // Confirmed lines never touch the unconfirmed counts and sums; only an account with
    // auto_confirm takes over their date.
    if (is_confirmed(line)) {
        if (account.auto_confirm) {
            account.latest_unconfirmed = date;
            account.earliest_unconfirmed = date;
            account.confirmed_date = date;
        }
        return;
    }
    if (sign > 0) {
        // With nothing unconfirmed the old date range is meaningless, so it restarts at this line.
        // The counts are tested before this line is added to them.
        if (account.unconfirmed_deposit_count == 0 && account.unconfirmed_payment_count == 0) {
            account.earliest_unconfirmed = date;
            account.latest_unconfirmed = date;
        }
        if (date < account.earliest_unconfirmed) account.earliest_unconfirmed = date;
        // A line of the same date also counts as latest, so the check text follows the line posted
        // last.
        if (date >= account.latest_unconfirmed) {
            account.latest_unconfirmed = date;
            account.check_text = line.check_number;
        }
    } else {
        // Reversing does not narrow the date range; it only blanks the check text.
        account.check_text = spaces(6);
    }
    // Split parts may widen the date range above but are not counted or summed.
    if (is_itemised_part(line.kind)) return;
    const MoneySum amount = static_cast<MoneySum>(sign) * line.amount;
    if (is_deposit_side(line.kind)) {
        account.unconfirmed_deposit_count += sign;
        account.unconfirmed_deposit_sum += amount;
    } else if (is_payment_side(line.kind)) {
        account.unconfirmed_payment_count += sign;
        account.unconfirmed_payment_sum += amount;
    }
}

// Month amounts of slots 1 to 12. `category` is the line's category, or 0
// (the TOTAL entry) for split headers and transfers; `cash` is the CASH
// account.
void post_month_amounts(int sign, const XactLine& line, int category, int slot, int cash) {
    Ledger& led = ledger();
    Account& account = led.accounts[line.account];
    const MoneySum amount = static_cast<MoneySum>(sign) * line.amount;
    const int kind = line.kind;
    const int cash_category = reserved_category(ReservedCategory::Cash);
    const int cash_net = reserved_category(ReservedCategory::CashNet);

    if (is_deposit_side(kind)) {
        // Transfers always move the account's amount, split headers never do, and other lines do
        // so only when their category has cash_flow set. The category's own amount is updated in
        // every case: a payment of 50 adds 50 to its expense category, and reversing it takes 50
        // off.
        if (kind == TransferIn || kind == SplitTransferIn) {
            account.amounts[kActualBase + slot] += amount;
        } else if (kind != IncomeSplitHeader && led.incomes[category].cash_flow) {
            account.amounts[kActualBase + slot] += amount;
        }
        add_to_category(led.incomes[category], slot, amount);
    } else if (is_payment_side(kind)) {
        if (kind == TransferOut || kind == SplitTransferOut) {
            account.amounts[kActualBase + slot] -= amount;
        } else if (kind != ExpenseSplitHeader && led.expenses[category].cash_flow) {
            account.amounts[kActualBase + slot] -= amount;
        }
        add_to_expense(category, slot, amount);
        // Headers and transfers arrive with category 0, so without the first test they would match
        // a cash_category of 0.
        if (cash_category != 0 && category == cash_category) {
            add_to_expense(cash_net, slot, amount);
            account.amounts[kActualBase + slot] -= amount;
        }
    }

    // Money moved into or out of CASH. Split parts are left out: their
    // header carries the whole amount, transfer parts included.
    if (line.account != cash) return;
    if (is_itemised_part(kind) || kind == SplitTransferOut) return;
    if (is_deposit_side(kind)) {
        // Depositing 100 into CASH raises both the cash and the net entry by 100; a payment of 30
        // from CASH then brings the net down to 70.
        add_to_expense(cash_category, slot, amount);
        add_to_expense(cash_net, slot, amount);
    } else if (is_payment_side(kind)) {
        add_to_expense(cash_net, slot, -amount);
    }
}

}  // namespace

// The caller's line may come back repaired, and it is the repaired line that is posted. Kinds of
// zero or below are left unposted and unvalidated.
void post_line(int sign, XactLine& line) {
    if (line.kind <= 0) return;
    validate_line(line);
    post_checked_line(sign, line, date_month_slot(line.date));
}

// For lines already validated, with their slot known. The category is used as an index without a
// range check here, so it must lie inside the table of the line's side.
void post_checked_line(int sign, const XactLine& line, int slot) {
    if (line.kind <= 0) return;
    Ledger& led = ledger();
    // Validation leaves the account of an empty or void line unchecked.
    if (line.account < 0 || line.account >= static_cast<int>(led.accounts.size())) return;
    Account& account = led.accounts[line.account];
    const int kind = line.kind;

    const int cash = cash_account();
    // Runs before the account's counts and dates move, so it sees them as they were without this
    // line.
    note_unconfirmed_dates(sign, line, slot);
    account.posted_count += sign;
    account.changed = true;
    if (line.account == cash) {
        // The date range of CASH shrinks to this line's date, whether posting or reversing, before
        // the unconfirmed state is worked out.
        account.earliest_unconfirmed = line.date;
        account.latest_unconfirmed = line.date;
    }

    // Split headers and transfers have no category of their own.
    const int category = is_header_or_transfer(kind) ? 0 : line.category;
    if (!is_header_or_transfer(kind)) {
        if (is_deposit_side(kind)) {
            led.incomes[category].posted_count += sign;
            led.incomes[category].changed = true;
        } else if (is_payment_side(kind)) {
            led.expenses[category].posted_count += sign;
            led.expenses[category].changed = true;
        }
    }

    // Reversing a line does not give its check number back.
    if (sign > 0) advance_check_number(line, account);
    // Standard lines affect posted counts and check numbering but no unconfirmed figures or
    // amounts.
    if (slot == kSlotStandard) return;
    post_unconfirmed_state(sign, line, account);
    // Slots outside 1 to 12 have had their unconfirmed state posted, but carry no month amounts.
    if (slot >= 1 && slot <= 12) post_month_amounts(sign, line, category, slot, cash);
}

// Unlike post_checked_line this refuses account 0, and it leaves posted counts, month amounts and
// the changed flag alone.
void post_unconfirmed(int sign, const XactLine& line) {
    Ledger& led = ledger();
    if (line.kind <= 0 || line.account < 1 || line.account >= static_cast<int>(led.accounts.size()))
        return;
    if (date_month_slot(line.date) == kSlotStandard) return;
    post_unconfirmed_state(sign, line, led.accounts[line.account]);
}

// Works on the account the caller passes, not the one the line names, and checks neither kind nor
// slot; the caller must have ruled out standard lines.
void post_unconfirmed_to(int sign, const XactLine& line, Account& account) {
    post_unconfirmed_state(sign, line, account);
}

}  // namespace velkor
