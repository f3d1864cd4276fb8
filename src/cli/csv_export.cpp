/*
 * Turns the loaded register into two CSV tables. The record table gives each line of an entry from
 * register_entries() its own row. The posting table takes the balanced transactions of
 * journal_transactions() and breaks them into moves between two accounts, each set against a pivot
 * posting. Both build rows through csv_row, so quoting and line ends are decided in one place.
 */
#include "cli/csv_export.h"

#include <initializer_list>

#include "cli/journal_export.h"
#include "cli/journal_transactions.h"
#include "cli/register_entries.h"
#include "register/ledger.h"
#include "values/text.h"

namespace velkor {

namespace {

const char* kind_name(int kind) {
    switch (kind) {
        case Deposit:
            return "deposit";
        case IncomeSplitHeader:
            return "income split";
        case IncomeSplitPart:
            return "income split part";
        case Payment:
            return "payment";
        case ExpenseSplitHeader:
            return "expense split";
        case ExpenseSplitPart:
            return "expense split part";
        case TransferOut:
            return "transfer out";
        case TransferIn:
            return "transfer in";
        case SplitTransferOut:
            return "split transfer out";
        case SplitTransferIn:
            return "split transfer in";
        default:
            return "other";
    }
}

std::string csv_row(std::initializer_list<std::string> fields) {
    std::string out;
    // The comma depends on `out` already holding text, so the first field must not be empty; both
    // row builders lead with the date.
    for (const std::string& field : fields)
        out += (out.empty() ? "" : ",") + csv_field(field);
    return out + "\r\n";
}

// The amount goes out as stored and the kind tells its direction: a payment stored as 12.50 reads
// 12.50 here but -12.50 in the posting table.
std::string record_row(const XactLine& line, const std::string& comment) {
    return csv_row({iso_date(line.date), trim(utf8_text(ledger().accounts[line.account].name)),
                    kind_name(line.kind), trim(utf8_text(line.payee)),
                    trim(utf8_text(shown_category_name(line))), trim(utf8_text(line.check_number)),
                    trim(utf8_text(line.confirmation)), decimal_amount(line.amount), comment});
}

// The posting every other posting of a transaction is set against: the
// opening account of the opening balances, else the entry's own account.
std::size_t pivot_of(const JournalTransaction& transaction) {
    // The opening account is pushed last when the opening balances are built; size() - 1 needs at
    // least one posting.
    return transaction.opening ? transaction.postings.size() - 1 : 0;
}

std::string posting_rows(const JournalTransaction& transaction) {
    std::string comment;
    for (const std::string& text : transaction.comments)
        comment += (comment.empty() ? "" : "; ") + text;
    const std::string date = iso_date(transaction.date);
    const std::string status = transaction.cleared() ? "*" : "";
    const std::size_t pivot = pivot_of(transaction);
    const JournalPosting& against = transaction.postings[pivot];
    std::string out;
    for (std::size_t i = 0; i < transaction.postings.size(); ++i) {
        if (i == pivot) continue;
        const JournalPosting& posting = transaction.postings[i];
        // Each row moves an account of the register when it can.
        const bool own = posting.asset != 0 && against.asset == 0;
        // For a payment of 12.50 the pivot is the register account, so the row shows that account
        // with -12.50, the expense posting negated. For opening balances the pivot lies outside
        // the register, so the posting's own account and amount are used unchanged.
        const JournalPosting& first = own ? posting : against;
        const JournalPosting& second = own ? against : posting;
        out += csv_row({date, transaction.code, transaction.description, first.account,
                        decimal_amount(own ? posting.amount : -posting.amount), second.account,
                        status, comment});
    }
    return out;
}

}  // namespace

std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        // An inner quote is doubled: say "hi" becomes "say ""hi""".
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string export_csv() {
    std::string out =
        "date,account,kind,payee,category,check number,confirmation,amount,comment\r\n";
    for (const RegisterEntry& entry : register_entries())
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            out += record_row(entry.lines[i], entry.comments[i]);
    return out;
}

std::string export_postings_csv() {
    std::string out = "date,code,description,account,amount,counterpart,status,comment\r\n";
    for (const JournalTransaction& transaction : journal_transactions())
        out += posting_rows(transaction);
    return out;
}

}  // namespace velkor
