/*
 * Reads an OFX file in two passes and joins the results. A scan of the text notes the line number,
 * date and amount of each transaction as written; libofx then parses the file at the path and
 * reports transactions and statements through callbacks. Both callbacks work on one Reading,
 * handed over as the context pointer, and the transactions reported are paired with the scanned
 * places by their order. The first fault is kept there, and the caller's vector is replaced only
 * when the whole file has read.
 */
#include "statements/ofx_statement.h"

#include <libofx/libofx.h>

#include <cmath>
#include <ctime>

#include "statements/csv_statement.h"
#include "values/date_arithmetic.h"
#include "values/money.h"

namespace velkor {

namespace {

// Where a transaction stands in the file, and the day it writes.
struct TransactionPlace {
    int line = 0;
    std::string posted;  // the first eight characters after <DTPOSTED>
    std::string amount;  // what <TRNAMT> holds
};

// The text of an element from `at`, its tag left out, up to the next tag or
// line end, blanks at its ends removed.
std::string element_text(const std::string& text, std::size_t at) {
    const std::size_t end = text.find_first_of("<\r\n", at);
    const std::string value =
        text.substr(at, end == std::string::npos ? std::string::npos : end - at);
    const std::size_t first = value.find_first_not_of(" \t");
    if (first == std::string::npos) return "";
    return value.substr(first, value.find_last_not_of(" \t") - first + 1);
}

// Only the text is folded to upper case, so `word` must be given in upper case.
bool starts_ignoring_case(const std::string& text, std::size_t at, std::string_view word) {
    if (at + word.size() > text.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(text[at + i])) != word[i]) return false;
    return true;
}

// The <STMTTRN> elements in file order, which is the order libofx reports
// them in.
std::vector<TransactionPlace> transaction_places(const std::string& text) {
    std::vector<TransactionPlace> places;
    int line = 1;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // Line ends are counted by LF alone, so CR LF counts once.
        if (text[at] == '\n') ++line;
        if (text[at] != '<') continue;
        if (starts_ignoring_case(text, at, "<STMTTRN>")) {
            places.push_back({line, "", ""});
        } else if (starts_ignoring_case(text, at, "<DTPOSTED>") && !places.empty()) {
            // The 10 skips "<DTPOSTED>" itself. "20240305120000[-5:EST]" leaves "20240305", the
            // day as written, with no time zone conversion that could move it to a neighbouring
            // day.
            places.back().posted = element_text(text, at + 10).substr(0, 8);
        } else if (starts_ignoring_case(text, at, "<TRNAMT>") && !places.empty()) {
            places.back().amount = element_text(text, at + 8);
        }
    }
    return places;
}

// State the two callbacks share during one parse; a fault that is not empty makes the later
// transactions be ignored.
struct Reading {
    std::vector<Statement> statements;
    std::vector<TransactionPlace> places;
    std::size_t next = 0;  // the next of places
    std::string fault;
    std::string file;
};

// Finds the statement of this bank account or appends an empty one, so there is one per account
// whichever callback comes first. Reports without an account id gather under "". The reference
// holds only until the next append, which may move the vector's elements.
Statement& statement_of(Reading& reading, const std::string& account) {
    for (Statement& statement : reading.statements)
        if (statement.bank_account == account) return statement;
    Statement statement;
    statement.file = reading.file;
    statement.bank_account = account;
    reading.statements.push_back(statement);
    return reading.statements.back();
}

// Rounds because a double seldom holds cents exactly: 0.29 * 100.0 gives slightly less than 29,
// which a bare cast would cut to 28. The range is tested before the cast, since converting a
// double that does not fit the integer type is undefined.
bool cents_of(double amount, Money& cents) {
    const double scaled = std::round(amount * 100.0);
    if (!std::isfinite(scaled) || std::fabs(scaled) >= static_cast<double>(kMoneyLimit))
        return false;
    cents = static_cast<Money>(scaled);
    return true;
}

// Takes the calendar day in UTC. tm_year counts from 1900 and tm_mon from 0, hence the two
// additions.
bool day_of(std::time_t time, DayDate& date) {
    std::tm parts{};
    if (!gmtime_r(&time, &parts)) return false;
    return date_from_calendar(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, date);
}

// Returns 0 on each path; a fault travels in reading.fault, with the line number in front.
int on_transaction(const OfxTransactionData data, void* context) {
    Reading& reading = *static_cast<Reading*>(context);
    if (!reading.fault.empty()) return 0;
    // With more transactions reported than places scanned, an empty place stands in, and its empty
    // date is then reported as a fault.
    const TransactionPlace place =
        reading.next < reading.places.size() ? reading.places[reading.next] : TransactionPlace{};
    // Moves on before the checks, so that the next report meets the next place.
    ++reading.next;
    const std::string where = std::to_string(place.line) + ": ";
    StatementLine line;
    line.source_line = place.line;
    // libofx only has to say that a date is there; the value comes from the text of the file. The
    // amount below is handled the same way.
    if (!data.date_posted_valid || !read_statement_date(place.posted, "%Y%m%d", line.date)) {
        reading.fault = where + "the transaction's date does not read";
        return 0;
    }
    if (!data.amount_valid || !read_statement_amount(place.amount, '.', line.amount)) {
        reading.fault = where + "the transaction's amount does not read";
        return 0;
    }
    // The id becomes the line's identity, by which a later import knows the line again, so an
    // empty one is refused like a missing one.
    if (!data.fi_id_valid || data.fi_id[0] == '\0') {
        reading.fault = where + "the transaction has no id (FITID)";
        return 0;
    }
    line.identity = std::string("ofx ") + data.fi_id;
    if (data.name_valid)
        line.payee = data.name;
    else if (data.memo_valid)
        line.payee = data.memo;
    if (data.check_number_valid) line.check_number = data.check_number;
    statement_of(reading, data.account_id_valid ? data.account_id : "").lines.push_back(line);
    return 0;
}

// Makes the statement even when it has no transactions. The balance and its date are converted
// into locals first and set together, so the statement never gets one without the other.
int on_statement(const OfxStatementData data, void* context) {
    Reading& reading = *static_cast<Reading*>(context);
    Statement& statement = statement_of(reading, data.account_id_valid ? data.account_id : "");
    Money balance = 0;
    DayDate date = 0;
    if (data.ledger_balance_valid && data.ledger_balance_date_valid &&
        cents_of(data.ledger_balance, balance) && day_of(data.ledger_balance_date, date)) {
        statement.closing_balance = balance;
        statement.closing_date = date;
    }
    return 0;
}

}  // namespace

bool looks_like_ofx(const std::string& text) {
    // Skips a UTF-8 byte-order mark, then blanks and line ends, before looking at the first word.
    std::size_t start = text.compare(0, 3, "\xEF\xBB\xBF") == 0 ? 3 : 0;
    start = text.find_first_not_of(" \t\r\n", start);
    if (start == std::string::npos) return false;
    if (text.compare(start, 9, "OFXHEADER") == 0) return true;
    // For XML, the OFX instruction has to stand whole within the first 512 characters from the
    // declaration on.
    const std::string head = text.substr(start, 512);
    return head.compare(0, 5, "<?xml") == 0 && head.find("<?OFX") != std::string::npos;
}

bool read_ofx_statements(const std::string& path, const std::string& text,
                         std::vector<Statement>& statements, std::string& fault) {
    // libofx writes its messages to standard error unless told not to.
    ofx_PARSER_msg = ofx_DEBUG_msg = ofx_STATUS_msg = ofx_INFO_msg = ofx_WARNING_msg =
        ofx_ERROR_msg = 0;
    Reading reading;
    reading.file = path;
    reading.places = transaction_places(text);
    LibofxContextPtr context = libofx_get_new_context();
    ofx_set_transaction_cb(context, on_transaction, &reading);
    ofx_set_statement_cb(context, on_statement, &reading);
    // libofx opens the file by itself, so `text` must be the content of the file at `path`;
    // otherwise the places do not belong to the transactions reported.
    const int result = libofx_proc_file(context, path.c_str(), AUTODETECT);
    libofx_free_context(context);
    // Looked at before the result of libofx, so that a message with a line number wins over the
    // general one.
    if (!reading.fault.empty()) {
        fault = reading.fault;
        return false;
    }
    if (result != 0 || reading.statements.empty()) {
        fault = " not an OFX statement that reads";
        return false;
    }
    statements = std::move(reading.statements);
    return true;
}

}  // namespace velkor
