#include "cli/journal_export.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <vector>

#include "cli/register_entries.h"
#include "register/ledger.h"
#include "values/calendar.h"
#include "values/register_calendar.h"
#include "values/text.h"

namespace velkor {

namespace {

// The commodity of every amount, declared so that strict readers accept it.
constexpr const char* kCommodity = "$";
constexpr const char* kOpeningAccount = "Equity:Opening Balances";
// Where the journal puts what the register does not say: a transfer end
// whose other end is missing, the part of a split its parts do not cover.
constexpr const char* kUnmatchedTransfers = "Equity:Unmatched transfers";
constexpr const char* kSplitDifference = "Equity:Split differences";

struct Posting {
    std::string account;
    MoneySum amount = 0;
    bool confirmed = false;
    int asset = 0;  // the account's internal index for an account posting
};

// A line's amount widened before any sign is changed: the negation of the
// most negative 32-bit amount does not fit in 32 bits.
MoneySum widened_amount(const XactLine& line) { return line.amount; }

bool confirmed(const XactLine& line) { return !trim(line.confirmation).empty(); }

std::string asset_name(int account) {
    return journal_account("Assets:", ledger().accounts[account].name);
}

std::string category_name(Side side, int index) {
    const std::vector<Category>& table = categories(side);
    const char* prefix = side == Side::Income ? "Income:" : "Expenses:";
    if (index < 1 || index >= static_cast<int>(table.size()) || !table[index].defined)
        return std::string(prefix) + "Uncategorised";
    return journal_account(prefix, table[index].name);
}

Posting asset_posting(const XactLine& line, MoneySum amount) {
    return {asset_name(line.account), amount, confirmed(line), line.account};
}

// The postings of one entry, balanced.
std::vector<Posting> entry_postings(const RegisterEntry& entry) {
    std::vector<Posting> postings;
    const XactLine& first = entry.lines.front();
    const bool deposit = is_deposit_side(first.kind);
    const MoneySum sign = deposit ? 1 : -1;
    switch (first.kind) {
        case Deposit:
            postings.push_back(asset_posting(first, widened_amount(first)));
            postings.push_back(
                {category_name(Side::Income, first.category), -widened_amount(first)});
            break;
        case Payment:
            postings.push_back(asset_posting(first, -widened_amount(first)));
            postings.push_back(
                {category_name(Side::Expense, first.category), widened_amount(first)});
            break;
        default:  // a split header, a transfer end or a part without its header
            postings.push_back(asset_posting(first, sign * widened_amount(first)));
            break;
    }
    for (std::size_t i = 1; i < entry.lines.size(); ++i) {
        const XactLine& line = entry.lines[i];
        switch (line.kind) {
            case IncomeSplitPart:
                postings.push_back(
                    {category_name(Side::Income, line.category), -widened_amount(line)});
                break;
            case ExpenseSplitPart:
                postings.push_back(
                    {category_name(Side::Expense, line.category), widened_amount(line)});
                break;
            case TransferIn:
            case SplitTransferIn:
                postings.push_back(asset_posting(line, widened_amount(line)));
                break;
            case SplitTransferOut:
                // Carried by the counterpart that follows it, or left open.
                if (i + 1 >= entry.lines.size() || entry.lines[i + 1].kind != SplitTransferIn)
                    postings.push_back({kUnmatchedTransfers, widened_amount(line)});
                break;
            default:
                break;
        }
    }
    MoneySum balance = 0;
    for (const Posting& posting : postings)
        balance += posting.amount;
    if (balance != 0) {
        const bool transfer_end = is_transfer(first.kind) && entry.lines.size() == 1;
        postings.push_back({transfer_end ? kUnmatchedTransfers : kSplitDifference, -balance});
    }
    return postings;
}

struct Written {
    std::string text;
    std::map<int, MoneySum> asset_sums;  // per account index
    std::set<std::string> accounts;
};

void write_entry(const RegisterEntry& entry, Written& out) {
    const XactLine& first = entry.lines.front();
    const std::vector<Posting> postings = entry_postings(entry);
    bool all_confirmed = true;
    for (const Posting& posting : postings)
        if (posting.asset != 0 && !posting.confirmed) all_confirmed = false;
    std::string head = iso_date(first.date);
    if (all_confirmed) head += " *";
    const std::string check = trim(first.check_number);
    if (!check.empty()) head += " (" + utf8_text(check) + ")";
    head += " " + journal_description(first.payee);
    out.text += head + "\n";
    for (const std::string& comment : entry.comments)
        if (!comment.empty()) out.text += "    ; " + comment + "\n";
    for (const Posting& posting : postings) {
        const bool mark = posting.confirmed && !all_confirmed;
        out.text += std::string("    ") + (mark ? "* " : "") + posting.account + "  " + kCommodity +
                    decimal_amount(posting.amount) + "\n";
        out.accounts.insert(posting.account);
        if (posting.asset != 0) out.asset_sums[posting.asset] += posting.amount;
    }
    out.text += "\n";
}

// The register's own balance of an account: the confirmed balance with the
// unconfirmed deposits and debits. CASH keeps one too, though the summary
// does not list it.
MoneySum register_balance(const Account& account) {
    return account.confirmed_balance + account.unconfirmed_deposit_sum -
           account.unconfirmed_payment_sum;
}

}  // namespace

std::string journal_account(std::string_view prefix, const std::string& cp437_name) {
    const std::string name = trim(utf8_text(cp437_name));
    std::string out(prefix);
    bool blank = false;
    for (char c : name) {
        if (c == ' ') {
            if (!blank) out += ' ';
            blank = true;
            continue;
        }
        blank = false;
        const bool unsafe = c == ':' || c == ';' || c == '@' || c == '(' || c == ')' || c == '[' ||
                            c == ']' || c == '\t' || static_cast<unsigned char>(c) < 0x20;
        out += unsafe ? '_' : c;
    }
    if (name.empty()) out += "_";
    return out;
}

std::string journal_description(const std::string& cp437_payee) {
    std::string text = trim(utf8_text(cp437_payee));
    if (text.empty()) return "- no payee -";
    if (text[0] == '*' || text[0] == '!' || text[0] == '(') text[0] = '_';
    for (char& c : text)
        if (c == ';') c = '_';
    return text;
}

std::string decimal_amount(MoneySum cents) {
    // The magnitude in unsigned arithmetic, which holds that of any sum.
    const std::uint64_t whole =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    char text[32];
    std::snprintf(text, sizeof text, "%s%llu.%02llu", cents < 0 ? "-" : "",
                  static_cast<unsigned long long>(whole / 100),
                  static_cast<unsigned long long>(whole % 100));
    return text;
}

std::string export_journal(std::string_view source) {
    const Ledger& l = ledger();
    const RegisterCalendar calendar = register_calendar();
    const int first_month = calendar.fiscal_offset + 1;
    const int first_year = first_month == 1 ? calendar.year : calendar.year - 1;
    const DayDate year_start = date_encode(first_year, first_month, 1);

    Written body;
    for (const RegisterEntry& entry : register_entries())
        write_entry(entry, body);

    std::string opening = iso_date(year_start) + " * Opening balances\n";
    bool any_opening = false;
    for (int position = 1; position <= l.header.accounts_used; ++position) {
        const int index = account_at(position);
        if (index == 0 || !l.accounts[index].defined) continue;
        const auto sum = body.asset_sums.find(index);
        const MoneySum amount =
            register_balance(l.accounts[index]) - (sum == body.asset_sums.end() ? 0 : sum->second);
        body.accounts.insert(asset_name(index));
        if (amount == 0) continue;
        opening += "    " + asset_name(index) + "  " + kCommodity + decimal_amount(amount) + "\n";
        any_opening = true;
    }
    opening += std::string("    ") + kOpeningAccount + "\n\n";
    if (any_opening) body.accounts.insert(kOpeningAccount);

    std::string out = "; VELKOR register " + std::string(source) + "\n";
    out += "; Standard transaction sets are left out: they are templates, not transactions.\n\n";
    out += std::string("commodity ") + kCommodity + "\n";
    for (const std::string& account : body.accounts)
        out += "account " + account + "\n";
    out += "\n";
    if (any_opening) out += opening;
    return out + body.text;
}

}  // namespace velkor
