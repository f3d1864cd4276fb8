#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "values/types.h"

namespace velkor {

class PrivateRegister;

// What validating the loaded register found.
struct CheckFindings {
    std::vector<std::string> reports;  // the texts opening and validation showed
    std::vector<std::string> repairs;  // what it rewrote, one per region
    // What it recounts that only helps entry (the frequent payees' use
    // counts, the accounts' recent transactions) or that reports overwrite
    // (the year totals of a record): told, but no repair.
    std::vector<std::string> notes;
    // Transactions and comments per fiscal position 0 to 14, and in all.
    std::array<int, kSlotCount> transactions{};
    std::array<int, kSlotCount> comments{};
    int total_transactions = 0;
    int total_comments = 0;
    bool sound() const { return reports.empty() && repairs.empty(); }
};

// Validates the loaded register, the command line's private copy in memory,
// and names every region that validation changed against the bytes the file
// held before it was loaded. An account without unconfirmed transactions
// gets today as its unconfirmed dates on every validation: that alone is no
// repair; nor are recounted payee uses and recent lists.
CheckFindings check_register(PrivateRegister& reg);

// The findings as the plain lines `velkor check` prints.
std::string check_report(const CheckFindings& findings);

}  // namespace velkor
