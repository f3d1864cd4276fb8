/*
 * Holds the one open names file: its order and key tables stay in memory while entry records are
 * read and written by number. Attaching a file resets the state, then loads the tables or, for a
 * new file, writes empty ones. Tables are checked after they are read and again before they are
 * written. Changes to them set `changed`, and closing writes them back while the file is still
 * open.
 */
#include "list_files/names_file.h"

#include <algorithm>
#include <vector>

#include "context/messages.h"
#include "context/preferences.h"
#include "platform/file_lock.h"
#include "platform/file_probe.h"
#include "register/byte_fields.h"

namespace velkor {

namespace {

constexpr int kWordsPerRecord = 125;
constexpr int kTableRecords = 2;
constexpr ListFileTexts kNamesTexts = {
    "Lseek (%lld) on read failed",
    "Incomplete read; num read=%lld",
    "Lseek on write failed. Sought=%lld found=%lld",
    "Incomplete write: num requested=%lldnum written=%lldoffset=%lld",
    "Error during writing to VELKOR.NAM file. Please exit, make copy of file, and retry "
    "operation.",
};
constexpr const char* kCorrupted =
    "Name & Address file (VELKOR.NAM) was corrupted. Check its contents.";

NamesFile the_names_file;

// Half of a table in one record: 125 words read; 126 written (the last
// repeating the next record's first word, 0 after the table), the last four
// bytes left 0.
void decode_table_part(const NameRecord& record, std::array<std::int16_t, kNameTableWords>& table,
                       int part) {
    for (int i = 0; i < kWordsPerRecord; ++i)
        table[part * kWordsPerRecord + i] = get_int16(record, 2 * i);
}

NameRecord encode_table_part(const std::array<std::int16_t, kNameTableWords>& table, int part) {
    NameRecord record{};
    for (int i = 0; i <= kWordsPerRecord; ++i) {
        // Part 0 covers words 0 to 125 and part 1 words 125 to 250; word 250 lies past the table,
        // hence the test for it.
        int word = part * kWordsPerRecord + i;
        put_int16(record, 2 * i, word < kNameTableWords ? table[word] : std::int16_t{0});
    }
    return record;
}

// The entry records the file really holds past the tables.
int records_on_file(const NamesFile& names) {
    std::int64_t length = list_data(names.list).length();
    // A negative length gives no size to go by, so the table capacity alone limits the count.
    if (length < 0) return kMaxNames;
    // The division drops an incomplete last record: 2600 bytes make 10 records, less 4 for the
    // tables, so 6 entries.
    return static_cast<int>(
        std::max<std::int64_t>(0, length / kNameRecordSize - kNamesHeaderRecords));
}

void refresh_key(NamesFile& names, int position) {
    NameRecord buffer{};
    names_read(names.order[position], buffer);
    names.keys[position] = name_key(decode_name_entry(buffer).name);
}

}  // namespace

NamesFile& names_file() { return the_names_file; }

bool names_read(int record, NameRecord& buffer) {
    return list_read(the_names_file.list, record, buffer);
}

bool names_write(int record, const NameRecord& buffer) {
    // The cache is dropped before the write, so that even a failed one leaves no old copy of the
    // record to be answered.
    the_names_file.cached_record = 0;
    return list_write(the_names_file.list, record, buffer);
}

bool check_names_tables() {
    NamesFile& names = the_names_file;
    int n = names.count;
    // Indexed by record number from 0 to n + 4; the slots below kFirstEntryRecord stay 0.
    std::vector<int> refs(n + kFirstEntryRecord, 0);
    for (int i = 1; i <= n; ++i) {
        int record = names.order[i];
        if (record >= kFirstEntryRecord && record < n + kFirstEntryRecord) ++refs[record];
    }
    // n positions share n records, so a count other than 1 means that some record is referred to
    // twice or not at all. With no entries the range is empty and passes as sound.
    bool sound = std::all_of(refs.begin() + kFirstEntryRecord, refs.end(),
                             [](int count) { return count == 1; });
    if (sound) return true;

    std::vector<bool> seen(refs.size(), false);
    int free_record = kFirstEntryRecord;
    for (int i = 1; i <= n; ++i) {
        int record = names.order[i];
        bool inside = record >= kFirstEntryRecord && record < n + kFirstEntryRecord;
        // The first position to name a record keeps it. With n = 3 and the order 5, 5, 9, position
        // 2 is moved to record 6 and position 3 to record 7.
        if (inside && !seen[record]) {
            seen[record] = true;
            continue;
        }
        // There are as many unreferred records as positions to move, so this search ends inside
        // the array.
        while (refs[free_record] != 0)
            ++free_record;
        refs[free_record] = 1;
        seen[free_record] = true;
        names.order[i] = static_cast<std::int16_t>(free_record);
        // The position now stands for another entry, so its old key no longer applies.
        refresh_key(names, i);
    }
    names.changed = true;
    report_error(kCorrupted);
    return false;
}

void read_names_header() {
    NamesFile& names = the_names_file;
    names.order.fill(0);
    names.keys.fill(0);
    for (int part = 0; part < kTableRecords; ++part) {
        NameRecord buffer{};
        names_read(1 + part, buffer);
        decode_table_part(buffer, names.order, part);
        names_read(1 + kTableRecords + part, buffer);
        decode_table_part(buffer, names.keys, part);
    }
    int stated = names.order[0] - kNamesHeaderRecords;
    // The stated number comes from the file and later bounds the loops over the tables, so it is
    // held to the room in them and to the entries on file.
    names.count = std::clamp(stated, 0, std::min(kMaxNames, records_on_file(names)));
    for (int i = names.count + 1; i < kNameTableWords; ++i)
        names.order[i] = names.keys[i] = 0;
    bool sound = check_names_tables();
    // Unsound tables have been reported by the check already; this covers a wrong count alone, so
    // that one message appears and not two.
    if (names.count != stated && sound) {
        names.changed = true;
        report_error(kCorrupted);
    }
}

bool write_names_header() {
    NamesFile& names = the_names_file;
    check_names_tables();
    names.order[0] = static_cast<std::int16_t>(names.count + kNamesHeaderRecords);
    bool ok = true;
    for (int part = 0; part < kTableRecords; ++part) {
        // The write stands before `&& ok` so that the remaining table records are still written
        // after one has failed.
        ok = names_write(1 + part, encode_table_part(names.order, part)) && ok;
        ok = names_write(1 + kTableRecords + part, encode_table_part(names.keys, part)) && ok;
    }
    if (ok) names.changed = false;
    return ok;
}

namespace {

void take_file(File file, std::string path, bool writable) {
    NamesFile& names = the_names_file;
    list_file_attach(names.list, std::move(file), std::move(path), writable, kNameRecordSize,
                     kNamesHeaderRecords + kMaxNames, kNamesTexts);
    // Tables, count and cache belong to the file attached before; a leftover cached record number
    // would answer an entry of that file. The display mode is kept.
    names.changed = false;
    names.count = 0;
    names.order.fill(0);
    names.keys.fill(0);
    names.cached_record = 0;
}

}  // namespace

void attach_names_file(File file, std::string path, bool writable) {
    take_file(std::move(file), std::move(path), writable);
    read_names_header();
}

bool start_new_names_file(File file, std::string path) {
    take_file(std::move(file), std::move(path), true);
    return write_names_header();
}

bool open_names_quietly() {
    File file;
    std::string path = preferences().list_location + kNamesFileName;
    if (!file.open(path, File::Mode::ReadWrite)) return false;
    // Another VELKOR writing the file leaves it to be read here, unasked.
    const bool writable = probe_file(preferences().list_location, kNamesFileName).writable &&
                          lock_for_writing(file.descriptor()) == LockResult::Held;
    attach_names_file(std::move(file), path, writable);
    return true;
}

bool names_file_open() { return the_names_file.list.file.is_open(); }

void close_names_file() {
    NamesFile& names = the_names_file;
    if (!names.list.file.is_open()) return;
    // This must come before list_close, as the tables go out through the same file.
    if (names.changed && names.list.writable) write_names_header();
    list_close(names.list);
    names.cached_record = 0;
    names.changed = false;
}

}  // namespace velkor
