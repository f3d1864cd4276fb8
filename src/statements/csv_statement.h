#pragma once

#include <string>
#include <string_view>

#include "statements/csv_rules.h"
#include "statements/statement.h"

namespace velkor {

// Reads the rows of a CSV statement (a byte-order mark, CR LF line ends,
// quoted fields with doubled quotes and line breaks inside allowed) into
// `statement` by the rules. Each line's identity is its row with the fields
// trimmed, and the number of rows before it in the file that read the same.
// False with `fault` ("LINE: what is wrong") for a row that does not fit the
// rules or whose date or amount does not read; nothing is kept then.
bool read_csv_statement(std::string_view text, const CsvRules& rules, Statement& statement,
                        std::string& fault);

// An amount of a statement in cents: "1,234.56", "-12.5", "(12.00)" for a
// negative one, "12.00-", "$12"; the mark of the decimals is `decimal_mark`,
// the other one separates thousands. False for anything else or an amount of
// 20,000,000.00 or more.
bool read_statement_amount(std::string_view text, char decimal_mark, Money& amount);

// A date by a format of %d, %m, %Y (four digits), %y (two: 1941 to 2040)
// and other characters that must be there as they are.
bool read_statement_date(std::string_view text, std::string_view format, DayDate& date);

}  // namespace velkor
