#pragma once

#include <optional>
#include <string>
#include <vector>

#include "values/types.h"

namespace velkor {

// One line of a bank or card statement, as read from its file.
struct StatementLine {
    DayDate date = 0;
    Money amount = 0;          // signed: money into the account is positive
    std::string payee;         // as the statement names it, plain text
    std::string check_number;  // "" for none
    std::string identity;      // what tells this line from every other of its account
    std::string category;      // a category the rules name, "" for none
    std::string transfer;      // the other account of a transfer the rules name, "" for none
    int source_line = 0;       // where it stands in its file, for messages
};

// A statement: the lines of one account and, where the file gives one, the
// account's balance at its end.
struct Statement {
    std::string file;          // the path it was read from
    std::string account;       // the register account's name ("" when not yet known)
    std::string bank_account;  // the statement's own account id, "" for none
    std::vector<StatementLine> lines;
    std::optional<MoneySum> closing_balance;
    DayDate closing_date = 0;
};

}  // namespace velkor
