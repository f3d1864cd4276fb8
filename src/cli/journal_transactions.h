#pragma once

#include <string>
#include <vector>

#include "values/types.h"

namespace velkor {

// The loaded register as the transactions of a plain-text accounting
// journal, the form both exports write out.

struct JournalPosting {
    std::string account;
    MoneySum amount = 0;
    bool confirmed = false;
    int asset = 0;  // the account's internal index for an account posting
};

struct JournalTransaction {
    DayDate date = 0;
    std::string code;         // the check number, UTF-8, trimmed
    std::string description;  // the payee as a journal description
    std::vector<std::string> comments;
    std::vector<JournalPosting> postings;  // balanced; the first is an account's
    bool opening = false;                  // the opening balances
    bool cleared() const;                  // every account posting confirmed
};

// Every transaction outside the standard sets, in date order, after the
// opening balances: one posting per account that makes its journal balance
// its current balance, dated the day before the earliest transaction (the
// first day of the fiscal year without one); none when every balance is
// made by the transactions alone.
std::vector<JournalTransaction> journal_transactions();

// One entry of the register as a journal transaction.
struct RegisterEntry;
JournalTransaction entry_transaction(const RegisterEntry& entry);

inline constexpr const char* kOpeningAccount = "Equity:Opening Balances";

// The defined accounts' internal indexes in display order, and an account's
// journal name.
std::vector<int> journal_asset_indexes();
std::string journal_asset_name(int account);

}  // namespace velkor
