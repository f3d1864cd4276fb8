/*
 * Runs a search over the month indexes and leaves its outcome in the criteria record itself:
 * record numbers, totals and, where possible, the balance a listing can start from. The balance
 * method is chosen first, since it decides whether collected record numbers carry a sign marking
 * confirmed entries; the totals gathered on the way are then needed to work the starting balance
 * back. An entry passes the date range, the selection tests and the result limit before it is
 * counted. Sorting is a separate step on the collected numbers, and the Date sort relies on the
 * order in which they were gathered.
 */
#include "queries/transaction_search.h"

#include <algorithm>
#include <string>

#include "context/messages.h"
#include "queries/check_payments.h"
#include "register/ledger.h"
#include "register/line_sort.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register/summary_layout.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

enum class BalanceMethod { None, ConfirmedBefore = 1, CurrentBefore = 2, StatementInRange = 3 };

// The one account searched, when it is not CASH; 0 otherwise.
int single_account(const SearchCriteria& criteria) {
    if (criteria.accounts.count != 1) return 0;
    const int account = criteria.accounts.items.front();
    return account == cash_account() ? 0 : account;
}

BalanceMethod balance_method(const SearchCriteria& criteria) {
    const int account = single_account(criteria);
    // A running balance needs the movements of one account in full, so a choice of categories, a
    // payee or a confirmation text rules it out, as do checks, subtotals and output that is not
    // printed.
    if (!criteria.printed_output || criteria.print_checks || account == 0 ||
        !criteria.incomes.all() || !criteria.expenses.all() ||
        criteria.subtotals != kSubtotalsNone || criteria.payee_filter ||
        criteria.confirmation_filter)
        return BalanceMethod::None;
    const Account& a = ledger().accounts[static_cast<std::size_t>(account)];
    const DayDate first = criteria.first_date;
    const DayDate last = criteria.last_date;
    // Without unconfirmed lines the earliest unconfirmed date is no date
    // (a file may hold kNoUnconfirmedDay there).
    const bool none_unconfirmed_before = !has_unconfirmed(a) || a.earliest_unconfirmed >= first;
    // With a range of days 100 to 130, a confirmed date of 115 and the earliest unconfirmed entry
    // on 110, this case is taken. Were the earliest on 90, the range would miss an unconfirmed
    // entry: a latest one on 125 then still gives CurrentBefore, while one on 140 gives None.
    if (first <= a.confirmed_date && a.confirmed_date <= last && none_unconfirmed_before)
        return BalanceMethod::StatementInRange;
    if (last >= a.latest_unconfirmed) return BalanceMethod::CurrentBefore;
    if (none_unconfirmed_before) return BalanceMethod::ConfirmedBefore;
    return BalanceMethod::None;
}

// Undoes the listed movements from a known balance, so the totals must already be complete and
// `method` must not be None.
MoneySum starting_balance(const SearchCriteria& criteria, BalanceMethod method) {
    const int account = single_account(criteria);
    const auto& t = criteria.totals;
    const MoneySum moved_out = t[kTotalExpense] + t[kTotalTransfersOut];
    const MoneySum moved_in = t[kTotalIncome] + t[kTotalTransfersIn];
    // With a current balance of 500, 120 moved out and 200 moved in, the listing starts at 500 +
    // 120 - 200 = 420.
    if (method == BalanceMethod::CurrentBefore)
        return account_balance(account) + moved_out - moved_in;
    // The confirmed balance does not contain unconfirmed entries, so their totals cancel them out
    // of the movements undone. From 300, with a confirmed payment of 50 and an unconfirmed deposit
    // of 20: 300 + 20 - 0 + 50 - 20 = 350, and the listing runs 350, 300, 320.
    return ledger().accounts[static_cast<std::size_t>(account)].confirmed_balance +
           t[kTotalUnconfirmedIn] - t[kTotalUnconfirmedOut] + moved_out - moved_in;
}

bool passes_category(const SearchCriteria& criteria, const Xact& xact) {
    const SearchList* list = nullptr;
    if (is_deposit_side(xact.kind))
        list = &criteria.incomes;
    else if (is_payment_side(xact.kind))
        list = &criteria.expenses;
    // An entry on neither side belongs to no list, so it passes only while neither category list
    // is narrowed.
    if (list == nullptr) return criteria.incomes.all() && criteria.expenses.all();
    if (list->all()) return true;
    // A transfer is judged by the list's transfer flag alone; its category field is not looked up.
    if (is_transfer(xact.kind)) return list->transfers;
    return list->holds(xact.category);
}

bool contains_ignoring_case(std::string_view text, std::string_view phrase) {
    return to_upper(text).find(to_upper(phrase)) != std::string::npos;
}

// A search with the given criteria has nothing to test but dates.
bool no_filter(const SearchCriteria& criteria) {
    return criteria.accounts.all() && criteria.incomes.all() && criteria.expenses.all() &&
           !criteria.payee_filter && !criteria.unconfirmed_only && !criteria.confirmation_filter &&
           !criteria.print_checks;
}

// Confirmed entries first, each group in its order, signs made positive.
void confirmed_first(std::vector<std::int16_t>& results) {
    // The partition must be stable to keep each group in date order, and must come before the
    // signs are dropped: 4, -7, 9, -2 becomes -7, -2, 4, 9 and then 7, 2, 4, 9.
    std::stable_partition(results.begin(), results.end(),
                          [](std::int16_t entry) { return entry < 0; });
    for (std::int16_t& entry : results)
        entry = static_cast<std::int16_t>(entry < 0 ? -entry : entry);
}

}  // namespace

bool unconfirmed(const Xact& xact) { return trim(xact.confirmation).empty(); }

bool search_selects(const SearchCriteria& criteria, const Xact& xact) {
    if (xact.kind < 1) return false;
    // A shortcut for a search by dates alone. Once any filter is set, the account list is asked
    // through holds() even when it stands at All.
    if (!no_filter(criteria)) {
        if (!criteria.accounts.holds(xact.account)) return false;
        if (!passes_category(criteria, xact)) return false;
        if (criteria.payee_filter &&
            !contains_ignoring_case(xact.payee, trim(criteria.payee_phrase)))
            return false;
    }
    // Only a payment of more than nothing makes a check.
    if (criteria.print_checks && (xact.date <= 0 || !check_qualifies(xact))) return false;
    if (criteria.unconfirmed_only && !unconfirmed(xact)) return false;
    if (criteria.confirmation_filter &&
        !contains_ignoring_case(xact.confirmation, trim(criteria.confirmation_text)))
        return false;
    return true;
}

void add_to_search_totals(SearchCriteria& criteria, const Xact& xact) {
    auto& totals = criteria.totals;
    const MoneySum amount = xact.amount;
    switch (xact.kind) {
        case Deposit:
        case IncomeSplitPart:
            totals[kTotalIncome] += amount;
            break;
        // A split's amount is normally counted through its parts; the header is added here only in
        // a search for unconfirmed entries.
        case IncomeSplitHeader:
            if (criteria.unconfirmed_only) totals[kTotalIncome] += amount;
            break;
        case Payment:
        case ExpenseSplitPart:
            totals[kTotalExpense] += amount;
            break;
        case ExpenseSplitHeader:
            if (criteria.unconfirmed_only) totals[kTotalExpense] += amount;
            break;
        case TransferIn:
        case SplitTransferIn:
            totals[kTotalTransfersIn] += amount;
            break;
        case TransferOut:
        case SplitTransferOut:
            totals[kTotalTransfersOut] += amount;
            break;
        default:
            break;
    }
    // The unconfirmed totals take the split header and leave out the income and expense parts, so
    // a split is not counted twice there.
    if (!unconfirmed(xact)) return;
    switch (xact.kind) {
        case Deposit:
        case IncomeSplitHeader:
        case TransferIn:
        case SplitTransferIn:
            totals[kTotalUnconfirmedIn] += amount;
            break;
        case Payment:
        case ExpenseSplitHeader:
        case TransferOut:
        case SplitTransferOut:
            totals[kTotalUnconfirmedOut] += amount;
            break;
        default:
            break;
    }
}

void sort_search_results(SearchCriteria& criteria) {
    std::span<std::int16_t> results(criteria.results);
    switch (criteria.sort_key) {
        case SortByAccount:
            // The count is -1 for All, so this sorts for All as well as for several listed
            // accounts.
            if (criteria.accounts.count != 1) sort_lines(results, SortByAccount);
            break;
        case SortByCategory:
            sort_lines(results, SortByCategory);
            // The later sort decides the main order; the categories stay in order within each side
            // only as long as sort_lines keeps equal lines in their sequence.
            sort_lines(results, SortBySide);  // incomes, then expenses
            break;
        case SortByDate:
            break;  // the month indexes are in date order
        default:
            sort_lines(results, criteria.sort_key);
            break;
    }
}

bool search_transactions(SearchCriteria& criteria, SearchProgress& progress) {
    criteria.results.clear();
    criteria.results_cut = false;
    criteria.totals = {};
    // Changes the stored phrase itself, so the next search starts from the capitals; the
    // comparison ignores case anyway.
    criteria.payee_phrase = to_upper(criteria.payee_phrase);
    const BalanceMethod method = balance_method(criteria);
    criteria.balance_mode = method != BalanceMethod::None;

    SlotList slots{};
    const int slot_count = slots_between(criteria.first_date, criteria.last_date, slots);
    progress.started();
    MonthIndex& index = ledger().month_index;
    bool header_confirmed = false;  // of the last split header examined
    bool stopped = false;
    for (int s = 0; s < slot_count && !stopped; ++s) {
        const int slot = slots[static_cast<std::size_t>(s)];
        if (read_month_index(slot, index) < 0 || index.count == 0) continue;
        progress.reading_month(kMonthLongNames[slot]);
        for (int i = 0; i < index.count && !stopped; ++i) {
            if (progress.stop_wanted()) {
                progress.finished(true);
                // A stopped search gives up its results, but the totals keep what was added so
                // far.
                criteria.results.clear();
                return false;
            }
            const DayDate date = index.dates[static_cast<std::size_t>(i)];
            if (date < criteria.first_date || date > criteria.last_date) continue;
            Xact xact;
            if (!read_xact(index.records[static_cast<std::size_t>(i)], xact)) continue;
            // Noted before the selection tests, so that a header which is itself not selected
            // still settles the state of the parts read after it.
            if (is_split_header(xact.kind)) header_confirmed = !unconfirmed(xact);
            if (!search_selects(criteria, xact)) continue;
            // Tested only once a further entry has matched: with a limit of 1000, exactly 1000
            // matches are not a cut, and the 1001st sets the flag and is left out of the totals
            // too.
            if (static_cast<int>(criteria.results.size()) >= criteria.result_limit) {
                criteria.results_cut = true;
                report_error("Too many xacts - only the first " +
                             std::to_string(criteria.result_limit) + " will be used.");
                stopped = true;
                break;
            }
            // A part the header carries is confirmed with its header.
            const bool confirmed =
                has_own_amount(xact.kind) ? !unconfirmed(xact) : header_confirmed;
            const std::int16_t record = index.records[static_cast<std::size_t>(i)];
            // The minus sign is a temporary mark for confirmed entries, used only in balance mode
            // and removed by confirmed_first().
            criteria.results.push_back(
                criteria.balance_mode && confirmed ? static_cast<std::int16_t>(-record) : record);
            add_to_search_totals(criteria, xact);
        }
    }
    progress.finished(false);
    if (criteria.results.empty()) {
        report_warning("There are no transactions which meet the search criteria.");
        return false;
    }
    if (criteria.balance_mode) {
        // Done even for a cut result, because the marks must be gone before anyone uses the
        // numbers as record numbers.
        confirmed_first(criteria.results);
        // A cut result does not hold every transaction a balance depends on.
        if (criteria.results_cut)
            criteria.balance_mode = false;
        else
            criteria.starting_balance = starting_balance(criteria, method);
    }
    return true;
}

}  // namespace velkor
