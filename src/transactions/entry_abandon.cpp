/*
 * Takes back an unfinished entry so that no half-made transfer or split stays in the line table.
 * It first finds where the unwhole group begins, then walks from there down to the line being
 * entered, reversing postings and marking lines deleted, and last restores the check number saved
 * in the batch.
 */
#include "transactions/entry_abandon.h"

#include "register/ledger.h"
#include "register/posting.h"

namespace velkor {

namespace {

// The first line of what is not whole: the line being entered, or the
// transfer or split it belongs to.
int first_incomplete_line(LineTable& table, const EntryBatch& batch) {
    int first = batch.line;
    const int kind = line_at(table, first).kind;
    if ((kind == TransferIn || kind == SplitTransferIn) && first > 1) --first;
    const int header = batch.split_header;
    if (!batch.in_split || header < 1 || header > first) return first;
    MoneySum parts = 0;
    // Counterparts repeat their transfer's amount, so they stay out of the sum. With a header of
    // 10000 and earlier parts of 6000 the whole split goes; once they reach 10000, only the
    // current line or pair does.
    for (int n = header + 1; n < first; ++n) {
        const XactLine& part = line_at(table, n);
        if (part.kind != SplitTransferIn) parts += part.amount;
    }
    return header == first || parts != line_at(table, header).amount ? header : first;
}

bool took_check_number(const XactLine& first, bool whole_group, EntryStep step) {
    if (!is_payment_side(first.kind) || is_split_part(first.kind)) return false;
    return whole_group || step == EntryStep::CheckNumber || step == EntryStep::Amount ||
           step == EntryStep::Comment;
}

}  // namespace

void abandon_entry(LineTable& table, EntryBatch& batch) {
    if (batch.line < 1 || batch.line > line_count(table)) return;
    const int first = first_incomplete_line(table, batch);
    // A copy, because marking a line deleted negates its kind, which the check number test below
    // still needs.
    const XactLine opening = line_at(table, first);
    for (int n = first; n <= batch.line; ++n) {
        XactLine& line = line_at(table, n);
        if (line.kind <= 0) continue;
        if (n < batch.line || batch.line_posted) post_line(-1, line);
        mark_line_deleted(table, n);
    }
    batch.line_posted = false;
    if (took_check_number(opening, first < batch.line, batch.step)) {
        Account& account = ledger().accounts[static_cast<std::size_t>(opening.account)];
        account.last_check_number = batch.saved_check_number;
        account.check_text = batch.saved_check_text;
        account.changed = true;
    }
}

}  // namespace velkor
