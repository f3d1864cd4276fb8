#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace velkor {

// How the rows of a bank's CSV statement read: a small text file of one
// setting a line ("# ..." lines and blank lines aside).
//
//   separator ;             the field separator: a character, or "tab"
//   skip 1                  header lines before the first row
//   date 1 %d.%m.%Y         the date's column (from 1) and format: %d %m %Y %y
//   payee 3                 the payee's column
//   amount 4                a signed amount, or instead:
//   debit 4 / credit 5      money out and money in, in columns of their own
//   check 2                 the check number's column
//   decimal-mark ,          the decimal mark of the amounts ("." unless given)
//   account Checking        the register account the statement is of
//   bank-account 5550123 Savings
//                           the register account of an OFX statement of the
//                           bank's account whose id ends in 5550123
//   if GROCER               payees that contain the text (case ignored) get
//     category Groceries    this category,
//   if TO SAVINGS
//     transfer Savings      or are a transfer to or from that account
struct CsvRule {
    std::string pattern;
    std::string category;
    std::string transfer;
};

struct CsvRules {
    char separator = ',';
    int skip = 0;
    int date_column = 0;  // columns count from 1; 0 when not given
    std::string date_format = "%Y-%m-%d";
    int payee_column = 0;
    int amount_column = 0;
    int debit_column = 0;
    int credit_column = 0;
    int check_column = 0;
    char decimal_mark = '.';
    std::string account;
    std::vector<std::pair<std::string, std::string>> bank_accounts;  // the bank's id, the name
    std::vector<CsvRule> rules;

    // Whether the date, the payee, and the amount or a debit and a credit
    // column are named, as a CSV statement needs.
    bool names_columns() const;
    // The register account of a statement of the bank's account `id`: a
    // bank-account line's, else the account line's.
    std::string account_for(std::string_view id) const;
    // The first rule whose pattern the payee contains, or nullptr.
    const CsvRule* rule_for(std::string_view payee) const;
};

// Reads rules from `text`; false with `fault` ("LINE: what is wrong") for a
// line that does not read. An OFX statement uses only the account and the
// `if` rules.
bool read_csv_rules(std::string_view text, CsvRules& rules, std::string& fault);

}  // namespace velkor
