#include "transactions/line_table.h"

#include <algorithm>
#include <cstdlib>

#include "context/messages.h"
#include "platform/termination.h"
#include "register/check_numbers.h"
#include "register/filing.h"
#include "register/index_entries.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/record_io.h"
#include "register/register_save.h"
#include "register/unconfirmed_dates.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

bool is_new_deleted(const LineSlot& slot) {
    return slot.held != 0 && !slot.line.has_record() && slot.line.kind < 0;
}

// The slots that hold a line, the spare too, by line number.
std::vector<LineSlot*> held_in_order(LineTable& table) {
    std::vector<LineSlot*> held;
    for (int s = 0; s <= kLineSlots; ++s) {
        if (table.slots[s].held != 0) held.push_back(&table.slots[s]);
    }
    std::sort(held.begin(), held.end(),
              [](const LineSlot* a, const LineSlot* b) { return a->held < b->held; });
    return held;
}

void set_entry(LineTable& table, const LineSlot& slot) {
    const std::int16_t record = slot.line.number;
    table.list[slot.held - 1] = slot.line.kind < 0 ? static_cast<std::int16_t>(-record) : record;
}

// The date of the line before, for a new line left without one.
DayDate previous_date(LineTable& table, int line) {
    if (line <= 1) return date_today();
    if (const LineSlot* before = held_slot(table, line - 1)) return before->line.date;
    XactLine read;
    const int entry = std::abs(line_entry(table, line - 1));
    if (entry != kNoRecord && read_line(entry, read)) return read.date;
    return date_today();
}

// Whether a line of kind `kind` belongs to the group of the line of kind
// `before` just above it: the parts after a split header, or the counterpart
// after a transfer. Lines marked for deletion keep their place.
bool continues_group(int before, int kind) {
    before = std::abs(before);
    kind = std::abs(kind);
    if (is_split_part(kind)) return is_split_header(before) || is_split_part(before);
    return before == TransferOut && kind == TransferIn;
}

bool opens_group(int kind) {
    kind = std::abs(kind);
    return is_split_header(kind) || is_split_part(kind) || kind == TransferOut;
}

// The kind of a line not in memory, as its register record holds it; 0 for
// a new line, not yet typed.
int stored_kind(const LineTable& table, int line) {
    const int entry = std::abs(line_entry(table, line));
    Xact stored;
    if (entry == kNoRecord || !read_xact(entry, stored)) return 0;
    return stored.kind;
}

// Adds the line `from` and the lines held beyond it, one `step` at a time,
// while they stay in its group.
void add_group_run(const LineTable& table, int from, int step, std::vector<int>& run) {
    for (int n = from;; n += step) {
        run.push_back(n);
        const LineSlot* next = held_slot(table, n + step);
        if (!next) return;
        const int kind = held_slot(table, n)->line.kind;
        if (!(step < 0 ? continues_group(next->line.kind, kind)
                       : continues_group(kind, next->line.kind)))
            return;
    }
}

// The lines in memory that share a group with the line about to be read in:
// they wait for it, so that a group is filed in one call. A new line may
// still join the group above it. None when one of them is `reused`, the
// line whose slot the arriving line takes.
std::vector<int> lines_awaiting(const LineTable& table, int arriving, int reused) {
    std::vector<int> waiting;
    if (arriving == 0) return waiting;
    const int kind = stored_kind(table, arriving);
    if (const LineSlot* before = held_slot(table, arriving - 1)) {
        const int above = before->line.kind;
        if (kind == 0 ? opens_group(above) : continues_group(above, kind))
            add_group_run(table, arriving - 1, -1, waiting);
    }
    if (const LineSlot* after = held_slot(table, arriving + 1)) {
        if (kind != 0 && continues_group(kind, after->line.kind))
            add_group_run(table, arriving + 1, +1, waiting);
    }
    if (std::find(waiting.begin(), waiting.end(), reused) != waiting.end()) waiting.clear();
    return waiting;
}

// The lines that wait for the line about to be read in, and for the line
// being entered, whose group may still go on there (it is not written back
// before it is finished).
std::vector<int> waiting_lines(const LineTable& table, int arriving, int reused) {
    std::vector<int> waiting = lines_awaiting(table, arriving, reused);
    if (table.entry_line == 0 || table.entry_line == arriving) return waiting;
    const std::vector<int> entry_group = lines_awaiting(table, table.entry_line, reused);
    waiting.insert(waiting.end(), entry_group.begin(), entry_group.end());
    return waiting;
}

bool wants_filing(const LineSlot& slot) {
    if (slot.line.kind <= 0 || slot.line.kind == EmptyXact) return false;
    return slot.flags & (kLineNew | kLineMonthMoved | kLineDateMoved);
}

struct OldEntry {
    int slot;
    int record;
    const LineSlot* line;
};

// Changed lines in the register that leave their month: where the register
// files them now.
std::vector<OldEntry> entries_to_remove(const std::vector<LineSlot*>& changed) {
    std::vector<OldEntry> old;
    for (const LineSlot* slot : changed) {
        if (!slot->line.has_record()) continue;
        Xact stored;
        if (!read_xact(slot->line.number, stored) || stored.kind <= 0) continue;
        const int stored_slot = date_month_slot(stored.date);
        if (slot->line.kind < 0 || stored_slot != date_month_slot(slot->line.date))
            old.push_back({stored_slot, slot->line.number, slot});
    }
    return old;
}

void remove_entries(const std::vector<OldEntry>& old, const std::vector<const LineSlot*>& refused) {
    MonthIndex& index = ledger().month_index;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        bool read = false;
        for (const OldEntry& entry : old) {
            if (entry.slot != slot) continue;
            if (std::find(refused.begin(), refused.end(), entry.line) != refused.end()) continue;
            if (!read && read_month_index(slot, index) < 0) break;
            read = true;
            index_remove(index, entry.record);
        }
        if (read) write_month_index(slot, index);
    }
}

void take_new_check_numbers(const std::vector<LineSlot*>& changed) {
    std::vector<XactLine> payments;
    for (const LineSlot* slot : changed) {
        const XactLine& line = slot->line;
        if ((slot->flags & kLineNew) && is_payment_side(line.kind) && !is_split_part(line.kind))
            payments.push_back(line);
    }
    take_check_numbers(payments, 0, static_cast<int>(payments.size()) - 1);
}

int write_back_lines(LineTable& table, int arriving, int reused) {
    // A termination meanwhile waits until the lines are filed and saved.
    const TerminationHold hold;
    const std::vector<int> waiting = waiting_lines(table, arriving, reused);
    std::vector<LineSlot*> changed;
    bool held_back = false;
    for (LineSlot* slot : held_in_order(table)) {
        if (slot->flags == 0) continue;
        const bool entering = table.entry_line != 0 && slot->held >= table.entry_line;
        const bool waits = std::find(waiting.begin(), waiting.end(), slot->held) != waiting.end();
        if (entering || waits) {
            held_back = true;
        } else {
            changed.push_back(slot);
        }
    }
    if (changed.empty()) {
        if (!held_back) settle_unconfirmed_dates();
        return 0;
    }

    for (LineSlot* slot : changed) {
        XactLine& line = slot->line;
        if (line.kind < 0) {
            slot->flags = line.has_record() ? kLineDeleted : 0;
        } else if ((slot->flags & kLineNew) && line.date == 0 && line.kind != EmptyXact) {
            post_line(-1, line);
            line.date = previous_date(table, slot->held);
            post_line(+1, line);
        }
    }
    const std::vector<OldEntry> old = entries_to_remove(changed);

    busy_start("changes being written to disk...");
    take_new_check_numbers(changed);
    std::vector<XactLine*> to_file;
    std::vector<LineSlot*> filed;
    for (LineSlot* slot : changed) {
        if (!wants_filing(*slot)) continue;
        to_file.push_back(&slot->line);
        filed.push_back(slot);
    }
    std::vector<XactLine> posted;
    for (const XactLine* line : to_file)
        posted.push_back(*line);
    const std::vector<bool> refusals = file_lines(to_file);
    std::vector<const LineSlot*> refused;
    std::vector<RefusedLine> told;
    for (std::size_t i = 0; i < filed.size(); ++i) {
        if (!refusals[i]) continue;
        refused.push_back(filed[i]);
        told.push_back({posted[i], &filed[i]->line});
    }
    remove_entries(old, refused);

    for (LineSlot* slot : changed) {
        XactLine& line = slot->line;
        const bool was_refused = std::find(refused.begin(), refused.end(), slot) != refused.end();
        if (was_refused) {
            // Filing took the line out of the ledger; a new one is held as
            // deleted, so that nothing edits or posts it until restored.
            if (!line.has_record()) line.kind = static_cast<std::int16_t>(-std::abs(line.kind));
            slot->flags = 0;
            set_entry(table, *slot);
            continue;
        }
        if (!line.has_record()) continue;
        write_xact(line.number, line);
        set_entry(table, *slot);
        slot->flags = 0;
    }
    // Lines still held back are posted but not filed: the dates wait for them.
    if (!held_back) settle_unconfirmed_dates();
    save_changes();
    if (table.written) table.written(told);
    busy_done();
    return static_cast<int>(refused.size());
}

}  // namespace

LineTable make_line_table(std::vector<std::int16_t> list) {
    LineTable table;
    table.list = std::move(list);
    return table;
}

int line_count(const LineTable& table) { return static_cast<int>(table.list.size()); }

int line_slot_number(int line) { return (line - 1) % kLineSlots + 1; }

std::int16_t line_entry(const LineTable& table, int line) {
    if (line < 1 || line > line_count(table)) return kNoRecord;
    return table.list[line - 1];
}

bool entry_marked_deleted(std::int16_t entry) { return entry < 0; }

LineSlot& line_slot(LineTable& table, int line) {
    LineSlot& own = table.slots[line_slot_number(line)];
    if (own.held == line) return own;
    if (table.slots[0].held == line) return table.slots[0];
    const bool entering = table.entry_line != 0 && own.held >= table.entry_line;
    LineSlot& slot = entering ? table.slots[0] : own;
    if (is_new_deleted(slot)) {
        slot.flags = 0;
    } else if (slot.held != 0 && slot.flags != 0) {
        write_back_lines(table, line, slot.held);
    }
    const std::int16_t entry = line_entry(table, line);
    slot.held = line;
    slot.flags = 0;
    if (entry == kNoRecord) {
        slot.line = empty_line();
        slot.flags |= kLineNew;
        return slot;
    }
    if (!read_line(std::abs(entry), slot.line)) {
        slot.line = empty_line();
        slot.line.number = static_cast<std::int16_t>(std::abs(entry));
    }
    if (entry_marked_deleted(entry))
        slot.line.kind = static_cast<std::int16_t>(-std::abs(slot.line.kind));
    return slot;
}

XactLine& line_at(LineTable& table, int line) { return line_slot(table, line).line; }

const LineSlot* held_slot(const LineTable& table, int line) {
    if (line < 1) return nullptr;
    const LineSlot& slot = table.slots[line_slot_number(line)];
    if (slot.held == line) return &slot;
    if (table.slots[0].held == line) return &table.slots[0];
    return nullptr;
}

int add_line(LineTable& table) {
    table.list.push_back(kNoRecord);
    return line_count(table);
}

bool mark_line_deleted(LineTable& table, int line) {
    LineSlot& slot = line_slot(table, line);
    if (slot.line.kind < 0) return false;
    slot.line.kind = slot.line.kind == EmptyXact ? static_cast<std::int16_t>(-VoidXact)
                                                 : static_cast<std::int16_t>(-slot.line.kind);
    if (slot.line.has_record()) slot.flags |= kLineDeleted;
    set_entry(table, slot);
    return true;
}

bool unmark_line_deleted(LineTable& table, int line) {
    LineSlot& slot = line_slot(table, line);
    if (slot.line.kind >= 0) return false;
    slot.line.kind = static_cast<std::int16_t>(-slot.line.kind);
    if (slot.flags & kLineDeleted) {
        slot.flags &= ~kLineDeleted;
    } else {
        slot.flags |= kLineNew;
    }
    set_entry(table, slot);
    return true;
}

int deleted_line_count(const LineTable& table) {
    int count = static_cast<int>(
        std::count_if(table.list.begin(), table.list.end(), [](std::int16_t e) { return e < 0; }));
    for (int s = 0; s <= kLineSlots; ++s) {
        if (is_new_deleted(table.slots[s])) ++count;
    }
    return count;
}

int write_back(LineTable& table) { return write_back_lines(table, 0, 0); }

int remove_deleted_lines(LineTable& table) {
    std::vector<bool> removed(table.list.size());
    for (int n = 1; n <= line_count(table); ++n) {
        const LineSlot* slot = held_slot(table, n);
        removed[n - 1] = entry_marked_deleted(table.list[n - 1]) || (slot && is_new_deleted(*slot));
    }
    std::vector<int> renumbered(table.list.size() + 1, 0);
    std::vector<std::int16_t> kept;
    for (int n = 1; n <= line_count(table); ++n) {
        if (removed[n - 1]) continue;
        kept.push_back(table.list[n - 1]);
        renumbered[n] = static_cast<int>(kept.size());
    }
    const int gone = line_count(table) - static_cast<int>(kept.size());
    if (gone == 0) return 0;

    std::array<LineSlot, kLineSlots + 1> slots = {};
    for (int s = 0; s <= kLineSlots; ++s) {
        LineSlot slot = table.slots[s];
        if (slot.held == 0 || renumbered[slot.held] == 0) continue;
        slot.held = renumbered[slot.held];
        LineSlot& place = s == 0 ? slots[0] : slots[line_slot_number(slot.held)];
        if (place.held == 0 || place.flags == 0) place = slot;
    }
    table.slots = slots;
    table.list = std::move(kept);
    return gone;
}

std::vector<std::int16_t> line_list(const LineTable& table, bool restore_deleted) {
    std::vector<std::int16_t> list = table.list;
    if (restore_deleted) {
        for (std::int16_t& entry : list)
            entry = static_cast<std::int16_t>(std::abs(entry));
    }
    return list;
}

}  // namespace velkor
