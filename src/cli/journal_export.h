#pragma once

#include <string>
#include <string_view>

#include "values/types.h"

namespace velkor {

// The loaded register as a plain-text accounting journal: accounts under
// Assets:, income categories under Income:, expense categories under
// Expenses:; in date order, after an opening balance per account dated the
// day before the earliest transaction that makes each account's journal
// balance its current balance; one transaction per payment, deposit, split or
// transfer pair. `source` names the register in the header comment.
std::string export_journal(std::string_view source);

// "Assets:" and the like followed by a register name in UTF-8, trimmed, with
// the characters a journal account name cannot hold replaced by "_" and runs
// of blanks made one.
std::string journal_account(std::string_view prefix, std::string_view cp437_name);

// A payee (code page 437) as a transaction's description in UTF-8, trimmed:
// a ";" (where a comment would begin) and a first "*", "!" or "(" (read as
// the cleared mark or the code) are replaced by "_"; an empty one reads
// "- no payee -".
std::string journal_description(std::string_view cp437_payee);

// Cents as a plain decimal amount: "-1234.05".
std::string decimal_amount(MoneySum cents);
// The same added to `out`.
void append_decimal_amount(MoneySum cents, std::string& out);

// Adds a transaction to `out` as the journal writes it, a blank line after.
struct JournalTransaction;
void write_transaction(const JournalTransaction& transaction, std::string& out);

}  // namespace velkor
