#pragma once

#include <set>
#include <string>
#include <vector>

#include "register/records.h"
#include "statements/statement.h"

namespace velkor {

// A line of the register as the statement of its account would show it.
struct AccountLine {
    Xact xact;
    Money signed_amount = 0;  // deposits positive, payments negative
};

// Every transaction of the account outside the standard sets that moves its
// balance by its own amount.
std::vector<AccountLine> account_lines(int account);

// What the import does with one statement line.
enum class LineOutcome {
    Added,       // new: filed as a new transaction
    Matched,     // the register holds it already (`candidates` holds the one line)
    Known,       // imported before: its identity is remembered
    BeforeYear,  // dated before the fiscal year
    AfterYear,   // dated after it
};

struct LineDecision {
    const StatementLine* line = nullptr;
    LineOutcome outcome = LineOutcome::Added;
    // Matched: the register's line; Added with two or more: the lines it
    // might have been, none taken on a guess.
    std::vector<Xact> candidates;
};

// Decides every line of the statement against the account's lines in the
// register. A register line matches at most one statement line. A line is
// matched by a register line of the same amount that is exactly what the
// import would have filed for it (same date, payee and check number: an
// import whose identities were lost), else by the one line with its check
// number, else by the one line dated within five days of it; two or more
// such lines and it is added.
std::vector<LineDecision> decide_lines(const Statement& statement, int account,
                                       const std::set<std::string>& known);

// The payee and check number as the register stores them (code page 437
// texts of 20 and 6 characters; characters outside ASCII become '?').
std::string stored_payee(const std::string& payee);
std::string stored_check_number(const std::string& check_number);

}  // namespace velkor
