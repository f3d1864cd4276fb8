/*
 * Turns the statement lines decided as Added into register transactions, checks that they fit and
 * files them. The calls go in that order: new_transactions builds the lines, room_for compares
 * them with the limits, and file_new_transactions posts, files and saves. They share the global
 * ledger, whose accounts, frequent payees and month index are read here. Up to the last step
 * nothing is posted, so a fault found earlier can still stop the import.
 */
#include "statements/statement_filing.h"

#include <map>

#include "register/filing.h"
#include "register/frequent_payees.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/name_lookup.h"
#include "register/posting.h"
#include "register/register_save.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kPayeeWidth = 20;
constexpr int kCheckWidth = 6;

// Looks through the usable entries of one table and turns the position found into that table's
// internal index. The equal lengths ask for the whole name, so "Rent" does not find "Rental". The
// first match wins, and 0 means none.
int entry_named(NameTable table, const std::string& name) {
    for (const int position : usable_entries(table, LookupContext::All))
        if (agree_ignoring_case(trim_right(entry_name(table, position)), trim(name)) &&
            trim(name).size() == trim_right(entry_name(table, position)).size()) {
            switch (table) {
                case NameTable::Accounts:
                    return account_at(position);
                case NameTable::Incomes:
                    return income_at(position);
                case NameTable::Expenses:
                    return expense_at(position);
            }
        }
    return 0;
}

// The category the frequent-payee list last gave this payee on this side.
int remembered_category(const std::string& payee, bool payment) {
    const Ledger& l = ledger();
    if (!l.payees_available()) return 0;
    const FrequentPayeeList& list = *l.payees;
    for (int p = 0; p < list.count; ++p) {
        const FrequentPayee& entry = list.entries[p];
        if (entry.payment_side == payment && agree_ignoring_case(entry.payee, payee))
            return entry.category;
    }
    return 0;
}

// Either the automatic mark or blanks, both six characters wide.
std::string confirmation_for(int account) {
    const Account& a = ledger().accounts[account];
    return a.auto_confirm || account == cash_account() ? ".auto." : spaces(kCheckWidth);
}

// The amount is stored without its sign, and the kind carries the direction: -1250 becomes 1250
// with kind Payment. The category is left for the caller to set.
XactLine line_of(const StatementLine& line, int account, int kind) {
    XactLine x = empty_line();
    x.kind = static_cast<std::int16_t>(kind);
    x.account = static_cast<std::int16_t>(account);
    x.amount = line.amount < 0 ? -line.amount : line.amount;
    x.date = line.date;
    x.payee = stored_payee(line.payee);
    x.check_number = stored_check_number(line.check_number);
    x.confirmation = confirmation_for(account);
    return x;
}

// A transfer between the account and `other`, its paying end first.
void add_transfer(const StatementLine& line, int account, int other, std::vector<XactLine>& lines) {
    const int from = line.amount < 0 ? account : other;
    const int to = line.amount < 0 ? other : account;
    XactLine out = line_of(line, from, TransferOut);
    out.payee = fit(trim_right(ledger().accounts[to].name), kPayeeWidth);
    XactLine in = line_of(line, to, TransferIn);
    // "Payment (" and the closing bracket take ten of the 20 characters, which leaves ten for the
    // name.
    in.payee = fit("Payment (" + trim_right(ledger().accounts[from].name) + ")", kPayeeWidth);
    // The check number comes from the statement's account, so it is blanked on the paying end when
    // the other account pays.
    if (from != account) out.check_number = spaces(kCheckWidth);
    lines.push_back(out);
    lines.push_back(in);
}

bool add_line(const StatementLine& line, int account, std::vector<XactLine>& lines,
              std::string& fault) {
    const std::string where = std::to_string(line.source_line) + ": ";
    // A transfer is settled first, so a category on the same line is not looked at.
    if (!line.transfer.empty()) {
        const int other = account_named(line.transfer);
        // Besides an unknown name, this refuses the statement's own account, which would make a
        // transfer to itself.
        if (other == 0 || other == account) {
            fault = where + "no other account " + line.transfer + " in the register";
            return false;
        }
        add_transfer(line, account, other, lines);
        return true;
    }
    // An amount of zero counts as a deposit.
    const bool payment = line.amount < 0;
    XactLine x = line_of(line, account, payment ? Payment : Deposit);
    int category = 0;
    if (!line.category.empty()) {
        category = entry_named(payment ? NameTable::Expenses : NameTable::Incomes, line.category);
        // A category that the rules name but the register lacks is a fault; the remembered and
        // Misc categories serve only lines without a named one.
        if (category == 0) {
            fault = where + "no " + (payment ? "expense" : "income") + " category " +
                    line.category + " in the register";
            return false;
        }
    }
    // Searches with the payee in its stored form, already cut to 20 characters.
    if (category == 0) category = remembered_category(x.payee, payment);
    if (category == 0)
        category = reserved_category(payment ? ReservedCategory::ExpenseMisc
                                             : ReservedCategory::IncomeMisc);
    x.category = static_cast<std::int16_t>(category);
    lines.push_back(x);
    return true;
}

}  // namespace

int account_named(const std::string& name) { return entry_named(NameTable::Accounts, name); }

// Stops at the first fault; `lines` then still holds what was added before it, so the caller must
// not file it. The decisions point into the statement, which must still exist.
bool new_transactions(const std::vector<LineDecision>& decisions, int account,
                      std::vector<XactLine>& lines, std::string& fault) {
    for (const LineDecision& decision : decisions)
        if (decision.outcome == LineOutcome::Added &&
            !add_line(*decision.line, account, lines, fault))
            return false;
    return true;
}

bool room_for(const std::vector<XactLine>& lines, std::string& fault) {
    const Ledger& l = ledger();
    if (l.header.record_count + static_cast<long>(lines.size()) > kMaxRecords) {
        fault =
            "the register has no room for " + std::to_string(lines.size()) + " more transactions";
        return false;
    }
    // Lines of one month are counted together: with a capacity of 100 and 98 held, three new lines
    // make 101 and are refused, though each alone would fit.
    std::map<int, int> adding;
    for (const XactLine& line : lines)
        ++adding[date_month_slot(line.date)];
    for (const auto& [slot, count] : adding) {
        // This is the ledger's own buffer, which each read fills anew, so its earlier content is
        // gone afterwards. A month whose index does not read counts as empty.
        MonthIndex& index = ledger().month_index;
        const int held = read_month_index(slot, index) < 0 ? 0 : index.count;
        if (held + count > l.header.limits.month_capacity) {
            fault = "the month " + std::to_string(slot_to_fiscal(slot)) +
                    " of the fiscal year holds " + std::to_string(held) +
                    " transactions and has room for " +
                    std::to_string(l.header.limits.month_capacity - held) + ", not " +
                    std::to_string(count) + " more";
            return false;
        }
    }
    return true;
}

bool file_new_transactions(std::vector<XactLine>& lines) {
    // Holds pointers into `lines`, which must not grow or shrink until file_lines has returned.
    std::vector<XactLine*> filing;
    for (XactLine& line : lines) {
        post_line(+1, line);
        filing.push_back(&line);
    }
    const std::vector<bool> refused = file_lines(filing);
    // Saves before the refusals are looked at, so a result of false does not mean that nothing was
    // written.
    const bool saved = save_changes();
    for (const bool r : refused)
        if (r) return false;
    return saved;
}

}  // namespace velkor
