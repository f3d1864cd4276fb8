#pragma once

#include <span>
#include <string>
#include <string_view>

#include "register/xact_line.h"

namespace velkor {

// The highest check number six characters hold.
constexpr std::int32_t kHighestCheckNumber = 999999;

// True when a check number holds a value for the numbering: numeric text
// with at least one digit ("-" or "$" alone is no number).
bool is_check_number_value(std::string_view text);

// The account's next automatic check number: N+1 right-aligned in six
// characters, which also becomes the account's last check number and text.
// Blank when the account does not number its checks (N is 0), and blank after
// a warning when N is the highest check number.
std::string take_next_check_number(Account& account);

// Keep and give back the accounts' automatic check numbering (last check
// number and check-number text of every account in use), so that an editor
// can undo the numbers it handed out.
void save_check_numbers();
void restore_check_numbers();

// Lines first to last of `lines` that are dated and not deleted set their
// account's check-number text, and a numeric check number of a payment that
// is no split part becomes the account's last check number.
void take_check_numbers(std::span<const XactLine> lines, int first, int last);

}  // namespace velkor
