/*
 * Writes the register as one CSV text, with a row for each record of the entries it is given. The
 * records of an entry stay together in their order, and the entry's comments are matched to them
 * by index. A field is quoted only where its content calls for it.
 */
#include "cli/csv_export.h"

#include "cli/journal_export.h"
#include "cli/register_entries.h"
#include "register/ledger.h"
#include "values/text.h"

namespace velkor {

namespace {

// Kinds without a name of their own are still exported, as "other".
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

std::string row(const XactLine& line, const std::string& comment) {
    // The order must match the header row in export_csv. The amount is written as stored, without
    // negating payments, so the kind column tells which way the money went.
    const std::string fields[] = {iso_date(line.date),
                                  trim(utf8_text(ledger().accounts[line.account].name)),
                                  kind_name(line.kind),
                                  trim(utf8_text(line.payee)),
                                  trim(utf8_text(shown_category_name(line))),
                                  trim(utf8_text(line.check_number)),
                                  trim(utf8_text(line.confirmation)),
                                  decimal_amount(line.amount),
                                  comment};
    std::string out;
    // The comma is left out while the row is still empty, which relies on the first field, the
    // date, having text.
    for (const std::string& field : fields)
        out += (out.empty() ? "" : ",") + csv_field(field);
    return out + "\r\n";
}

}  // namespace

// Quotes inside a quoted field are doubled: a"b becomes "a""b".
std::string csv_field(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

std::string export_csv() {
    std::string out =
        "date,account,kind,payee,category,check number,confirmation,amount,comment\r\n";
    // Each entry must hold at least as many comments as lines, as both are read with the same
    // index.
    for (const RegisterEntry& entry : register_entries())
        for (std::size_t i = 0; i < entry.lines.size(); ++i)
            out += row(entry.lines[i], entry.comments[i]);
    return out;
}

}  // namespace velkor
