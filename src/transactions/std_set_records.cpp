/*
 * Finds, counts, deletes and copies the transactions of standard sets. Membership is read afresh
 * from the Std month index on each call, by comparing entry dates with the negated set number.
 * Deleting and cloning save the register themselves, but the StdSet is only altered in memory and
 * flagged as changed.
 */
#include "transactions/std_set_records.h"

#include <cstdlib>

#include "context/messages.h"
#include "register/filing.h"
#include "register/index_entries.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/register_save.h"
#include "transactions/std_set_rules.h"
#include "values/text.h"

namespace velkor {

namespace {

// Set numbers count from 1 and the table from 0, so set 3 is sets[2]. The number is not checked
// here; callers pass 1 to kStdSetCount.
StdSet& set_of(StdSets& sets, int number) { return sets[static_cast<std::size_t>(number - 1)]; }

}  // namespace

std::vector<std::int16_t> std_set_records(int number) {
    std::vector<std::int16_t> records;
    MonthIndex index;
    // An index that cannot be read gives the same empty list as a set without entries.
    if (read_month_index(kSlotStandard, index) < 0) return records;
    for (int k = 0; k < index.count && records.size() < kStdSetLineLimit; ++k) {
        if (index.dates[static_cast<std::size_t>(k)] == -number)
            records.push_back(index.records[static_cast<std::size_t>(k)]);
    }
    return records;
}

void recount_std_sets(StdSets& sets) {
    // Cleared before the index is read, so that a failed read leaves each count at 0 and not at an
    // old value.
    for (StdSet& set : sets)
        set.line_count = 0;
    MonthIndex index;
    if (read_month_index(kSlotStandard, index) < 0) return;
    for (int k = 0; k < index.count; ++k) {
        const int number = -index.dates[static_cast<std::size_t>(k)];
        // The range test keeps a stray date from reaching outside the table: -3 counts for set 3,
        // a positive date for none.
        if (number >= 1 && number <= kStdSetCount) ++set_of(sets, number).line_count;
    }
}

std::string no_entries_text(const StdSets& sets, int number) {
    return "Set " + std::to_string(number) + " (" +
           trim(sets[static_cast<std::size_t>(number - 1)].title) + ") has no entries.";
}

void delete_std_set(StdSets& sets, int number) {
    const std::vector<std::int16_t> records = std_set_records(number);
    MonthIndex index;
    if (!records.empty() && read_month_index(kSlotStandard, index) >= 0) {
        for (std::int16_t record : records) {
            XactLine line;
            if (read_line(record, line)) {
                // Taken back while the line still has the kind it was stored with; the sign
                // changes only afterwards.
                post_line(-1, line);
                // Out of every index, the record is known as deleted when read.
                line.kind = static_cast<std::int16_t>(-std::abs(line.kind));
                // An already negative kind stays negative: 4 and -4 both end as -4.
                write_xact(record, line);
            }
            index_remove(index, record);
        }
        write_month_index(kSlotStandard, index);
        save_changes();
    }
    StdSet& set = set_of(sets, number);
    set.title = spaces(40);
    set.last_used = 0;
    set.recurrence = 0;
    set.line_count = 0;
    set.changed = true;
}

bool clone_std_set(StdSets& sets, int from, int to) {
    std::vector<XactLine> lines;
    for (std::int16_t record : std_set_records(from)) {
        XactLine line;
        // Lines passed over here are not in `lines` either, so they do not make the result false.
        if (!read_line(record, line) || line.kind <= 0) continue;
        // Without a record number the line is filed as a new one and leaves the source set's
        // record alone.
        line.number = kNoRecord;
        line.date = static_cast<DayDate>(-to);
        line.comment = 0;
        post_line(+1, line);
        lines.push_back(line);
    }
    // The pointers are taken only once `lines` is complete, since a push_back may move its
    // elements and leave earlier pointers dangling.
    std::vector<XactLine*> to_file;
    for (XactLine& line : lines)
        to_file.push_back(&line);
    const std::vector<bool> refused = file_lines(to_file);
    int filed = 0;
    for (bool r : refused)
        filed += r ? 0 : 1;
    save_changes();
    StdSet& target = set_of(sets, to);
    // Title, last use and recurrence come along with the record, but the count must be what was
    // really filed: of 5 lines with 1 refused, the copy shows 4 and the answer is false.
    target = set_of(sets, from);
    target.line_count = static_cast<std::int16_t>(filed);
    target.changed = true;
    return filed == static_cast<int>(lines.size());
}

}  // namespace velkor
