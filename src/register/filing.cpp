#include "register/filing.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "context/messages.h"
#include "register/frequent_payees.h"
#include "register/header_io.h"
#include "register/index_entries.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/posting.h"
#include "register/recent_xacts.h"
#include "register/record_io.h"
#include "values/date_text.h"
#include "values/month_slots.h"

namespace velkor {

namespace {

constexpr int kSlotCount = kSlotStandard + 1;

// What filing knows of each line before it changes anything.
struct LinePlan {
    int slot = 0;
    bool skipped = false;      // marked for deletion: not filed
    bool needs_entry = false;  // not yet in its month's index
    bool refused = false;
};

// Where the group that starts at `first` ends (one past its last line). The
// lines filed together or not at all are a split header with the parts that
// follow it, and a transfer with the counterpart that follows it; a line
// marked for deletion keeps its place in its group.
std::size_t group_end(std::span<XactLine* const> lines, std::size_t first) {
    const int kind = std::abs(lines[first]->kind);
    std::size_t end = first + 1;
    if (is_split_header(kind)) {
        while (end < lines.size() && is_split_part(std::abs(lines[end]->kind)))
            ++end;
    } else if (kind == TransferOut && end < lines.size() &&
               std::abs(lines[end]->kind) == TransferIn) {
        ++end;
    }
    return end;
}

// Reads every month the lines go to and notes which lines need a new entry
// there; answers the entries each month holds now.
std::array<int, kSlotCount> plan_entries(std::span<XactLine* const> lines,
                                         std::vector<LinePlan>& plan) {
    std::array<int, kSlotCount> held{};
    std::array<bool, kSlotCount> read{};
    MonthIndex& index = ledger().month_index;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (plan[i].skipped || read[plan[i].slot]) continue;
        const int slot = plan[i].slot;
        read[slot] = true;
        read_month_index(slot, index);
        held[slot] = index.count;
        for (std::size_t j = i; j < lines.size(); ++j) {
            if (plan[j].skipped || plan[j].slot != slot) continue;
            const XactLine& line = *lines[j];
            plan[j].needs_entry = !line.has_record() || index_find(index, line.number) < 0;
        }
    }
    return held;
}

// Why a group cannot be filed.
struct Misfit {
    enum { None, MonthFull, RegisterFull } reason = None;
    std::size_t line = 0;  // the line that finds its month full
};

// Whether the group of lines first to end fits into its months and into the
// record area; a group that fits is counted into `held` and `records`.
Misfit place_group(std::span<XactLine* const> lines, std::size_t first, std::size_t end,
                   const std::vector<LinePlan>& plan, std::array<int, kSlotCount>& held,
                   int& records) {
    std::array<int, kSlotCount> wanted = held;
    int new_records = 0;
    for (std::size_t i = first; i < end; ++i) {
        if (plan[i].skipped) continue;
        if (!lines[i]->has_record()) ++new_records;
        if (plan[i].needs_entry && ++wanted[plan[i].slot] > month_index_capacity(plan[i].slot))
            return {Misfit::MonthFull, i};
    }
    if (new_records > records) return {Misfit::RegisterFull, first};
    held = wanted;
    records -= new_records;
    return {};
}

// The line is taken out of the ledger again, and a line that has a record
// goes back to what the register holds and is posted as before.
void take_back(XactLine& line) {
    post_line(-1, line);
    if (line.has_record() && read_line(line.number, line)) post_line(+1, line);
}

void report_month_full(const XactLine& line) {
    report_error("Transaction " + line.payee + " on " + date_text(line.date, kDateStyleNumeric) +
                 " NOT recorded due to month maximum.");
}

// Decides for every group whether it is filed; a refused group is reported
// once and taken back line by line.
void refuse_groups_that_do_not_fit(std::span<XactLine* const> lines, std::vector<LinePlan>& plan,
                                   std::array<int, kSlotCount> held) {
    int records = records_left();
    for (std::size_t first = 0; first < lines.size();) {
        const std::size_t end = group_end(lines, first);
        const Misfit misfit = place_group(lines, first, end, plan, held, records);
        if (misfit.reason != Misfit::None) {
            if (misfit.reason == Misfit::MonthFull) {
                report_month_full(*lines[misfit.line]);
            } else {
                report_register_full();
            }
            for (std::size_t i = first; i < end; ++i) {
                if (plan[i].skipped) continue;
                plan[i].refused = true;
                take_back(*lines[i]);
            }
        }
        first = end;
    }
}

// Files one line of a group that fits into the index of its month `slot`.
void file_line(XactLine& line, const LinePlan& plan, MonthIndex& index, PayeeCounting payees) {
    if (!plan.needs_entry) {
        index.dates[index_find(index, line.number)] = line.date;
        return;
    }
    // The room for the record was made sure of before anything was filed.
    if (!line.has_record()) line.number = static_cast<std::int16_t>(add_record());
    index_insert(index, line.date, line.number);
    if (!is_split_part(line.kind)) remember_recent(line.account, line.number);
    write_xact(line.number, line);
    if (plan.slot != kSlotStandard && payees == PayeeCounting::Count) keep_frequent_payee(line);
}

}  // namespace

std::vector<bool> file_lines(std::span<XactLine* const> lines, PayeeCounting payees) {
    const std::size_t n = lines.size();
    std::vector<LinePlan> plan(n);
    for (std::size_t i = 0; i < n; ++i) {
        plan[i].slot = date_month_slot(lines[i]->date);
        plan[i].skipped = lines[i]->kind < 0;
    }
    refuse_groups_that_do_not_fit(lines, plan, plan_entries(lines, plan));

    std::vector<bool> done(n);
    for (std::size_t i = 0; i < n; ++i)
        done[i] = plan[i].skipped || plan[i].refused;
    MonthIndex& index = ledger().month_index;
    for (auto next = std::find(done.begin(), done.end(), false); next != done.end();
         next = std::find(done.begin(), done.end(), false)) {
        const int slot = plan[next - done.begin()].slot;
        read_month_index(slot, index);
        for (std::size_t i = next - done.begin(); i < n; ++i) {
            if (done[i] || plan[i].slot != slot) continue;
            file_line(*lines[i], plan[i], index, payees);
            done[i] = true;
        }
        write_month_index(slot, index);
    }

    std::vector<bool> refused(n);
    for (std::size_t i = 0; i < n; ++i)
        refused[i] = plan[i].refused;
    return refused;
}

}  // namespace velkor
