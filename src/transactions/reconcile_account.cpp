/*
 * Gathers an account's unconfirmed transactions for a statement and settles the account
 * afterwards. start_statement sets the account and dates, collect_work_list fills the work list
 * from the month indexes, and add_to_work_list extends it later. finish_reconciliation ends the
 * run by rebuilding the unconfirmed figures and saving. Records are read from the register
 * throughout, so changes still held in a line table must be written back first to be seen. One
 * test, belongs_unconfirmed, decides both what is worked on and what is counted.
 */
#include "transactions/reconcile_account.h"

#include <algorithm>

#include "context/messages.h"
#include "register/check_numbers.h"
#include "register/ledger.h"
#include "register/line_sort.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

bool is_unconfirmed(const Xact& xact) { return trim(xact.confirmation).empty(); }

bool belongs_unconfirmed(const Xact& xact, int account) {
    return xact.kind > 0 && xact.account == account && is_unconfirmed(xact);
}

// Calls `visit` with each transaction filed in slots 0 to 13, the months in
// fiscal order, telling `searched` of each month first; stops when `visit`
// answers false.
template <typename Visit>
void each_filed_xact(Visit visit, const MonthSearched& searched) {
    MonthIndex index;
    for (int position = kSlotPrevious; position <= kSlotFuture; ++position) {
        const int slot = fiscal_to_slot(position);
        if (searched) searched(kMonthLongNames[slot]);
        // A month index or record that cannot be read is passed over, and the search goes on with
        // the next.
        if (read_month_index(slot, index) < 0) continue;
        for (int k = 0; k < index.count; ++k) {
            Xact xact;
            const int record = index.records[static_cast<std::size_t>(k)];
            if (!read_xact(record, xact)) continue;
            if (!visit(record, xact)) return;
        }
    }
}

}  // namespace

void start_statement(ReconcileState& state, int account) {
    state.account = account;
    const Account& chosen = ledger().accounts[static_cast<std::size_t>(account)];
    state.beginning_balance = static_cast<Money>(chosen.confirmed_balance);
    state.beginning_date = default_beginning_date(chosen.confirmed_date);
    state.ending_date = default_ending_date(chosen.confirmed_date);
    // Derived from the ending date, so it must come after it. For an account with no earlier
    // statement both dates are 0 and this gives "Confrm".
    state.confirmation = confirmation_for(state.ending_date);
}

bool collect_work_list(ReconcileState& state, const MonthSearched& searched) {
    state.work_list.clear();
    busy_start("Setting up transaction search.");
    each_filed_xact(
        [&state](int record, const Xact& xact) {
            if (!belongs_unconfirmed(xact, state.account)) return true;
            // Tested only when another transaction qualifies, so a list of exactly kWorkListLimit
            // gives no error. Answering false ends the whole search, not just the month.
            if (static_cast<int>(state.work_list.size()) >= kWorkListLimit) {
                report_error("Too many xacts - only the first " + std::to_string(kWorkListLimit) +
                             " will be used.");
                return false;
            }
            state.work_list.push_back(static_cast<std::int16_t>(record));
            return true;
        },
        searched);
    if (searched) searched("");
    busy_done();
    // Without a sort, and for the date key, the list keeps the order of the search: by month, then
    // by place in the month's index.
    if (state.sort_key != SortNone && state.sort_key != SortByDate)
        sort_lines(state.work_list, state.sort_key);
    if (state.work_list.empty()) {
        report_warning("There are no unconfirmed transactions for this account.");
        return false;
    }
    return true;
}

void add_to_work_list(ReconcileState& state, const std::vector<std::int16_t>& records) {
    std::vector<std::int16_t>& list = state.work_list;
    for (std::int16_t record : records) {
        Xact xact;
        // Entries below 1, such as lines marked for deletion or not yet filed, have no record to
        // read here. Additions go to the end of the list, without a new sort.
        if (record < 1 || !read_xact(record, xact) || !belongs_unconfirmed(xact, state.account))
            continue;
        if (std::find(list.begin(), list.end(), record) != list.end()) continue;
        if (static_cast<int>(list.size()) >= kWorkListLimit) {
            report_warning("Too many unconfirmed transactions. Finish these then do another pass.");
            return;
        }
        list.push_back(record);
    }
}

void rebuild_unconfirmed(int account, DayDate none_date) {
    Account& a = ledger().accounts[static_cast<std::size_t>(account)];
    // The figures must be cleared first, because post_unconfirmed adds each transaction to what
    // the account already holds.
    a.unconfirmed_deposit_count = 0;
    a.unconfirmed_deposit_sum = 0;
    a.unconfirmed_payment_count = 0;
    a.unconfirmed_payment_sum = 0;
    a.earliest_unconfirmed = none_date;
    a.latest_unconfirmed = none_date;
    each_filed_xact(
        [account](int, const Xact& xact) {
            if (!belongs_unconfirmed(xact, account)) return true;
            XactLine line;
            // Only the Xact part is copied; the other fields of the line keep their defaults.
            static_cast<Xact&>(line) = xact;
            post_unconfirmed(+1, line);
            return true;
        },
        {});
    a.changed = true;
}

void finish_reconciliation(ReconcileState& state, ReconcileEnd end) {
    Account& account = ledger().accounts[static_cast<std::size_t>(state.account)];
    // Set before the rebuild below, which uses the confirmed date when nothing is left
    // unconfirmed.
    if (end == ReconcileEnd::Accepted) {
        account.confirmed_balance = state.ending_balance;
        account.confirmed_date = state.ending_date;
    }
    busy_start("Updating account information");
    if (end == ReconcileEnd::Reverted) {
        for (std::int16_t record : state.work_list) {
            Xact xact;
            if (record < 1 || !read_xact(record, xact)) continue;
            // Lines deleted, moved to another account or never confirmed need no change. The
            // blanked records must be written before the rebuild, which reads them again and
            // counts them as unconfirmed.
            if (xact.kind <= 0 || xact.account != state.account || is_unconfirmed(xact)) continue;
            xact.confirmation = spaces(6);
            write_xact(record, xact);
        }
    }
    rebuild_unconfirmed(state.account, account.confirmed_date);
    restore_check_numbers();
    save_changes();
    busy_done();
}

}  // namespace velkor
