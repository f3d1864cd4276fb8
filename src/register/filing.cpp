#include "register/filing.h"

#include <algorithm>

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
#include "values/report.h"

namespace velkor {

namespace {

FrequentPayeeHook frequent_payee_hook = nullptr;

// The month has no room for the line: it is taken out of the ledger again,
// and a line that has a record goes back to what the register holds.
void refuse_line(XactLine& line) {
    report_error("Transaction " + line.payee + " on " + date_text(line.date, kDateStyleNumeric) +
                 " NOT recorded due to month maximum.");
    post_line(-1, line);
    if (line.has_record() && read_line(line.number, line)) post_line(+1, line);
}

// Files one line into the index of its month `slot`; false when refused.
bool file_line(XactLine& line, int slot, MonthIndex& index) {
    if (line.has_record()) {
        const int at = index_find(index, line.number);
        if (at >= 0) {
            index.dates[at] = line.date;
            return true;
        }
    }
    if (index.count >= month_index_capacity(slot)) {
        refuse_line(line);
        return false;
    }
    if (!line.has_record()) {
        const int record = add_record();
        if (record == 0) {  // the record area is full (reported)
            post_line(-1, line);
            return false;
        }
        line.number = static_cast<std::int16_t>(record);
    }
    index_insert(index, line.date, line.number);
    if (!is_split_part(line.kind)) remember_recent(line.account, line.number);
    write_xact(line.number, line);
    if (slot != kSlotStandard && frequent_payee_hook) frequent_payee_hook(line);
    return true;
}

}  // namespace

FrequentPayeeHook set_frequent_payee_hook(FrequentPayeeHook hook) {
    const FrequentPayeeHook previous = frequent_payee_hook;
    frequent_payee_hook = hook;
    return previous;
}

std::vector<bool> file_lines(std::span<XactLine* const> lines) {
    const std::size_t n = lines.size();
    std::vector<int> slots(n);
    std::vector<bool> done(n);
    std::vector<bool> refused(n);
    for (std::size_t i = 0; i < n; ++i) {
        slots[i] = date_month_slot(lines[i]->date);
        done[i] = lines[i]->kind < 0;
    }
    MonthIndex& index = ledger().month_index;
    for (auto next = std::find(done.begin(), done.end(), false); next != done.end();
         next = std::find(done.begin(), done.end(), false)) {
        const int slot = slots[next - done.begin()];
        read_month_index(slot, index);
        for (std::size_t i = next - done.begin(); i < n; ++i) {
            if (done[i] || slots[i] != slot) continue;
            refused[i] = !file_line(*lines[i], slot, index);
            done[i] = true;
        }
        write_month_index(slot, index);
    }
    return refused;
}

}  // namespace velkor
