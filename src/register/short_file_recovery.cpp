/*
 * Repairs an open register whose file was cut short. record_area_present turns away a file that
 * ends before its records; recover_short_file, run once the tables are loaded, walks the month
 * slots, gathers the count and dates of lost references in BadReferences, then lowers the record
 * count and has the figures rebuilt. With a read-only register the walk counts the lost references
 * but leaves the indexes unwritten.
 */
#include "register/short_file_recovery.h"

#include <algorithm>
#include <limits>
#include <string>

#include "context/messages.h"
#include "register/atomic_change.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/progress.h"
#include "register/register_io.h"
#include "register/register_validation.h"

namespace velkor {

namespace {

// Later than any day a month index holds.
constexpr DayDate kNoEarliest = std::numeric_limits<DayDate>::max();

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
        // Records are numbered from 1, so the last whole one equals records_present. Kept entries
        // move down in place; kept never passes i, so no unread entry is overwritten.
        if (index.records[i] <= records_present) {
            index.records[kept] = index.records[i];
            index.dates[kept] = index.dates[i];
            ++kept;
            continue;
        }
        ++bad.count;
        // The standard sets carry negative pseudo-dates: a single -3 would become the earliest and
        // make findings_of leave out the range.
        if (slot != kSlotStandard) {
            bad.earliest = std::min(bad.earliest, index.dates[i]);
            bad.latest = std::max(bad.latest, index.dates[i]);
        }
    }
    // An index that lost nothing here is still rewritten when the read dropped entries, because
    // the file holds them yet.
    if (!writable || (kept == index.count && dropped == 0)) return;
    index.count = kept;
    write_month_index(slot, index);
}

ShortFileFindings findings_of(const BadReferences& bad, bool writable) {
    ShortFileFindings findings;
    findings.bad_references = bad.count;
    findings.removed = writable;
    // Entries dropped by the read are counted without dates, so a count above zero can come with
    // no range.
    if (bad.earliest > 0 && bad.earliest != kNoEarliest && bad.latest > 0) {
        findings.earliest = bad.earliest;
        findings.latest = bad.latest;
    }
    return findings;
}

}  // namespace

bool record_area_present() {
    const std::int64_t length = register_file().length();
    // A negative length passes as unknown, and a file ending exactly at the offset passes with
    // zero records.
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

    // The purge, the header and the validation reach the file as one change.
    AtomicChange change;
    RegisterProgress& progress = register_progress();
    progress.recovery_started();
    report_warning(
        "Corruption detected in VELKOR.REG file.\nThis generally results from either turning "
        "off computer or removing data disk before exiting VELKOR.");
    const bool writable = !ledger().read_only;
    if (writable) progress.recovery_removing();

    // The division drops a torn last record: bytes for 2.5 records give 2.
    const int records_present = static_cast<int>((length - area) / kRecordSize);
    BadReferences bad;
    for (int slot = 0; slot < kSlotCount; ++slot) {
        progress.recovery_checking(slot);
        purge_lost_records(slot, records_present, writable, bad);
    }
    progress.recovery_findings(findings_of(bad, writable));

    // Lowered only after the walk: read_month_index drops entries past this count itself, and
    // their dates would be missing from the findings.
    header.record_count = static_cast<std::int16_t>(records_present);
    if (writable) write_header();
    progress.recovery_validating();
    const bool rebuilt = rebuild_register(false);
    change.commit();
    if (rebuilt) wait_after_validation();
    progress.recovery_finished();
}

}  // namespace velkor
