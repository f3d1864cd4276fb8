/*
 * Turns the text of a rules file into a CsvRules and answers questions about it. read_csv_rules
 * cuts the text into lines and each line into a word and a value, and read_setting stores the
 * value in the field for that word. An "if" line opens a rule that the indented lines after it
 * fill in. Reading stops at the first line that does not fit; whether each rule is complete is
 * tested once all lines are in. The statement reader then uses the columns, account_for and
 * rule_for.
 */
#include "statements/csv_rules.h"

#include <cctype>
#include <charconv>

#include "values/text.h"

namespace velkor {

namespace {

bool contains_ignoring_case(std::string_view text, std::string_view part) {
    if (part.size() > text.size()) return false;
    for (std::size_t at = 0; at + part.size() <= text.size(); ++at)
        if (agree_ignoring_case(text.substr(at, part.size()), part)) return true;
    return false;
}

// Blanks and tabs off both ends.
std::string trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return "";
    return std::string(text.substr(first, text.find_last_not_of(" \t") - first + 1));
}

bool read_number(std::string_view text, int& number) {
    // from_chars takes no leading blank or plus sign and may stop early, so the end is compared as
    // well: "3" reads, "3x" does not. It does accept a minus sign, which the range test of 0 to
    // 10000 refuses.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0 &&
           number <= 10000;
}

bool read_column(std::string_view text, int& column) {
    // Columns count from 1, and 0 is kept to mean "not given", so a file may not name column 0.
    return read_number(text, column) && column >= 1;
}

bool read_separator(std::string_view text, char& separator) {
    // The value arrives with blanks and tabs trimmed off, so a tab character could never get here
    // and has to be spelled out. The double quote is refused because it encloses fields.
    if (text == "tab") {
        separator = '\t';
        return true;
    }
    if (text.size() != 1 || text[0] == '"') return false;
    separator = text[0];
    return true;
}

// One setting; its value is everything after the first blank.
bool read_setting(std::string_view word, const std::string& value, CsvRules& rules, bool indented) {
    if (indented) {
        // An indented line needs an "if" line somewhere above it and fills in the latest one.
        if (rules.rules.empty() || value.empty()) return false;
        if (word == "category")
            rules.rules.back().category = value;
        else if (word == "transfer")
            rules.rules.back().transfer = value;
        else
            return false;
        return true;
    }
    if (word == "if") {
        if (value.empty()) return false;
        // Starts with neither category nor transfer; the indented lines must supply exactly one of
        // them.
        rules.rules.push_back({value, "", ""});
        return true;
    }
    if (word == "separator") return read_separator(value, rules.separator);
    if (word == "skip") return read_number(value, rules.skip);
    if (word == "payee") return read_column(value, rules.payee_column);
    if (word == "amount") return read_column(value, rules.amount_column);
    if (word == "debit") return read_column(value, rules.debit_column);
    if (word == "credit") return read_column(value, rules.credit_column);
    if (word == "check") return read_column(value, rules.check_column);
    if (word == "account") {
        rules.account = value;
        return !value.empty();
    }
    if (word == "bank-account") {
        // The id ends at the first blank and the rest is the name, which may itself hold blanks:
        // "5550123 My Savings" gives "5550123" and "My Savings".
        const std::size_t blank = value.find_first_of(" \t");
        if (blank == std::string::npos) return false;
        rules.bank_accounts.push_back({value.substr(0, blank), trimmed(value.substr(blank + 1))});
        return true;
    }
    if (word == "decimal-mark") {
        if (value != "." && value != ",") return false;
        rules.decimal_mark = value[0];
        return true;
    }
    if (word == "date") {
        // Cut at the first blank: "1 %d.%m.%Y" gives column 1 and the format "%d.%m.%Y".
        const std::size_t blank = value.find(' ');
        if (blank == std::string::npos) return false;
        rules.date_format = trimmed(value.substr(blank + 1));
        return read_column(value.substr(0, blank), rules.date_column) && !rules.date_format.empty();
    }
    return false;
}

}  // namespace

bool CsvRules::names_columns() const {
    const bool split_amount = debit_column != 0 && credit_column != 0;
    // Exactly one way of giving amounts must be complete. The amount column alone passes, debit
    // with credit passes, and all three together or a debit column alone fail.
    return date_column != 0 && payee_column != 0 && (amount_column != 0) != split_amount;
}

std::string CsvRules::account_for(std::string_view id) const {
    // Compares the end of the id, so a line for "5550123" also fits a longer id ending in those
    // digits. The first line that fits wins, so a longer ending must stand above a shorter one it
    // contains.
    for (const auto& [bank_id, name] : bank_accounts)
        if (id.size() >= bank_id.size() && id.substr(id.size() - bank_id.size()) == bank_id)
            return name;
    return account;
}

const CsvRule* CsvRules::rule_for(std::string_view payee) const {
    // Rules are tried in file order, so a narrow pattern must come before a wider one that would
    // also match.
    for (const CsvRule& rule : rules)
        if (contains_ignoring_case(payee, rule.pattern)) return &rule;
    return nullptr;
}

bool read_csv_rules(std::string_view text, CsvRules& rules, std::string& fault) {
    // Starts from the defaults, so no setting from an earlier read survives. After a failure the
    // rules hold what was read up to the fault.
    rules = CsvRules{};
    int number = 0;
    while (!text.empty()) {
        ++number;
        const std::size_t end = text.find('\n');
        std::string line(text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Drops the carriage return of a CRLF line end, which trimmed would leave on the value.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Looked at before trimming, since the leading blank is all that marks a line as part of a
        // rule.
        const bool indented = !line.empty() && (line[0] == ' ' || line[0] == '\t');
        const std::string content = trimmed(line);
        if (content.empty() || content[0] == '#') continue;
        const std::size_t blank = content.find_first_of(" \t");
        const std::string word = content.substr(0, blank);
        const std::string value =
            blank == std::string::npos ? "" : trimmed(content.substr(blank + 1));
        if (!read_setting(word, value, rules, indented)) {
            fault = std::to_string(number) + ": cannot read \"" + content + "\"";
            return false;
        }
    }
    for (const CsvRule& rule : rules.rules) {
        // Equal means both empty or both set. This waits for the end of the text because a rule's
        // lines may still follow its "if" line.
        if (rule.category.empty() == rule.transfer.empty()) {
            fault = "the rule \"if " + rule.pattern + "\" must set one category or one transfer";
            return false;
        }
    }
    return true;
}

}  // namespace velkor
