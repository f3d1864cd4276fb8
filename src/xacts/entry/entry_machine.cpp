/*
 * Runs the entry as a loop over the batch's current step: a step moves on by changing the step or
 * the line number and ends the loop by returning a reason. finish_line opens the next line and
 * decides from the kind of the finished one whether it becomes a transfer's counterpart, another
 * split part or a fresh transaction. What must last between passes, such as the posted flag, split
 * header and transfer account, is kept in the batch.
 */
#include "xacts/entry/entry_machine.h"

#include <vector>

#include "context/messages.h"
#include "register/ledger.h"
#include "register/name_lookup.h"
#include "register/posting.h"
#include "transactions/entry_rules.h"
#include "ui/alerts.h"
#include "ui/screen.h"
#include "values/money.h"
#include "values/text.h"
#include "xacts/paste/paste_lists.h"

namespace velkor {

namespace {

constexpr int kNoRoomLeft = 2;  // lines kept free at a batch's end: no transaction starts there

std::string standard_page_warning(int limit, int line) {
    return "A maximum of " + std::to_string(limit) +
           " transactions permitted on a standard transaction page. You're now starting " +
           std::to_string(line) + ".";
}

}  // namespace

EntryEnd run_entry(EntryBatch& batch, EntryLines& lines) {
    return EntryMachine(batch, lines).run();
}

EntryEnd EntryMachine::run() {
    for (;;) {
        XactLine& line = current();
        // A kind may come in negated; the tests below work on the positive value, so -3 becomes 3.
        if (line.kind < 0) line.kind = static_cast<std::int16_t>(-line.kind);
        if (line.account == 0 && batch_.default_account != 0)
            line.account = static_cast<std::int16_t>(batch_.default_account);
        // Worked out anew on each pass, because a step may have changed the line's kind or moved
        // to another line.
        batch_.in_split = is_part_line() || is_split_header(line.kind);
        show_split_status();
        paste_step_changed(batch_.step);
        Outcome end;
        switch (batch_.step) {
            case EntryStep::Account:
                end = account_step();
                break;
            case EntryStep::Date:
                end = date_step();
                break;
            case EntryStep::ConfirmQuestion:
                end = confirm_step();
                break;
            case EntryStep::Payee:
                end = payee_step();
                break;
            case EntryStep::IncomeCategory:
                end = category_step(true);
                break;
            case EntryStep::ExpenseCategory:
                end = category_step(false);
                break;
            case EntryStep::CheckNumber:
                end = check_number_step();
                break;
            case EntryStep::Amount:
                end = amount_step();
                break;
            case EntryStep::Comment:
                end = comment_step();
                break;
        }
        if (end) {
            lines_.show_status({});
            return *end;
        }
    }
}

XactLine EntryMachine::previous() {
    if (batch_.line <= 1) return empty_line();
    return lines_.line(batch_.line - 1);
}

void EntryMachine::draw_all(int n) {
    for (int column = 1; column <= static_cast<int>(LineColumn::Memo); ++column)
        lines_.draw_cell(n, static_cast<LineColumn>(column));
}

bool EntryMachine::is_part_line() { return is_split_part(current().kind); }

EntryEnd EntryMachine::leave_for_edit(const StepAnswer& answer) {
    batch_.left_by_cursor = answer.by_cursor;
    return EntryEnd::LeaveForEdit;
}

void EntryMachine::show_split_status() {
    if (!batch_.in_split) {
        lines_.show_status({});
        return;
    }
    // The header is the nearest line above that is one.
    int header = batch_.line;
    while (header > 1 && !is_split_header(lines_.line(header).kind))
        --header;
    batch_.split_header = header;
    const bool income = is_deposit_side(lines_.line(header).kind);
    lines_.show_status(income ? "Multiple Incomes" : "Multiple Expenses");
}

bool EntryMachine::batch_full_at_account() {
    if (!batch_.standard_page()) return batch_.line > batch_.line_limit - kNoRoomLeft;
    if (batch_.line > batch_.line_limit) return true;
    if (batch_.line >= batch_.line_limit - 1 && batch_.warned_line != batch_.line) {
        batch_.warned_line = batch_.line;
        report_warning(standard_page_warning(batch_.line_limit, batch_.line));
    }
    return false;
}

void EntryMachine::drop_current() { lines_.drop_line(batch_.line); }

// Needs a line above. The drop comes first because it uses the current number. The line returned
// to is already posted, so the flag is set again; otherwise its posting would not be known when
// backing up further.
void EntryMachine::back_to_previous_comment() {
    drop_current();
    --batch_.line;
    lines_.enter_line(batch_.line);
    batch_.step = EntryStep::Comment;
    batch_.line_posted = true;
}

// Warns only when the posting takes the balance from above zero to below it: 50 to -20 warns, 0 to
// -20 or -20 to -50 does not.
void EntryMachine::post_with_warning(XactLine& line) {
    const MoneySum before = account_balance(line.account);
    post_line(+1, line);
    batch_.line_posted = true;
    const MoneySum after = account_balance(line.account);
    if (before > 0 && after < 0)
        report_warning("The balance in this account is about to go negative");
}

// Posts again with the opposite sign, so the line must still hold the values it was posted with.
void EntryMachine::take_back(XactLine& line) {
    post_line(-1, line);
    batch_.line_posted = false;
}

// Holds a single snapshot for give_back_check_number, which restores it to whatever account the
// line then names; the line's account must not change in between.
void EntryMachine::save_check_number() {
    const Account& account = ledger().accounts[current().account];
    batch_.saved_check_number = account.last_check_number;
    batch_.saved_check_text = account.check_text;
}

void EntryMachine::give_back_check_number() {
    XactLine& line = current();
    line.check_number = spaces(6);
    Account& account = ledger().accounts[line.account];
    account.last_check_number = batch_.saved_check_number;
    account.check_text = batch_.saved_check_text;
    draw(LineColumn::ChkNum);
}

// The transfer's payee names the other account; without a match its own account is used.
// `transfer` must be a copy, since current() ends earlier references into the list.
void EntryMachine::make_counterpart(const XactLine& transfer) {
    const NameMatch match =
        match_name(NameTable::Accounts, trim(transfer.payee), LookupContext::All);
    const int other = match.candidates.empty() ? transfer.account : account_at(match.candidates[0]);
    XactLine& line = current();
    const std::int16_t record = line.number;
    line = transfer_counterpart(transfer, other, transfer.kind == SplitTransferOut);
    line.number = record;
    // Posted here because finish_line sends this line straight to its Comment step, past the
    // Amount step.
    post_with_warning(line);
    draw_all(batch_.line);
}

EntryMachine::Outcome EntryMachine::finish_line() {
    const XactLine done = current();
    draw(LineColumn::Memo);
    batch_.step = EntryStep::Account;
    ++batch_.line;
    batch_.line_posted = false;
    lines_.enter_line(batch_.line);
    switch (done.kind) {
        case TransferOut:
        case SplitTransferOut:
            // The counterpart carries the other account, so this one is kept for the line that
            // follows it.
            batch_.transfer_account = done.account;
            make_counterpart(done);
            batch_.step = EntryStep::Comment;
            return std::nullopt;
        case TransferIn:
            current().account = static_cast<std::int16_t>(batch_.transfer_account);
            return std::nullopt;
        case SplitTransferIn:
        case IncomeSplitHeader:
        case IncomeSplitPart:
        case ExpenseSplitHeader:
        case ExpenseSplitPart:
            // Without room for another part, the line just opened is removed and the batch ends on
            // the last part, after its sum is checked.
            if (batch_full_at_account()) {
                drop_current();
                --batch_.line;
                warn_unless_split_whole(batch_.line);
                return EntryEnd::Full;
            }
            if (done.kind == SplitTransferIn)
                current().account = static_cast<std::int16_t>(batch_.transfer_account);
            current().date = done.date;
            return continue_split();
        default:
            return std::nullopt;
    }
}

EntryMachine::Outcome EntryMachine::continue_split() {
    const XactLine header = lines_.line(batch_.split_header);
    std::vector<XactLine> parts;
    for (int n = batch_.split_header + 1; n < batch_.line; ++n)
        parts.push_back(lines_.line(n));
    const Money remaining = split_remainder(header, parts);
    const XactLine above = previous();

    XactLine& line = current();
    // An amount already on the line is kept if it fits: with 1500 remaining, 1200 stays, while 0
    // or 2000 is replaced by 1500.
    const bool holds_amount = line.amount != 0 && line.amount <= remaining;
    // Yes leaves the new line at the Account step set by finish_line; no goes on to a further part
    // with a zero amount.
    if (remaining == 0 && !holds_amount) {
        const YesNoAnswer answer =
            ask_yes_no(0, "Sum of parts equals whole amount. End split transaction?", kAskBackup);
        if (answer.code == kAnswerBackup) {
            back_to_previous_comment();
            return std::nullopt;
        }
        if (answer.yes) {
            batch_.in_split = false;
            return std::nullopt;
        }
    }
    XactLine& part = current();
    if (!holds_amount) part.amount = remaining;
    part.kind = next_part_kind(above.kind);
    part.account = above.kind == SplitTransferIn
                       ? static_cast<std::int16_t>(batch_.transfer_account)
                       : above.account;
    part.date = above.date;
    part.confirmation = "Split ";
    part.payee = header.payee;
    part.check_number = header.check_number;
    part.category = 0;
    draw_all(batch_.line);
    batch_.step =
        part.kind == IncomeSplitPart ? EntryStep::IncomeCategory : EntryStep::ExpenseCategory;
    return std::nullopt;
}

void EntryMachine::warn_unless_split_whole(int last_part) {
    const XactLine header = lines_.line(batch_.split_header);
    MoneySum sum = 0;
    for (int n = batch_.split_header + 1; n <= last_part; ++n) {
        const XactLine part = lines_.line(n);
        // The incoming side of a transfer repeats its outgoing line: a part of 60 and a transfer
        // of 30 make 90, not 120.
        if (part.kind != SplitTransferIn) sum += part.amount;
    }
    // A zero sum passes silently, so a split with no parts yet gives no warning.
    if (sum != header.amount && sum != 0) {
        report_warning("Sum of parts (" + money_text(sum, "") + ") does not equal whole amount (" +
                       money_text(header.amount, "") + ")");
    }
}

// The part being entered is left out of the sum. Its line stays in the list, emptied and void but
// with its record number, and entry starts again on it at the Account step.
void EntryMachine::terminate_split() {
    warn_unless_split_whole(batch_.line - 1);
    XactLine& line = current();
    const std::int16_t record = line.number;
    line = empty_line();
    line.number = record;
    line.kind = VoidXact;
    batch_.in_split = false;
    draw_all(batch_.line);
    batch_.step = EntryStep::Account;
}

}  // namespace velkor
