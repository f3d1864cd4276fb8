#pragma once

#include <string>
#include <vector>

#include "register/xact_line.h"
#include "statements/statement_match.h"

namespace velkor {

// The register's internal index of the account or category whose name (blanks
// at its end aside, case ignored) is `name`; 0 when none is.
int account_named(const std::string& name);

// The transactions the added lines become, as entry makes them: a payment
// or a deposit of the account, or for a line the rules make a transfer, the
// paying end and its counterpart; each with its date and check number,
// unconfirmed (unless its account confirms by itself); the category the
// rules name, else the one the frequent-payee list holds for the payee on
// that side, else the side's Misc category. False with `fault` for a
// category or an account the register does not have.
bool new_transactions(const std::vector<LineDecision>& decisions, int account,
                      std::vector<XactLine>& lines, std::string& fault);

// Whether every month the lines fall in, and the register's record count,
// have room for them; otherwise `fault` says where they do not.
bool room_for(const std::vector<XactLine>& lines, std::string& fault);

// Posts and files the lines and saves the ledger; false when any was refused.
bool file_new_transactions(std::vector<XactLine>& lines);

}  // namespace velkor
