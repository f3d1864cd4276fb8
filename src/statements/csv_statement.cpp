/*
 * Reads a bank's CSV text into statement lines as the rules direct. read_csv_statement splits the
 * text into rows of fields, passes over the header lines, and has read_row turn each remaining row
 * into a line with date, payee, signed amount, and category or transfer. The first row that does
 * not read ends the whole read with a fault naming its line. Each line also gets an identity built
 * from its row, so that equal rows stay apart. The amount and date readers can be called on their
 * own.
 */
#include "statements/csv_statement.h"

#include <cctype>
#include <map>
#include <vector>

#include "values/calendar.h"
#include "values/date_arithmetic.h"
#include "values/money.h"
#include "values/text.h"

namespace velkor {

namespace {

struct CsvRow {
    std::vector<std::string> fields;
    int line = 0;  // where the row starts
};

// Splits the text into rows; false with the line of a quote left open.
bool split_rows(std::string_view text, char separator, std::vector<CsvRow>& rows, int& open_at) {
    int line = 1;
    CsvRow row;
    row.line = 1;
    std::string field;
    bool quoted = false;
    // Set once the row has held any character besides its line end. It tells a row made of one
    // empty quoted field, which is kept, from a blank line, which is dropped.
    bool any = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // Two quotes inside a quoted field stand for one: "a ""b"" c" in quotes reads as a "b"
            // c. The second one is stepped over so that it does not close the field.
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                // A quoted field may run over several lines; counting them keeps the line numbers
                // of later rows right.
                if (c == '\n') ++line;
                field += c;
            }
            continue;
        }
        if (c == '"') {
            quoted = true;
            any = true;
        } else if (c == separator) {
            row.fields.push_back(field);
            field.clear();
            any = true;
        } else if (c == '\n' || c == '\r') {
            // CRLF counts as one line end; taken as two, it would number every following line too
            // high.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            if (any || !field.empty()) {
                row.fields.push_back(field);
                rows.push_back(row);
            }
            row = CsvRow{};
            field.clear();
            any = false;
            row.line = ++line;
        } else {
            field += c;
            any = true;
        }
    }
    if (quoted) {
        // The row's first line is reported, since an open quote swallows everything up to the end
        // of the text.
        open_at = row.line;
        return false;
    }
    // The last row may lack a line end and would otherwise be lost.
    if (any || !field.empty()) {
        row.fields.push_back(field);
        rows.push_back(row);
    }
    return true;
}

// Whitespace runs become one blank, control characters a blank too.
std::string normalised(std::string_view field) {
    std::string out;
    for (const char c : field) {
        // The cast keeps bytes above 0x7F, such as those of UTF-8 letters, from counting as
        // negative and so as control characters.
        const bool blank = static_cast<unsigned char>(c) < 0x20 || c == ' ';
        if (blank) {
            // No blank is added at the start or after another blank, so "ACME \t  LTD" becomes
            // "ACME LTD".
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    return trim(out);
}

bool read_digits(std::string_view text, std::size_t& at, int count_min, int count_max, int& value) {
    value = 0;
    int count = 0;
    // Stopping at count_max lets fields stand without a mark between them: with "%d%m", "0503"
    // gives day 5 and then month 3.
    while (at < text.size() && count < count_max &&
           std::isdigit(static_cast<unsigned char>(text[at]))) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    return count >= count_min;
}

const std::string* field_at(const CsvRow& row, int column) {
    // Column 0, a column the rules do not name, and a column past the end of a short row both give
    // nullptr, so callers need one test for either.
    if (column < 1 || column > static_cast<int>(row.fields.size())) return nullptr;
    return &row.fields[column - 1];
}

// What read_row makes of one row: the line when it succeeds, the fault when it returns false. The
// line may be partly filled after a failure.
struct RowReading {
    StatementLine line;
    std::string fault;
};

bool read_row(const CsvRow& row, const CsvRules& rules, RowReading& reading) {
    StatementLine& line = reading.line;
    line.source_line = row.line;
    const std::string* date = field_at(row, rules.date_column);
    const std::string* payee = field_at(row, rules.payee_column);
    if (!date || !payee) {
        reading.fault = "the row has " + std::to_string(row.fields.size()) +
                        " fields, fewer than the rules need";
        return false;
    }
    if (!read_statement_date(trim(*date), rules.date_format, line.date)) {
        reading.fault =
            "the date \"" + normalised(*date) + "\" does not read as " + rules.date_format;
        return false;
    }
    line.payee = normalised(*payee);
    if (rules.amount_column != 0) {
        const std::string* amount = field_at(row, rules.amount_column);
        if (!amount || !read_statement_amount(trim(*amount), rules.decimal_mark, line.amount)) {
            reading.fault =
                "the amount \"" + (amount ? normalised(*amount) : "") + "\" does not read";
            return false;
        }
    } else {
        const std::string* debit = field_at(row, rules.debit_column);
        const std::string* credit = field_at(row, rules.credit_column);
        const std::string out = debit ? trim(*debit) : "";
        const std::string in = credit ? trim(*credit) : "";
        Money amount = 0;
        // Equal means both columns are filled or both are empty, and neither gives a single
        // amount.
        if (out.empty() == in.empty() ||
            !read_statement_amount(out.empty() ? in : out, rules.decimal_mark, amount)) {
            reading.fault = "the row needs one amount, in the debit or in the credit column";
            return false;
        }
        // The column alone decides the sign, since some banks write debits with a minus and some
        // without: "20.00" and "-20.00" in the debit column both give -2000.
        const Money size = amount < 0 ? -amount : amount;
        line.amount = out.empty() ? size : -size;
    }
    if (const std::string* check = field_at(row, rules.check_column))
        line.check_number = normalised(*check);
    // Matched against the normalised payee, so a pattern with single blanks also fits a payee the
    // bank padded with several.
    if (const CsvRule* rule = rules.rule_for(line.payee)) {
        line.category = rule->category;
        line.transfer = rule->transfer;
    }
    return true;
}

}  // namespace

bool read_statement_amount(std::string_view text, char decimal_mark, Money& amount) {
    // The other mark is taken as the thousands mark, so the rules must name the right one: with
    // '.' as decimal mark, "12,50" reads as 1250 whole units.
    const char thousands = decimal_mark == '.' ? ',' : '.';
    bool negative = false;
    // Parentheses mean a negative amount: "(12.50)" gives -1250. A minus sign inside them is
    // refused below.
    if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
        negative = true;
        text = text.substr(1, text.size() - 2);
    }
    std::string s = trim(text);
    // The minus may stand at either end, as in "12.50-". It is taken off before the dollar sign,
    // so "-$5.00" reads and "$-5.00" does not.
    if (!s.empty() && (s.back() == '-' || s.front() == '-')) {
        if (negative) return false;
        negative = true;
        s = s.back() == '-' ? s.substr(0, s.size() - 1) : s.substr(1);
    } else if (!s.empty() && s.front() == '+') {
        s = s.substr(1);
    }
    if (!s.empty() && s.front() == '$') s = s.substr(1);
    long units = 0;
    long cents = 0;
    int decimals = -1;  // -1 until the decimal mark
    int digits = 0;
    for (const char c : trim(s)) {
        // Skipped only after a digit and before the decimal mark: "1,234.56" gives 1234 units and
        // 56 cents, a total of 123456.
        if (c == thousands && decimals < 0 && digits > 0) continue;
        if (c == decimal_mark && decimals < 0) {
            decimals = 0;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
        ++digits;
        if (decimals < 0) {
            units = units * 10 + (c - '0');
            // Tested at every digit, so a long run of digits is refused before the number can grow
            // out of range.
            if (units * 100 >= kMoneyLimit) return false;
        } else if (++decimals <= 2) {
            // Two decimals count and later ones must be 0: "12.500" reads as 1250, "12.505" is
            // refused.
            cents = cents * 10 + (c - '0');
        } else if (c != '0') {
            return false;
        }
    }
    if (digits == 0) return false;
    // A single decimal means tenths: "12.5" has cents 5, which become 50.
    if (decimals == 1) cents *= 10;
    const long total = units * 100 + cents;
    if (total >= kMoneyLimit) return false;
    amount = static_cast<Money>(negative ? -total : total);
    return true;
}

bool read_statement_date(std::string_view text, std::string_view format, DayDate& date) {
    // A part the format does not ask for stays -1 and makes the range test below fail, so a format
    // must give day, month and year.
    int year = -1, month = -1, day = -1;
    std::size_t at = 0;
    for (std::size_t f = 0; f < format.size(); ++f) {
        if (format[f] == '%' && f + 1 < format.size()) {
            const char code = format[++f];
            bool ok = false;
            if (code == 'd')
                ok = read_digits(text, at, 1, 2, day);
            else if (code == 'm')
                ok = read_digits(text, at, 1, 2, month);
            else if (code == 'Y')
                ok = read_digits(text, at, 4, 4, year);
            else if (code == 'y' && read_digits(text, at, 2, 2, year)) {
                // Two-digit years up to 40 fall in this century: 40 gives 2040 and 41 gives 1941.
                year += year <= 40 ? 2000 : 1900;
                ok = true;
            }
            if (!ok) return false;
        } else if (at >= text.size() || text[at++] != format[f]) {
            return false;
        }
    }
    // The whole text must be used up, so a date followed by a time is refused unless the format
    // covers it. The month is tested before month_last_day is asked about it.
    if (at != text.size() || year < 0 || month < 1 || month > 12 || day < 1 ||
        day > month_last_day(year, month))
        return false;
    return date_from_calendar(year, month, day, date);
}

bool read_csv_statement(std::string_view text, const CsvRules& rules, Statement& statement,
                        std::string& fault) {
    // Removes a UTF-8 byte order mark, which would otherwise become part of the first field.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text = text.substr(3);
    std::vector<CsvRow> rows;
    int open_at = 0;
    if (!split_rows(text, rules.separator, rows, open_at)) {
        fault = std::to_string(open_at) + ": a quoted field is not closed";
        return false;
    }
    std::vector<StatementLine> lines;
    std::map<std::string, int> seen;  // each normalised row, how often so far
    for (const CsvRow& row : rows) {
        // Compares the line of the text where the row starts, not a count of rows, so blank lines
        // among the headers count towards skip.
        if (row.line <= rules.skip) continue;
        RowReading reading;
        if (!read_row(row, rules, reading)) {
            fault = std::to_string(row.line) + ": " + reading.fault;
            return false;
        }
        std::string key;
        for (const std::string& field : row.fields)
            key += normalised(field) + '\x1f';
        // A new key starts at 0, so two equal rows end in "#0" and "#1" and remain two
        // transactions.
        reading.line.identity = "csv " + key + "#" + std::to_string(seen[key]++);
        lines.push_back(std::move(reading.line));
    }
    // An account already set in the statement is kept; the one from the rules only fills a gap.
    // The statement is changed only here, after every row has read.
    if (statement.account.empty()) statement.account = rules.account;
    statement.lines = std::move(lines);
    return true;
}

}  // namespace velkor
