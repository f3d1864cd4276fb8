/*
 * Carries an edit of one line over to the lines tied to it. keep_linked_lines first finds the
 * other end of a transfer by position and likeness and overwrites it; a line of a split goes on to
 * keep_split, which finds the group, checks that header and parts agreed before the edit, and asks
 * before changing them. Linked lines are changed between unpost_editor_line and post_editor_line,
 * so the ledger and the confirmed totals lose the old values before they gain the new ones. The
 * flags set on the slots tell the table's write-back what to file.
 */
#include "transactions/linked_lines.h"

#include <cstdlib>

#include "context/messages.h"
#include "register/posting.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr const char* kPartsNotUpdated =
    "This is one part of a multi-part transaction. Other parts not automatically updated.";

bool is_transfer_out(int kind) { return kind == TransferOut || kind == SplitTransferOut; }
bool is_transfer_in(int kind) { return kind == TransferIn || kind == SplitTransferIn; }

bool counts_as_confirmed(const EditedLines& lines, const XactLine& line) {
    return lines.mode == EditorMode::Confirm && lines.count_confirmed && line.kind > 0 &&
           line.account == lines.confirm_account && !trim(line.confirmation).empty();
}

void redraw(const EditedLines& lines, int line) {
    if (lines.redraw) lines.redraw(line);
}

// Asks, after the alert, whether the split follows the edit; Yes is the
// default.
bool split_follows(const EditedLines& lines, std::string_view question) {
    if (lines.alert) lines.alert();
    return ask_yes(Question{.text = question, .yes_default = true});
}

// An empty name must be refused first, since find would report it in every payee.
bool mentions(const std::string& payee, const std::string& name) {
    return !name.empty() && payee.find(name) != std::string::npos;
}

// The other end of a transfer line, when the two still look alike in at
// least three of date, payees and amount; 0 for none.
int transfer_partner(const EditedLines& lines, int n) {
    const XactLine line = line_at(lines.table, n);
    int other = 0;
    // The sending line stands directly before the receiving one, so only one neighbour is tried. A
    // line marked for deletion has a negative kind and finds none.
    if (is_transfer_out(line.kind) && n < line_count(lines.table)) other = n + 1;
    if (is_transfer_in(line.kind) && n > 1) other = n - 1;
    if (other == 0) return 0;
    const XactLine& partner = line_at(lines.table, other);
    const bool pair =
        is_transfer_out(line.kind) ? is_transfer_in(partner.kind) : is_transfer_out(partner.kind);
    if (!pair) return 0;
    // One field may differ, as the edited one does: with the amount changed from 50 to 60, the
    // date and both payees still give 3 and the pair holds. A second difference gives 2, and the
    // other line is left alone.
    const int alike =
        (line.date == partner.date) + mentions(line.payee, trim(account_name(partner.account))) +
        mentions(partner.payee, trim(account_name(line.account))) + (line.amount == partner.amount);
    return alike >= 3 ? other : 0;
}

void follow_transfer(const EditedLines& lines, int n, int other) {
    const XactLine line = line_at(lines.table, n);
    LineSlot& slot = line_slot(lines.table, other);
    // Unposted before any field changes, so that the old amount and date are what is taken back.
    unpost_editor_line(lines, slot.line);
    slot.line.amount = line.amount;
    move_line_date(slot, line.date);
    if (!trim(line.check_number).empty()) slot.line.check_number = line.check_number;
    post_editor_line(lines, slot.line);
    slot.flags |= kLineChanged;
    redraw(lines, other);
}

struct SplitGroup {
    int header = 0;
    int last = 0;  // the last part
};

// Parts marked for deletion still belong to their split.
bool is_part_of(int header_kind, int marked_kind) {
    const int kind = std::abs(marked_kind);
    const int part = header_kind == IncomeSplitHeader ? IncomeSplitPart : ExpenseSplitPart;
    return kind == part || kind == SplitTransferOut || kind == SplitTransferIn;
}

// Walks up from line n to the nearest header of its kind, then down over the parts that follow. A
// header marked for deletion is passed over, so the walk may end at an earlier split whose last
// part lies before n; the caller must compare n with `last`. `header` stays 0 when none is found.
SplitGroup split_group(const EditedLines& lines, int n) {
    const int kind = std::abs(line_at(lines.table, n).kind);
    const int header_kind = kind == IncomeSplitHeader || kind == IncomeSplitPart
                                ? IncomeSplitHeader
                                : ExpenseSplitHeader;
    SplitGroup group;
    for (int k = n; k >= 1 && group.header == 0; --k) {
        if (line_at(lines.table, k).kind == header_kind) group.header = k;
    }
    if (group.header == 0) return group;
    group.last = group.header;
    while (group.last < line_count(lines.table) &&
           is_part_of(header_kind, line_at(lines.table, group.last + 1).kind))
        ++group.last;
    return group;
}

// The parts' amounts, the edited line counted at `edited_amount`; parts
// marked for deletion count nothing.
MoneySum parts_sum(const EditedLines& lines, const SplitGroup& group, int edited,
                   Money edited_amount) {
    MoneySum sum = 0;
    for (int k = group.header + 1; k <= group.last; ++k) {
        const XactLine& part = line_at(lines.table, k);
        if (std::abs(part.kind) == SplitTransferIn) continue;
        // Tested before the kind, so a part just marked for deletion still counts at the given
        // amount.
        if (k == edited) {
            sum += edited_amount;
        } else if (part.kind > 0) {
            sum += part.amount;
        }
    }
    return sum;
}

// Whether the field may be copied to a line of the split: the receiving end
// of a transfer part keeps its own account, and transfer parts their payee,
// which names the other account.
bool takes_copy(int column, int kind) {
    if (column == kAccountColumn) return kind != SplitTransferIn;
    if (column == kPayeeColumn) return !is_transfer(kind);
    return true;
}

void copy_field(LineSlot& to, const XactLine& from, int column) {
    switch (column) {
        case kAccountColumn:
            to.line.account = from.account;
            break;
        case kDateColumn:
            move_line_date(to, from.date);
            break;
        case kPayeeColumn:
            to.line.payee = from.payee;
            break;
        case kCheckColumn:
            to.line.check_number = from.check_number;
            break;
    }
}

// `old_amount` and `new_amount`: what the edited line added to the parts'
// sum before the edit and after it.
void keep_split(const EditedLines& lines, int n, int column, Money old_amount, Money new_amount) {
    // A copy, because the loop below reads other lines and in a long split may reuse the slot of
    // line n.
    const XactLine line = line_at(lines.table, n);
    if (is_split_header(line.kind) && column == kAmountColumn)
        return report_warning(kPartsNotUpdated);
    const SplitGroup group = split_group(lines, n);
    if (group.header == 0 || n > group.last) return report_warning(kPartsNotUpdated);
    LineSlot& header = line_slot(lines.table, group.header);
    // The header must equal the parts as they were before the edit. With a header of 100 and parts
    // of 60 and 40, changing the 40 to 50 compares 100 with 60 + 40; after a Yes the header
    // becomes 60 + 50 = 110.
    if (header.line.amount != parts_sum(lines, group, n, old_amount))
        return report_warning(kPartsNotUpdated);
    if (column == kConfirmColumn || column == kCategoryColumn) return;
    if (column == kAmountColumn) {
        if (!split_follows(lines, "Update split-transaction header to maintain correct total?"))
            return;
        unpost_editor_line(lines, header.line);
        header.line.amount = static_cast<Money>(parts_sum(lines, group, n, new_amount));
        post_editor_line(lines, header.line);
        header.flags |= kLineChanged;
        redraw(lines, group.header);
        return;
    }
    if (!split_follows(lines, "Update all split-transaction parts to maintain consistency?"))
        return;
    for (int k = group.header; k <= group.last; ++k) {
        LineSlot& slot = line_slot(lines.table, k);
        if (k == n || !takes_copy(column, slot.line.kind)) continue;
        unpost_editor_line(lines, slot.line);
        copy_field(slot, line, column);
        post_editor_line(lines, slot.line);
        slot.flags |= kLineChanged;
        redraw(lines, k);
    }
}

}  // namespace

void unpost_editor_line(const EditedLines& lines, XactLine& line) {
    if (counts_as_confirmed(lines, line)) lines.count_confirmed(line, -1);
    post_line(-1, line);
}

void post_editor_line(const EditedLines& lines, XactLine& line) {
    post_line(+1, line);
    if (counts_as_confirmed(lines, line)) lines.count_confirmed(line, +1);
}

// The two states are tested separately: a refused new line is now held as deleted, so it is only
// counted out, while an older line is replaced by what the register holds.
void recount_refused_line(const EditedLines& lines, const RefusedLine& refused) {
    if (counts_as_confirmed(lines, refused.posted)) lines.count_confirmed(refused.posted, -1);
    if (counts_as_confirmed(lines, *refused.now)) lines.count_confirmed(*refused.now, +1);
}

void move_line_date(LineSlot& slot, DayDate date) {
    // Compared before the date is replaced. Flags only accumulate here, so kLineMonthMoved stays
    // set when a later change keeps within the new month.
    const bool same_month = date_month_slot(date) == date_month_slot(slot.line.date);
    slot.line.date = date;
    slot.flags |= same_month ? kLineDateMoved : kLineMonthMoved;
}

void keep_linked_lines(const EditedLines& lines, int line, int column, Money old_amount) {
    const int kind = line_at(lines.table, line).kind;
    if (is_transfer(kind) && lines.mode != EditorMode::Confirm) {
        const int partner = transfer_partner(lines, line);
        if (partner != 0) follow_transfer(lines, line, partner);
        // A transfer that is also a split part goes on, since the split's header may have to
        // follow.
        if (partner != 0 && !is_split_part(kind)) return;
    }
    if (is_split_header(kind) || is_split_part(kind))
        return keep_split(lines, line, column, old_amount, line_at(lines.table, line).amount);
    // Reached by a plain transfer without a matching neighbour, or in Confirm mode, where none is
    // looked for.
    if (is_transfer(kind) && column != kConfirmColumn && column != kCategoryColumn)
        report_warning(kPartsNotUpdated);
}

void keep_split_after_deletion(const EditedLines& lines, int line) {
    const XactLine& part = line_at(lines.table, line);
    if (!is_split_part(std::abs(part.kind))) return;
    const bool deleted = part.kind < 0;
    // Marking counts as an amount falling to 0, restoring as one rising from 0, so the kind must
    // be changed before this call. Deleting 40 from a split of 100 checks 60 + 40 against the
    // header, then offers 60.
    keep_split(lines, line, kAmountColumn, deleted ? part.amount : 0, deleted ? 0 : part.amount);
}

}  // namespace velkor
