/*
 * Sorts the frequent payees, finds the one that typed text means, and fills a line from it.
 * sort_frequent_payees yields an order of entry indexes, and best_payee_match searches that order
 * and answers a place in it, not an entry index. paste_payee then acts by the step being entered:
 * it sets the later fields of the line directly and hands back the text for the current field, so
 * the earlier the step, the more it presets. The helpers decide how deposits, multiple categories
 * and payees that are account names are treated.
 */
#include "transactions/paste_payees.h"

#include <algorithm>
#include <cctype>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kItemWidth = 34;
constexpr const char* kDepositPayee = "...Deposit...";

// The payee as the list shows and pastes it.
std::string shown_payee(const FrequentPayee& entry) {
    return entry.payment_side ? trim_right(entry.payee) : kDepositPayee;
}

// Category 0 is tested before the table is chosen, and an index outside the table gives blanks, so
// a list item can still be drawn.
std::string category_name(const FrequentPayee& entry) {
    if (entry.category == 0) return "MULTIPLE  ";
    const std::vector<Category>& table = entry.payment_side ? ledger().expenses : ledger().incomes;
    if (entry.category < 0 || entry.category >= static_cast<int>(table.size())) return spaces(10);
    return table[entry.category].name;
}

// One candidate is enough, so a payee that matches several accounts also counts. paste_payee then
// leaves the check number out and adds one Enter stroke less.
bool names_an_account(const std::string& payee) {
    return !match_name(NameTable::Accounts, trim(payee), LookupContext::All).candidates.empty();
}

// The name of the entry's account; blank for an index outside the table
// (a damaged list).
std::string account_name(const FrequentPayee& entry) {
    const std::vector<Account>& accounts = ledger().accounts;
    if (entry.account < 1 || entry.account >= static_cast<int>(accounts.size())) return {};
    return trim_right(accounts[entry.account].name);
}

char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }

// The amount, and unless the payee names an account the check number too.
void preset_number_and_amount(const FrequentPayee& entry, XactLine& line, bool account_payee) {
    if (!account_payee) line.check_number = entry.check_text;
    line.amount = entry.amount;
}

// Category 0, shown as MULTIPLE, goes into the line as -1; other values are copied unchanged.
void preset_category(const FrequentPayee& entry, XactLine& line) {
    line.category = entry.category == 0 ? std::int16_t{-1} : entry.category;
}

void preset_payee(const FrequentPayee& entry, XactLine& line) {
    line.payee = fit(shown_payee(entry), 20);
}

}  // namespace

std::vector<int> sort_frequent_payees(FrequentPayeeList& list) {
    // A negative count gives an empty order. Sorting indexes leaves the entries themselves where
    // they are.
    std::vector<int> order(std::max<int>(0, list.count));
    for (int p = 0; p < static_cast<int>(order.size()); ++p)
        order[p] = p;
    std::stable_sort(order.begin(), order.end(), [&list](int a, int b) {
        return to_upper(trim(list.entries[a].payee)) < to_upper(trim(list.entries[b].payee));
    });
    for (std::size_t n = 0; n < order.size(); ++n)
        list.display_order[n] = static_cast<std::int16_t>(order[n]);
    return order;
}

int best_payee_match(const FrequentPayeeList& list, const std::vector<int>& order,
                     std::string& text) {
    const std::string typed = trim(text);
    if (typed.empty()) return -1;
    const auto payee_of = [&](std::size_t n) { return trim(list.entries[order[n]].payee); };
    // The first loop finds the typed initial, ignoring case, and the second goes on from there to
    // the first payee that agrees. An empty payee is skipped before its first character is read.
    std::size_t n = 0;
    while (n < order.size() && (payee_of(n).empty() || upper(payee_of(n)[0]) != upper(typed[0])))
        ++n;
    while (n < order.size() && !keyword_match(typed, payee_of(n)))
        ++n;
    if (n == order.size()) return -1;
    std::size_t best = n;
    // Sorting puts similar payees side by side, so the run ends at the first that does not agree.
    // The strict comparison keeps the earlier entry when use counts are equal.
    for (std::size_t next = n + 1; next < order.size() && keyword_match(typed, payee_of(next));
         ++next) {
        if (list.entries[order[next]].use_count > list.entries[order[best]].use_count) best = next;
    }
    const std::string chosen = payee_of(best);
    const std::size_t shared = std::min(chosen.size(), typed.size());
    // Only the overlapping length is replaced, and nothing is completed: if "gro" agrees with
    // "Grocery", the text becomes "Gro". The surrounding blanks of the text are dropped too.
    text = chosen.substr(0, shared) + typed.substr(shared);
    return static_cast<int>(best);
}

std::string payee_item_text(const FrequentPayee& entry) {
    // Both texts are fitted to the width they replace, so the item keeps its length and its
    // columns. Offset 1 is column 2 and offset 23 is column 24.
    std::string item = spaces(kItemWidth);
    item.replace(1, 20, fit(shown_payee(entry), 20));
    item.replace(23, 10, fit(category_name(entry), 10));
    return item;
}

PayeePaste paste_payee(const FrequentPayee& entry, EntryStep step, XactLine& line) {
    const bool account_payee = names_an_account(entry.payee);
    PayeePaste paste;
    switch (step) {
        case EntryStep::Account:
            line.account = entry.account;
            preset_payee(entry, line);
            preset_category(entry, line);
            preset_number_and_amount(entry, line, account_payee);
            paste.field = PayeePaste::Field::Filled;
            paste.text = account_name(entry);
            paste.fast_enters = account_payee ? 4 : 5;
            break;
        case EntryStep::Date:
            preset_payee(entry, line);
            preset_category(entry, line);
            preset_number_and_amount(entry, line, account_payee);
            paste.field = PayeePaste::Field::Unchanged;
            paste.fast_enters = account_payee ? 3 : 4;
            break;
        case EntryStep::Payee:
            preset_category(entry, line);
            preset_number_and_amount(entry, line, account_payee);
            paste.field = PayeePaste::Field::Accepted;
            // The accepted text is the plain word "Deposit", while the Account and Date steps
            // preset the payee with its dots.
            paste.text = entry.payment_side ? trim_right(entry.payee) : "Deposit";
            paste.fast_enters = account_payee ? 1 : 2;
            break;
        case EntryStep::IncomeCategory:
        case EntryStep::ExpenseCategory:
            // The entry's side must equal the side of the step: a payment entry at IncomeCategory
            // compares true with false and is refused. The return comes before any preset, so the
            // line stays as it was.
            if (entry.payment_side != (step == EntryStep::ExpenseCategory)) {
                report_error(entry.payment_side ? "Cannot paste expense into income transaction."
                                                : "Cannot paste income into expense transaction.");
                return paste;
            }
            preset_number_and_amount(entry, line, false);
            paste.field = PayeePaste::Field::Accepted;
            paste.text = category_name(entry);
            paste.fast_enters = 1;
            break;
        case EntryStep::CheckNumber:
            preset_number_and_amount(entry, line, false);
            paste.field = PayeePaste::Field::Accepted;
            paste.text = entry.check_text;
            break;
        case EntryStep::Amount:
            line.amount = entry.amount;
            paste.field = PayeePaste::Field::Accepted;
            paste.text = trim(money_text(entry.amount, "######.##"));
            break;
        // The result keeps its default, Refused, and the line is not changed.
        case EntryStep::ConfirmQuestion:
        case EntryStep::Comment:
            break;
    }
    return paste;
}

}  // namespace velkor
