/*
 * Turns typed payee, category and check number text into meanings, and derives the values and
 * lines that follow from an entry. Account arguments are internal indexes into the ledger's
 * account list, which supplies the names and auto-confirm flags. A payee read as a transfer yields
 * the other account's index, the value transfer_counterpart needs to build the matching line.
 */
#include "transactions/entry_rules.h"

#include "register/check_numbers.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kDepositMark = "...Deposit...";
constexpr int kPayeeWidth = 20;
constexpr int kCheckWidth = 6;

bool contains_ignoring_case(std::string_view text, std::string_view piece) {
    const std::string upper_text = to_upper(text);
    return upper_text.find(to_upper(piece)) != std::string::npos;
}

// The account a text names, quietly: its internal index, or 0.
int named_account(std::string_view text) {
    // When several accounts match, the first candidate is taken without asking.
    const NameMatch match = match_name(NameTable::Accounts, text, LookupContext::All);
    if (match.candidates.empty()) return 0;
    return account_at(match.candidates.front());
}

}  // namespace

bool is_ditto(std::string_view text) { return trim(text) == "'"; }

bool is_search_text(std::string_view text, std::string& stem) {
    const std::string trimmed = trim_right(text);
    if (trimmed.size() < 2 || trimmed.compare(trimmed.size() - 2, 2, "..") != 0) return false;
    // All trailing dots go, not just two: "Smith...." gives "Smith". Text made of dots alone still
    // counts as a search, with an empty stem.
    const size_t end = trimmed.find_last_not_of('.');
    stem = end == std::string::npos ? std::string() : trimmed.substr(0, end + 1);
    return true;
}

// The order of the tests decides. The deposit mark itself ends in "..", so it must be caught
// before the search test. Account names come before the DEPOSIT keyword, so text that matches both
// is read as the account.
PayeeReading read_payee(std::string_view typed, int own_account) {
    PayeeReading reading;
    const std::string text = trim(typed);
    if (text.empty()) {
        reading.meaning = PayeeMeaning::Blank;
        reading.text = fit("Blank", kPayeeWidth);
        return reading;
    }
    if (contains_ignoring_case(text, kDepositMark)) {
        reading.meaning = PayeeMeaning::Deposit;
        reading.text = fit(kDepositMark, kPayeeWidth);
        return reading;
    }
    if (const int account = named_account(text); account != 0) {
        reading.meaning =
            account == own_account ? PayeeMeaning::OwnAccount : PayeeMeaning::Transfer;
        reading.account = account;
        reading.text = fit(ledger().accounts[account].name, kPayeeWidth);
        return reading;
    }
    if (keyword_match(text, "DEPOSIT")) {
        reading.meaning = PayeeMeaning::Deposit;
        reading.text = fit(kDepositMark, kPayeeWidth);
        return reading;
    }
    std::string stem;
    if (is_search_text(text, stem)) {
        reading.meaning = PayeeMeaning::Search;
        reading.text = stem;
        return reading;
    }
    reading.text = fit(text, kPayeeWidth);
    return reading;
}

CategoryWord category_word(std::string_view typed) {
    const std::string text = trim(typed);
    if (keyword_match(text, "SPLIT") || keyword_match(text, "MULTI")) return CategoryWord::Split;
    if (keyword_match(text, "XFER")) return CategoryWord::Transfer;
    return CategoryWord::None;
}

bool check_numbers_exhausted(std::int32_t last) { return last >= kLastCheckNumber; }

// A last number of 41 gives "42" behind four spaces; 0 and 999999 both give an empty string.
std::string next_check_number(std::int32_t last) {
    if (last == 0 || check_numbers_exhausted(last)) return {};
    return pad_left(std::to_string(last + 1), kCheckWidth);
}

bool doubtful_check_number(std::string_view text, bool automatic_numbering) {
    if (automatic_numbering) return text.find('.') != std::string_view::npos;
    return is_check_number_value(text);
}

bool takes_automatic_number(const XactLine& line) {
    if (!trim(line.check_number).empty() || line.date < 0) return false;
    return line.kind == Payment || line.kind == ExpenseSplitHeader || line.kind == TransferOut;
}

// A counterpart repeats the amount of its SplitTransferOut, so counting it would subtract that
// part twice. A header of 10000 with parts of 6000 and 1500 leaves 2500; parts beyond the header's
// amount make the result negative.
Money split_remainder(const XactLine& header, std::span<const XactLine> parts) {
    MoneySum sum = 0;
    for (const XactLine& part : parts) {
        if (part.kind == IncomeSplitPart || part.kind == ExpenseSplitPart ||
            part.kind == SplitTransferOut) {
            sum += part.amount;
        }
    }
    return static_cast<Money>(header.amount - sum);
}

bool auto_confirmed(int account) {
    // The range test comes before the indexing, so index 0 or one past the table is simply not
    // auto-confirmed.
    const std::vector<Account>& accounts = ledger().accounts;
    if (account < 1 || account >= static_cast<int>(accounts.size())) return false;
    return accounts[account].auto_confirm || account == cash_account();
}

std::string counterpart_payee(int account) {
    // The fixed text takes 10 of the 20 characters, so a name longer than 10 loses the closing
    // parenthesis. The index is not checked here and must be a valid account.
    return fit("Payment (" + trim_right(ledger().accounts[account].name) + ")", kPayeeWidth);
}

XactLine transfer_counterpart(const XactLine& transfer, int other_account, bool in_split) {
    XactLine line = empty_line();
    line.kind = transfer.kind == SplitTransferOut ? SplitTransferIn : TransferIn;
    line.account = static_cast<std::int16_t>(other_account);
    line.category = 0;
    line.date = transfer.date;
    const std::string auto_mark = ".auto.";
    // The other account's own rule comes first. An ".auto." on the transfer reflects the first
    // account's rule, so it is not carried over and the counterpart starts blank, as it does
    // within a split; other marks are copied.
    if (auto_confirmed(other_account)) {
        line.confirmation = auto_mark;
    } else if (in_split || transfer.confirmation == auto_mark) {
        line.confirmation = spaces(kCheckWidth);
    } else {
        line.confirmation = transfer.confirmation;
    }
    line.payee = counterpart_payee(transfer.account);
    line.check_number = transfer.check_number;
    line.amount = transfer.amount;
    return line;
}

std::int16_t next_part_kind(int kind) {
    if (kind == IncomeSplitHeader || kind == IncomeSplitPart) return IncomeSplitPart;
    return ExpenseSplitPart;
}

}  // namespace velkor
