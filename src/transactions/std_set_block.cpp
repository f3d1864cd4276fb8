/*
 * Builds a block of new lines from a set's stored transactions and later either withdraws or files
 * it. Each line is posted as soon as it is built, so the block already counts in the register
 * while the user reviews it. Discarding posts the lines again with the opposite sign, while
 * recording writes them back together with the set's last-used date.
 */
#include "transactions/std_set_block.h"

#include <algorithm>
#include <string>

#include "context/messages.h"
#include "register/atomic_change.h"
#include "register/check_numbers.h"
#include "register/header_io.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "register/unconfirmed_dates.h"
#include "transactions/entry_rules.h"
#include "values/text.h"

namespace velkor {

namespace {

// A transaction of the set as a new line of the block.
XactLine block_line(int record, DayDate date) {
    XactLine line;
    // A record that cannot be read still yields a line, an empty one, so the block keeps one slot
    // for each record.
    if (!read_line(record, line)) return empty_line();
    line.number = kNoRecord;
    line.date = date;
    if (line.comment != 0) {
        std::string comment;
        // The comment goes into a record of its own, so the new line does not share the set's.
        // With an unreadable comment or no record to be had, copy is 0 and the line goes without.
        const int copy = read_comment(line.comment, comment) ? add_record() : 0;
        if (copy != 0) write_comment(copy, comment);
        line.comment = static_cast<std::int16_t>(copy);
    }
    if (takes_automatic_number(line))
        line.check_number = next_check_number(
            ledger().accounts[static_cast<std::size_t>(line.account)].last_check_number);
    if (line.check_number.empty()) line.check_number = spaces(6);
    // The receiving end of a split transfer is treated like an ordinary line: its account decides
    // whether it is confirmed at once. Each of the three marks fills six characters.
    if (is_split_part(line.kind) && line.kind != SplitTransferIn) {
        line.confirmation = "Split ";
    } else if (auto_confirmed(line.account)) {
        line.confirmation = ".auto.";
    } else {
        line.confirmation = spaces(6);
    }
    return line;
}

}  // namespace

LineTable std_set_block(const std::vector<std::int16_t>& records, DayDate date) {
    busy_start("Setting up transactions for editing.");
    LineTable block = make_line_table(std::vector<std::int16_t>(records.size(), kNoRecord));
    for (std::size_t n = 0; n < records.size(); ++n) {
        // Slots count from 1, so records[0] goes to slot 1.
        LineSlot& slot = line_slot(block, static_cast<int>(n) + 1);
        slot.line = block_line(records[n], date);
        slot.flags |= kLineNew | kLineChanged;
        post_line(+1, slot.line);
    }
    busy_done();
    return block;
}

void discard_std_set_block(LineTable& block) {
    for (int n = 1; n <= line_count(block); ++n) {
        XactLine& line = line_at(block, n);
        if (line.kind > 0) post_line(-1, line);
    }
    settle_unconfirmed_dates();
    restore_check_numbers();
}

std::vector<std::int16_t> record_std_set_block(LineTable& block, StdSet& set, int number,
                                               DayDate date) {
    busy_start("Please wait while the disk is updated.");
    AtomicChange change;
    write_back(block);
    const std::vector<std::int16_t> filed = line_list(block, false);
    // One entry above 0 is enough to call the set used. Without any, last_used stays as it was and
    // the set falls due as before.
    if (std::any_of(filed.begin(), filed.end(), [](std::int16_t entry) { return entry > 0; })) {
        set.last_used = date;
        // The flag is cleared only when the write succeeds; after a failure the set still counts
        // as changed.
        set.changed = !write_std_set(number, set);
    }
    save_changes();
    change.commit();
    busy_done();
    return filed;
}

}  // namespace velkor
