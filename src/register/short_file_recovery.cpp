#include "register/short_file_recovery.h"

#include <algorithm>
#include <string>

#include "register/header_io.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/register_io.h"
#include "register/register_validation.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/prompts.h"
#include "ui/screen.h"
#include "values/date_text.h"
#include "values/month_names.h"
#include "values/report.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr DayDate kNoEarliest = 32767;
constexpr int kStatusRow = 24;

// What the walk over the month indexes found.
struct BadReferences {
    int count = 0;
    DayDate earliest = kNoEarliest;
    DayDate latest = 0;
};

// Counts (and, when writable, removes) the entries of one slot that refer
// to records past the last whole one.
void purge_lost_records(int slot, int records_present, bool writable, BadReferences& bad) {
    MonthIndex& index = ledger().month_index;
    // Entries past the old record count are dropped by the read itself.
    const int dropped = read_month_index(slot, index);
    if (dropped < 0) return;
    bad.count += dropped;
    int kept = 0;
    for (int i = 0; i < index.count; ++i) {
        if (index.records[i] <= records_present) {
            index.records[kept] = index.records[i];
            index.dates[kept] = index.dates[i];
            ++kept;
            continue;
        }
        ++bad.count;
        if (slot != kSlotStandard) {
            bad.earliest = std::min(bad.earliest, index.dates[i]);
            bad.latest = std::max(bad.latest, index.dates[i]);
        }
    }
    if (!writable || (kept == index.count && dropped == 0)) return;
    index.count = kept;
    write_month_index(slot, index);
}

void show_centred(int row, const std::string& text) {
    put_centred(row, role_attr(role::Highlight), text);
}

void clear_status_line() { put_str(kStatusRow, 1, role_attr(role::Normal), spaces(kScreenCols)); }

void show_findings(const BadReferences& bad, bool writable) {
    show_centred(14, std::to_string(bad.count) +
                         (writable ? " bad transaction references found and removed."
                                   : " bad transaction references found but NOT removed."));
    if (bad.earliest > 0 && bad.earliest != kNoEarliest && bad.latest > 0) {
        show_centred(16,
                     "Earliest bad transaction date: " + date_text(bad.earliest, kDateStyleLong));
        show_centred(17,
                     "Most Recent bad transactions date: " + date_text(bad.latest, kDateStyleLong));
    }
}

}  // namespace

bool record_area_present() {
    const std::int64_t length = register_file().length();
    if (length < 0 || length >= record_area_offset()) return true;
    report_error("VELKOR.REG is damaged: it ends at byte " + std::to_string(length) +
                 ", before its transaction records, which begin at byte " +
                 std::to_string(record_area_offset()) + ". It was not opened.");
    return false;
}

void recover_short_file() {
    RegisterHeader& header = ledger().header;
    const std::int64_t length = register_file().length();
    const std::int64_t area = record_area_offset();
    if (length < area || length >= area + std::int64_t{kRecordSize} * header.record_count) return;

    clear_screen();
    report_warning(
        "Corruption detected in VELKOR.REG file.\nThis generally results from either turning "
        "off computer or removing data disk before exiting VELKOR.");
    const bool writable = !ledger().read_only;
    if (writable) show_centred(10, " Recovery in progress ");

    const int records_present = static_cast<int>((length - area) / kRecordSize);
    BadReferences bad;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        status_prompt("Checking " + std::string(kMonthLongNames[slot]));
        purge_lost_records(slot, records_present, writable, bad);
    }
    clear_status_line();
    show_findings(bad, writable);

    header.record_count = static_cast<std::int16_t>(records_present);
    if (writable && write_header()) flush_register_file();
    wait_ok_button(0, 20, -1);
    clear_screen();
    validate_register(false);
    clear_screen();
}

}  // namespace velkor
