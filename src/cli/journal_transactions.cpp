#include "cli/journal_transactions.h"

#include <algorithm>
#include <vector>

#include "cli/journal_export.h"
#include "cli/register_entries.h"
#include "context/register_calendar.h"
#include "register/ledger.h"
#include "values/calendar.h"
#include "values/date_arithmetic.h"
#include "values/text.h"

namespace velkor {

namespace {

// Where the journal puts what the register does not say: a transfer end
// whose other end is missing, the part of a split its parts do not cover.
constexpr const char* kUnmatchedTransfers = "Equity:Unmatched transfers";
constexpr const char* kSplitDifference = "Equity:Split differences";

// A line's amount widened before any sign is changed: the negation of the
// most negative 32-bit amount does not fit in 32 bits.
MoneySum widened_amount(const XactLine& line) { return line.amount; }

bool confirmed(const XactLine& line) { return !line.confirmation.blank(); }

std::string category_name(Side side, int index) {
    const std::vector<Category>& table = categories(side);
    const char* prefix = side == Side::Income ? "Income:" : "Expenses:";
    if (index < 1 || index >= static_cast<int>(table.size()) || !table[index].defined)
        return std::string(prefix) + "Uncategorised";
    return journal_account(prefix, table[index].name);
}

// The journal names of the register's accounts and categories, each made
// when first asked for: nearly every posting names one.
class JournalNames {
  public:
    const std::string& asset(int account) {
        return cached(assets_, account, ledger().accounts.size(),
                      [account] { return journal_asset_name(account); });
    }
    const std::string& category(Side side, int index) {
        // Every index outside the table is uncategorised, as index 0 is.
        const std::size_t size = categories(side).size();
        if (index < 0 || static_cast<std::size_t>(index) >= size) index = 0;
        return cached(side == Side::Income ? incomes_ : expenses_, index, size,
                      [side, index] { return category_name(side, index); });
    }

  private:
    // A name is never empty: "" marks one not made yet.
    template <typename Make>
    static const std::string& cached(std::vector<std::string>& names, int index, std::size_t size,
                                     Make make) {
        if (names.size() < size) names.resize(size);
        std::string& name = names[static_cast<std::size_t>(index)];
        if (name.empty()) name = make();
        return name;
    }

    std::vector<std::string> assets_, incomes_, expenses_;
};

JournalPosting asset_posting(const XactLine& line, MoneySum amount, JournalNames& names) {
    return {names.asset(line.account), amount, confirmed(line), line.account};
}

// The postings of one entry, balanced.
std::vector<JournalPosting> entry_postings(const RegisterEntry& entry, JournalNames& names) {
    std::vector<JournalPosting> postings;
    const XactLine& first = entry.lines.front();
    const bool deposit = is_deposit_side(first.kind);
    const MoneySum sign = deposit ? 1 : -1;
    switch (first.kind) {
        case Deposit:
            postings.push_back(asset_posting(first, widened_amount(first), names));
            postings.push_back(
                {names.category(Side::Income, first.category), -widened_amount(first)});
            break;
        case Payment:
            postings.push_back(asset_posting(first, -widened_amount(first), names));
            postings.push_back(
                {names.category(Side::Expense, first.category), widened_amount(first)});
            break;
        default:  // a split header, a transfer end or a part without its header
            postings.push_back(asset_posting(first, sign * widened_amount(first), names));
            break;
    }
    for (std::size_t i = 1; i < entry.lines.size(); ++i) {
        const XactLine& line = entry.lines[i];
        switch (line.kind) {
            case IncomeSplitPart:
                postings.push_back(
                    {names.category(Side::Income, line.category), -widened_amount(line)});
                break;
            case ExpenseSplitPart:
                postings.push_back(
                    {names.category(Side::Expense, line.category), widened_amount(line)});
                break;
            case TransferIn:
            case SplitTransferIn:
                postings.push_back(asset_posting(line, widened_amount(line), names));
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
    for (const JournalPosting& posting : postings)
        balance += posting.amount;
    if (balance != 0) {
        const bool transfer_end = is_transfer(first.kind) && entry.lines.size() == 1;
        postings.push_back({transfer_end ? kUnmatchedTransfers : kSplitDifference, -balance});
    }
    return postings;
}

// The register's own balance of an account: the confirmed balance with the
// unconfirmed deposits and debits. CASH keeps one too, though the summary
// does not list it.
MoneySum register_balance(const Account& account) {
    return account.confirmed_balance + account.unconfirmed_deposit_sum -
           account.unconfirmed_payment_sum;
}

DayDate first_day_of_year() {
    const RegisterCalendar calendar = register_calendar();
    const int first_month = calendar.fiscal_offset + 1;
    const int first_year = first_month == 1 ? calendar.year : calendar.year - 1;
    return date_encode(first_year, first_month, 1);
}

// What each defined account needs beyond its transactions.
JournalTransaction opening_balances(const std::vector<JournalTransaction>& transactions) {
    std::vector<MoneySum> sums(ledger().accounts.size());  // per account index
    for (const JournalTransaction& transaction : transactions)
        for (const JournalPosting& posting : transaction.postings)
            if (posting.asset != 0) sums[static_cast<std::size_t>(posting.asset)] += posting.amount;
    JournalTransaction opening;
    opening.opening = true;
    opening.description = "Opening balances";
    opening.date = first_day_of_year();
    if (!transactions.empty()) date_add_days(transactions.front().date, -1, opening.date);
    const Ledger& l = ledger();
    MoneySum total = 0;
    for (const int index : journal_asset_indexes()) {
        const MoneySum amount = register_balance(l.accounts[index]) - sums[index];
        if (amount == 0) continue;
        opening.postings.push_back({journal_asset_name(index), amount, true, index});
        total += amount;
    }
    if (!opening.postings.empty()) opening.postings.push_back({kOpeningAccount, -total, true});
    return opening;
}

JournalTransaction entry_transaction(const RegisterEntry& entry, JournalNames& names) {
    const XactLine& first = entry.lines.front();
    JournalTransaction transaction;
    transaction.date = first.date;
    transaction.code = utf8_text(trim_view(first.check_number));
    transaction.description = journal_description(first.payee);
    for (const std::string& comment : entry.comments)
        if (!comment.empty()) transaction.comments.push_back(comment);
    transaction.postings = entry_postings(entry, names);
    return transaction;
}

}  // namespace

JournalTransaction entry_transaction(const RegisterEntry& entry) {
    JournalNames names;
    return entry_transaction(entry, names);
}

bool JournalTransaction::cleared() const {
    return std::all_of(postings.begin(), postings.end(), [](const JournalPosting& posting) {
        return posting.asset == 0 || posting.confirmed;
    });
}

std::vector<int> journal_asset_indexes() {
    const Ledger& l = ledger();
    std::vector<int> indexes;
    for (int position = 1; position <= l.header.accounts_used; ++position) {
        const int index = account_at(position);
        if (index != 0 && l.accounts[index].defined) indexes.push_back(index);
    }
    return indexes;
}

std::string journal_asset_name(int account) {
    return journal_account("Assets:", ledger().accounts[account].name);
}

std::vector<JournalTransaction> journal_transactions() {
    const std::vector<RegisterEntry> entries = register_entries();
    std::vector<JournalTransaction> transactions;
    transactions.reserve(entries.size() + 1);  // the opening balances go first
    JournalNames names;
    for (const RegisterEntry& entry : entries)
        transactions.push_back(entry_transaction(entry, names));
    JournalTransaction opening = opening_balances(transactions);
    if (!opening.postings.empty()) transactions.insert(transactions.begin(), std::move(opening));
    return transactions;
}

}  // namespace velkor
