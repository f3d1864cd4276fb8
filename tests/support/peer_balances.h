#pragma once

#include <map>
#include <string>

namespace velkor::testing {

using Balances = std::map<std::string, long long>;  // account -> cents

// The accounts and amounts of a flat balance report ("  $-1182.90  Assets:Visa"
// lines) of the plain-text accounting programs.
Balances flat_balances(const std::string& report);

// The plain-text accounting programs a register's figures are checked
// against.
inline constexpr const char* kPeerPrograms[] = {"hledger", "ledger"};

// True when the named program is on the PATH.
bool peer_installed(const std::string& program);

// The standard output of a shell command, and its exit status (-1 when it
// did not exit).
std::string command_output(const std::string& command, int& status);

// What `program` reports for the accounts under Assets of `journal`.
Balances peer_asset_balances(const std::string& program, const std::string& journal);

}  // namespace velkor::testing
