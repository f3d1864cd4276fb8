#include "cli/journal_export.h"

#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

#include "cli/journal_transactions.h"
#include "cli/register_entries.h"
#include "context/register_calendar.h"
#include "register/ledger.h"
#include "values/calendar.h"
#include "values/text.h"

namespace velkor {

namespace {

// The commodity of every amount, declared so that strict readers accept it.
constexpr const char* kCommodity = "$";

}  // namespace

void write_transaction(const JournalTransaction& transaction, std::string& out) {
    const bool cleared = transaction.cleared();
    out += iso_date(transaction.date);
    if (cleared) out += " *";
    if (!transaction.code.empty()) out += " (" + transaction.code + ")";
    out += " " + transaction.description + "\n";
    for (const std::string& comment : transaction.comments)
        out += "    ; " + comment + "\n";
    for (const JournalPosting& posting : transaction.postings) {
        const bool mark = posting.confirmed && !cleared;
        out += std::string("    ") + (mark ? "* " : "") + posting.account;
        // The opening account takes what balances the transaction.
        if (!(transaction.opening && posting.asset == 0))
            out += std::string("  ") + kCommodity + decimal_amount(posting.amount);
        out += "\n";
    }
    out += "\n";
}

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
    const std::vector<JournalTransaction> transactions = journal_transactions();
    std::set<std::string> accounts;
    for (const int index : journal_asset_indexes())
        accounts.insert(journal_asset_name(index));
    std::string body;
    for (const JournalTransaction& transaction : transactions) {
        for (const JournalPosting& posting : transaction.postings)
            accounts.insert(posting.account);
        write_transaction(transaction, body);
    }
    std::string out = "; VELKOR register " + std::string(source) + "\n";
    out += "; Standard transaction sets are left out: they are templates, not transactions.\n\n";
    out += std::string("commodity ") + kCommodity + "\n";
    for (const std::string& account : accounts)
        out += "account " + account + "\n";
    return out + "\n" + body;
}

}  // namespace velkor
