/*
 * Keeps the special occasions as two parallel tables in memory, the record number and the date
 * code for each position, with the texts in records on file. Positions follow the date, and
 * month_first tells where each month begins; whatever changes a code or the set of events runs
 * sort_events to restore both. A position therefore holds only until the next such change, while
 * the record number finds an event again after a sort. Table changes set `changed` and are written
 * at close; texts are written at once.
 */
#include "list_files/occasions_file.h"

#include <algorithm>
#include <numeric>
#include <utility>
#include <vector>

#include "context/messages.h"
#include "register/byte_fields.h"

namespace velkor {

namespace {

constexpr ListFileTexts kEventTexts = {
    "Lseek on read failed",
    "Incomplete read",
    "Lseek on write failed. Sought=%lld found=%lld",
    "Incomplete write: num requested=%lldnum written=%lldoffset=%lld",
    "Error during writing to VELKOR.OCC file. Please exit, make copy of file, and retry "
    "operation.",
};

constexpr int kTableRecordBytes = 2 * kEventWordsPerRecord;  // the part of a table record read
constexpr int kEventTextBytes = kEventTextWidth + 1;         // the text and its 0 byte
// Codes run from 32 for 1 January to 403 for 31 December.
constexpr int kFirstCode = 1 * 31 + 1;
constexpr int kLastCode = 12 * 31 + 31;

OccasionsFile the_file;

void read_table(int first_record, std::array<std::int16_t, kEventTableWords>& table) {
    std::array<std::uint8_t, kTableRecordBytes> bytes{};
    for (int k = 0; k < kEventTableRecords; ++k) {
        events_read(first_record + k, bytes);
        for (int w = 0; w < kEventWordsPerRecord; ++w)
            table[k * kEventWordsPerRecord + w] = get_int16(bytes, 2 * w);
    }
}

// Each table record carries 26 words, the last repeating the first word of
// the next record (0 after the last), and zeros behind them.
void write_table(int first_record, const std::array<std::int16_t, kEventTableWords>& table) {
    for (int k = 0; k < kEventTableRecords; ++k) {
        std::array<std::uint8_t, kEventRecordBytes> bytes{};
        for (int w = 0; w <= kEventWordsPerRecord; ++w) {
            const int word = k * kEventWordsPerRecord + w;
            put_int16(bytes, 2 * w, word < kEventTableWords ? table[word] : 0);
        }
        events_write(first_record + k, bytes);
    }
}

// With no events this is the last table record, so the range from kFirstEventRecord up to it is
// empty.
int last_record(const OccasionsFile& file) { return file.count + kFirstEventRecord - 1; }

// The number of event texts the file holds, from its length.
int texts_on_file(const OccasionsFile& file) {
    const std::int64_t beyond_tables =
        list_data(file.list).length() - std::int64_t{kFirstEventRecord - 1} * kEventRecordBytes;
    // A negative length, or one that ends within the tables, also comes out here as no events.
    if (beyond_tables < kEventTextBytes) return 0;
    // The last record may stop after its text and 0 byte and still counts: exactly kEventTextBytes
    // past the tables make 1 event, and a further kEventRecordBytes make 2.
    return static_cast<int>((beyond_tables - kEventTextBytes) / kEventRecordBytes + 1);
}

// Keeps the count within what the tables and the file can hold, every
// position referring to its own event record and every code a month and day.
// Answers whether anything had to be mended.
bool mend_tables(OccasionsFile& file) {
    // Word 0 holds the number of the last record, not the count itself.
    const int stated = file.records[0] - (kFirstEventRecord - 1);
    file.count = std::clamp(stated, 0, std::min(kMaxEvents, texts_on_file(file)));
    bool mended = file.count != stated;
    std::vector<bool> referred(file.count + kFirstEventRecord, false);
    std::vector<int> strays;
    for (int i = 1; i <= file.count; ++i) {
        const int record = file.records[i];
        // The first position to name a record keeps it. Strays wait until the good references are
        // all known, so that none is given a record which a later position rightly holds.
        if (record >= kFirstEventRecord && record <= last_record(file) && !referred[record]) {
            referred[record] = true;
        } else {
            strays.push_back(i);
        }
        // The clamp keeps code_month within 1 to 12, the months that month_first is indexed by.
        const int code = std::clamp<int>(file.codes[i], kFirstCode, kLastCode);
        mended = mended || code != file.codes[i];
        file.codes[i] = static_cast<std::int16_t>(code);
    }
    int unused = kFirstEventRecord;
    for (int i : strays) {
        // There are as many unreferred records as strays, so each finds one. The search need not
        // start over, as the records below `unused` are all taken.
        while (referred[unused])
            ++unused;
        referred[unused] = true;
        file.records[i] = static_cast<std::int16_t>(unused);
        mended = true;
    }
    for (int i = file.count + 1; i < kEventTableWords; ++i) {
        file.records[i] = 0;
        file.codes[i] = 0;
    }
    // Brought into line with the count, which may have been cut above.
    file.records[0] = static_cast<std::int16_t>(last_record(file));
    file.codes[0] = 0;
    return mended;
}

bool valid_position(int position) { return position >= 1 && position <= the_file.count; }

bool write_text_record(int record, std::string_view text) {
    // Starting from zeros supplies the 0 byte behind the text.
    std::array<std::uint8_t, kEventRecordBytes> bytes{};
    put_text(bytes, 0, kEventTextWidth, text);
    return events_write(record, bytes);
}

std::string read_text_record(int record) {
    // Record 0, which event_text passes for an invalid position, is also answered with blanks
    // here.
    if (record < kFirstEventRecord || record > last_record(the_file)) {
        return std::string(kEventTextWidth, ' ');
    }
    // Asks for the text and its 0 byte alone, because the last record on file need not be longer.
    std::array<std::uint8_t, kEventTextBytes> bytes{};
    events_read(record, bytes);
    return get_text(bytes, 0, kEventTextWidth);
}

int position_of_record(int record) {
    for (int i = 1; i <= the_file.count; ++i)
        if (the_file.records[i] == record) return i;
    return 0;
}

}  // namespace

int occasion_code(int month, int day) { return month * 31 + day; }
// Without the - 1 a 31st would fall into the next month: 31 January has code 62, and 62 / 31 is 2,
// while 61 / 31 is 1. Likewise 61 % 31 + 1 gives back day 31.
int code_month(int code) { return (code - 1) / 31; }
int code_day(int code) { return (code - 1) % 31 + 1; }

OccasionsFile& occasions() { return the_file; }

bool events_read(int record, std::span<std::uint8_t> buffer) {
    return list_read(the_file.list, record, buffer);
}

bool events_write(int record, std::span<const std::uint8_t> buffer) {
    return list_write(the_file.list, record, buffer);
}

void start_occasions_file(File file, std::string path, bool writable) {
    the_file = OccasionsFile{};
    list_file_attach(the_file.list, std::move(file), std::move(path), writable, kEventRecordBytes,
                     kFirstEventRecord - 1 + kMaxEvents, kEventTexts);
    // With no events this sets month_first to 1 for each month, which the calendar needs to place
    // its headings.
    sort_events();
}

// Call this after start_occasions_file, which attaches the file and empties the state.
void read_event_tables() {
    read_table(1, the_file.records);
    read_table(kEventTableRecords + 1, the_file.codes);
    if (mend_tables(the_file)) {
        report_warning("Special Occasions file (VELKOR.OCC) was corrupted. Check its contents.");
        the_file.changed = true;
    }
    // Needed even when the codes are in order already, since month_first is not stored on file but
    // worked out by the sort.
    sort_events();
}

void write_event_tables() {
    // Inserting and deleting leave word 0 alone, so it is brought up to date here.
    the_file.records[0] = static_cast<std::int16_t>(last_record(the_file));
    write_table(1, the_file.records);
    write_table(kEventTableRecords + 1, the_file.codes);
}

std::string event_text(int position) {
    return read_text_record(valid_position(position) ? the_file.records[position] : 0);
}

// The tables hold no text, so `changed` stays as it is.
bool write_event_text(int position, std::string_view text) {
    if (!valid_position(position)) return false;
    return write_text_record(the_file.records[position], text);
}

void sort_events() {
    const int n = the_file.count;
    std::vector<int> order(n);
    std::iota(order.begin(), order.end(), 1);
    // Sorting positions instead of table words lets both tables be put into the same order. The
    // sort is stable, so events of one day keep their order among themselves.
    std::stable_sort(order.begin(), order.end(),
                     [](int a, int b) { return the_file.codes[a] < the_file.codes[b]; });
    // Copies are needed because the loop below overwrites words that it may still have to read.
    const auto records = the_file.records;
    const auto codes = the_file.codes;
    for (int i = 1; i <= n; ++i) {
        the_file.records[i] = records[order[i - 1]];
        the_file.codes[i] = codes[order[i - 1]];
    }
    // A month without events gets the position of the next later event, or n + 1. Codes 32, 62 and
    // 100 (1 and 31 January, 7 March) give 1 for January, 3 for February and March, and 4 from
    // April on.
    int position = 1;
    for (int month = 1; month <= 12; ++month) {
        while (position <= n && code_month(the_file.codes[position]) < month)
            ++position;
        the_file.month_first[month] = position;
    }
}

int insert_event(int code, std::string_view text) {
    if (the_file.count >= kMaxEvents) return 0;
    const int record = last_record(the_file) + 1;
    // The text goes first: if the write fails, the count and the tables are untouched and the
    // record still lies past the last one in use.
    if (!write_text_record(record, text)) return 0;
    ++the_file.count;
    the_file.records[the_file.count] = static_cast<std::int16_t>(record);
    the_file.codes[the_file.count] = static_cast<std::int16_t>(code);
    the_file.changed = true;
    sort_events();
    return position_of_record(record);
}

int change_event_code(int position, int code) {
    if (!valid_position(position)) return 0;
    // Noted before the sort, since the position may belong to another event afterwards.
    const int record = the_file.records[position];
    the_file.codes[position] = static_cast<std::int16_t>(code);
    the_file.changed = true;
    sort_events();
    return position_of_record(record);
}

bool delete_event(int position) {
    if (!valid_position(position)) return false;
    const int deleted = the_file.records[position];
    const int last = last_record(the_file);
    // The last record's text fills the hole, so that the records stay without gaps. This must
    // happen while the count still includes that record, or read_text_record would answer blanks.
    // A failed write leaves the tables unchanged.
    if (deleted != last) {
        if (!write_text_record(deleted, read_text_record(last))) return false;
        the_file.records[position_of_record(last)] = static_cast<std::int16_t>(deleted);
    }
    const int n = the_file.count;
    // The last slot of the tables replaces the deleted one, which can upset the date order until
    // sort_events runs. If `position` is n, the slot is copied onto itself and then cleared.
    the_file.records[position] = the_file.records[n];
    the_file.codes[position] = the_file.codes[n];
    the_file.records[n] = 0;
    the_file.codes[n] = 0;
    --the_file.count;
    the_file.changed = true;
    sort_events();
    return true;
}

void close_occasions() {
    OccasionsFile& file_state = occasions();
    // The tables must go out before list_close; for a file that is not writable, changes to them
    // are dropped.
    if (file_state.changed && file_state.list.writable) write_event_tables();
    file_state.changed = false;
    list_close(file_state.list);
}

}  // namespace velkor
