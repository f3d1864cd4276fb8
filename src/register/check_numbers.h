#pragma once

#include <span>
#include <string_view>

#include "register/xact_line.h"

namespace velkor {

// True when a check number holds a value for the numbering: numeric text
// with at least one digit ("-" or "$" alone is no number).
bool is_check_number_value(std::string_view text);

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
