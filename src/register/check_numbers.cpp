/*
 * Keeps each account's automatic check numbering in step with entered lines and lets a caller roll
 * it back. Saving copies number and text into one set of slots in the ledger, so a second save
 * replaces the first. Restoring therefore gives back the latest save, undoing what was taken from
 * lines since.
 */
#include "register/check_numbers.h"

#include <algorithm>

#include "register/ledger.h"
#include "values/number_parse.h"

namespace velkor {

namespace {

// Account slots 1 to the number of accounts in use, within the table.
int last_account_in_use() {
    const Ledger& led = ledger();
    // Slot 0 is not an account: 5 accounts in use with a table of 4 entries give 3, and an empty
    // table gives -1, so the loops do not run.
    return std::min<int>(led.header.accounts_used, static_cast<int>(led.accounts.size()) - 1);
}

}  // namespace

bool is_check_number_value(std::string_view text) {
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    return is_numeric_text(text) && std::any_of(text.begin(), text.end(), digit);
}

void save_check_numbers() {
    Ledger& led = ledger();
    for (int k = 1; k <= last_account_in_use(); ++k) {
        led.saved_check_numbers[k] = led.accounts[k].last_check_number;
        led.saved_check_texts[k] = led.accounts[k].check_text;
    }
}

void restore_check_numbers() {
    Ledger& led = ledger();
    for (int k = 1; k <= last_account_in_use(); ++k) {
        led.accounts[k].last_check_number = led.saved_check_numbers[k];
        led.accounts[k].check_text = led.saved_check_texts[k];
    }
}

void take_check_numbers(std::span<const XactLine> lines, int first, int last) {
    std::vector<Account>& accounts = ledger().accounts;
    first = std::max(first, 0);
    last = std::min(last, static_cast<int>(lines.size()) - 1);
    for (int i = first; i <= last; ++i) {
        const XactLine& line = lines[i];
        if (line.date <= 0 || line.kind <= 0) continue;
        if (line.account < 1 || line.account >= static_cast<int>(accounts.size())) continue;
        Account& account = accounts[line.account];
        if (is_payment_side(line.kind) && !is_split_part(line.kind) &&
            is_check_number_value(line.check_number)) {
            account.last_check_number =
                static_cast<std::int32_t>(whole_number_parse(line.check_number));
        }
        // The text follows deposits and split parts too, while the number moves only for payments.
        // Later lines overwrite earlier ones, so payments 101 then 99 leave 99.
        account.check_text = line.check_number;
    }
}

}  // namespace velkor
