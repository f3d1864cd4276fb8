/*
 * Writes the register as a plain-text accounting journal and supplies the name, description and
 * amount formats that the other exports use. export_journal writes the transactions into a
 * separate body while collecting account names, because the account declarations stand ahead of
 * the transactions that use them. The loaded register is read, never changed.
 */
#include "cli/journal_export.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <iterator>
#include <unordered_set>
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
    // The header's order is fixed by the journal format: date, mark, code, description, as in
    // "2024-03-05 * (101) Grocer".
    if (!transaction.code.empty()) {
        out += " (";
        out += transaction.code;
        out += ')';
    }
    out += ' ';
    out += transaction.description;
    out += '\n';
    for (const std::string& comment : transaction.comments) {
        out += "    ; ";
        out += comment;
        out += '\n';
    }
    for (const JournalPosting& posting : transaction.postings) {
        // Postings carry their own mark when the transaction as a whole is not cleared: a transfer
        // confirmed at one end has "*" on that posting and none in the header.
        const bool mark = posting.confirmed && !cleared;
        out += mark ? "    * " : "    ";
        out += posting.account;
        // The opening account takes what balances the transaction.
        if (!(transaction.opening && posting.asset == 0)) {
            out += "  ";
            out += kCommodity;
            append_decimal_amount(posting.amount, out);
        }
        out += '\n';
    }
    out += '\n';
}

std::string journal_account(std::string_view prefix, std::string_view cp437_name) {
    const std::string name = trim(utf8_text(cp437_name));
    std::string out(prefix);
    bool blank = false;
    for (char c : name) {
        // Runs are reduced to one blank because journal readers take two blanks as the end of the
        // account name. "A:  B" becomes "A_ B".
        if (c == ' ') {
            if (!blank) out += ' ';
            blank = true;
            continue;
        }
        blank = false;
        // The cast keeps UTF-8 bytes above 0x7F from counting as control characters where char is
        // signed.
        const bool unsafe = c == ':' || c == ';' || c == '@' || c == '(' || c == ')' || c == '[' ||
                            c == ']' || c == '\t' || static_cast<unsigned char>(c) < 0x20;
        out += unsafe ? '_' : c;
    }
    if (name.empty()) out += "_";
    return out;
}

std::string journal_description(std::string_view cp437_payee) {
    std::string text = trim(utf8_text(cp437_payee));
    if (text.empty()) return "- no payee -";
    // Only the first character can be mistaken for a mark or code, while ";" is replaced anywhere:
    // "*Shop; north" becomes "_Shop_ north".
    if (text[0] == '*' || text[0] == '!' || text[0] == '(') text[0] = '_';
    for (char& c : text)
        if (c == ';') c = '_';
    return text;
}

void append_decimal_amount(MoneySum cents, std::string& out) {
    // The magnitude in unsigned arithmetic, which holds that of any sum.
    const std::uint64_t whole =
        cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    // The sign is written apart from the digits, or -5 cents would lose it with its whole part of
    // 0; it gives "-0.05".
    if (cents < 0) out += '-';
    char digits[24];
    // 24 characters exceed the 18 digits a 64-bit value can have after division by 100, so the
    // conversion cannot run out of room.
    const auto [end, error] = std::to_chars(std::begin(digits), std::end(digits), whole / 100);
    out.append(digits, end);
    const auto hundredths = static_cast<char>(whole % 100);
    out += '.';
    out += static_cast<char>('0' + hundredths / 10);
    out += static_cast<char>('0' + hundredths % 10);
}

std::string decimal_amount(MoneySum cents) {
    std::string out;
    append_decimal_amount(cents, out);
    return out;
}

std::string export_journal(std::string_view source) {
    const std::vector<JournalTransaction> transactions = journal_transactions();
    // The accounts named, each once, in order; the names stay in `transactions`.
    std::vector<std::string> asset_names;
    for (const int index : journal_asset_indexes())
        asset_names.push_back(journal_asset_name(index));
    // The set holds views, so asset_names must be complete before this line and neither it nor
    // `transactions` may change afterwards. Starting from asset_names declares accounts without
    // postings too.
    std::unordered_set<std::string_view> named(asset_names.begin(), asset_names.end());
    std::string body;
    body.reserve(transactions.size() * 96);  // about a transaction's length
    for (const JournalTransaction& transaction : transactions) {
        for (const JournalPosting& posting : transaction.postings)
            named.insert(posting.account);
        write_transaction(transaction, body);
    }
    std::vector<std::string_view> accounts(named.begin(), named.end());
    // The set has no defined order; sorting makes the declarations come out the same each time.
    std::sort(accounts.begin(), accounts.end());
    std::string out = "; VELKOR register " + std::string(source) + "\n";
    out += "; Standard transaction sets are left out: they are templates, not transactions.\n\n";
    out += std::string("commodity ") + kCommodity + "\n";
    for (const std::string_view account : accounts) {
        out += "account ";
        out += account;
        out += '\n';
    }
    out += '\n';
    out += body;
    return out;
}

}  // namespace velkor
