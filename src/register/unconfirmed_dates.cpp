/*
 * Keeps the unconfirmed date range of accounts right where posting alone cannot.
 * note_unconfirmed_dates decides, line by line, whether an account needs a fresh look and puts it
 * in the ledger's unsettled_dates. settle_unconfirmed_dates empties that list, replays the filed
 * transactions on cleared copies of those accounts and takes over the dates alone, so the ledger's
 * balances and counts stay as posted.
 */
#include "register/unconfirmed_dates.h"

#include <algorithm>
#include <vector>

#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "register/table_checks.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

// With a range of day 10 to day 20, removing a line of day 15 leaves both ends standing, but
// removing one of day 10 or 20 may move an end, and the next date is not known without a replay.
bool at_an_end(const XactLine& line, const Account& account) {
    return line.date <= account.earliest_unconfirmed || line.date >= account.latest_unconfirmed;
}

// The dates of the accounts in `accounts`, replayed from the month indexes
// in fiscal order as validation posts them, on copies of the accounts.
std::vector<Account> replayed(const std::vector<std::int16_t>& accounts) {
    const Ledger& led = ledger();
    std::vector<Account> copies;
    for (std::int16_t account : accounts) {
        // Copies stand in the order of `accounts`, so copies[n] belongs to accounts[n]; the caller
        // relies on this.
        copies.push_back(led.accounts[static_cast<std::size_t>(account)]);
        clear_account(copies.back());
    }
    MonthIndex index;
    for (int position = 0; position < kSlotCount; ++position) {
        const int slot = fiscal_to_slot(position);
        if (read_month_index(slot, index) < 0) continue;
        for (int k = 0; k < index.count; ++k) {
            XactLine line;
            if (!read_xact(index.records[static_cast<std::size_t>(k)], line)) continue;
            if (line.kind < 1 || line.kind == VoidXact) continue;
            const auto found = std::find(accounts.begin(), accounts.end(), line.account);
            if (found == accounts.end()) continue;
            Account& copy = copies[static_cast<std::size_t>(found - accounts.begin())];
            // Each line of the cash account overwrites both ends, confirmed or not, so the reading
            // order decides the result.
            if (line.account == cash_account())
                copy.earliest_unconfirmed = copy.latest_unconfirmed = line.date;
            if (slot != kSlotStandard) post_unconfirmed_to(+1, line, copy);
        }
    }
    return copies;
}

}  // namespace

void note_unconfirmed_dates(int sign, const XactLine& line, int slot) {
    Ledger& led = ledger();
    const Account& account = led.accounts[static_cast<std::size_t>(line.account)];
    const bool standard = slot == kSlotStandard;
    const bool unconfirmed = line.confirmation.blank();
    // Must see the dates before the line is posted, since at_an_end compares with the range as it
    // stood. Standard lines count for the cash account only.
    const bool unsettles = line.account == cash_account() ||
                           (!standard && (account.auto_confirm ||
                                          (sign < 0 && unconfirmed && at_an_end(line, account))));
    std::vector<std::int16_t>& unsettled = led.unsettled_dates;
    if (unsettles && std::find(unsettled.begin(), unsettled.end(), line.account) == unsettled.end())
        unsettled.push_back(line.account);
}

void settle_unconfirmed_dates() {
    Ledger& led = ledger();
    std::vector<std::int16_t> accounts;
    for (std::int16_t account : led.unsettled_dates) {
        // Drops account 0 and numbers past the table, which would index outside it or hit the
        // TOTAL record.
        if (account >= 1 && account < static_cast<int>(led.accounts.size()))
            accounts.push_back(account);
    }
    led.unsettled_dates.clear();
    if (accounts.empty()) return;
    const std::vector<Account> copies = replayed(accounts);
    const DayDate today = date_today();
    for (std::size_t n = 0; n < accounts.size(); ++n) {
        Account& account = led.accounts[static_cast<std::size_t>(accounts[n])];
        const Account& copy = copies[n];
        const bool none =
            copy.unconfirmed_deposit_count == 0 && copy.unconfirmed_payment_count == 0;
        // Without an unconfirmed deposit or payment there is no range, so both ends become today.
        account.earliest_unconfirmed = none ? today : copy.earliest_unconfirmed;
        account.latest_unconfirmed = none ? today : copy.latest_unconfirmed;
        account.confirmed_date = copy.confirmed_date;
        account.changed = true;
    }
}

}  // namespace velkor
