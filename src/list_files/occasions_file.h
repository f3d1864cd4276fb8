#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "list_files/list_file.h"

namespace velkor {

// VELKOR.OCC: 72-byte records. Records 1 to 10 hold the record table and
// records 11 to 20 the date table, 25 words each; records 21 onwards hold one
// event text each, with no gaps.
constexpr std::string_view kOccasionsFileName = "VELKOR.OCC";
constexpr int kMaxEvents = 249;
constexpr int kEventRecordBytes = 72;
constexpr int kEventTextWidth = 70;
constexpr int kEventTableWords = 250;
constexpr int kEventWordsPerRecord = 25;
constexpr int kEventTableRecords = 10;
constexpr int kFirstEventRecord = 2 * kEventTableRecords + 1;  // 21

// The date code of an event: month × 31 + day.
int occasion_code(int month, int day);
int code_month(int code);
int code_day(int code);

// The open occasions file and its tables. Positions run from 1 to count in
// date-code order; records[i] is the record that holds the text of the event
// at position i and codes[i] its date code. Word 0 of `records` is count + 20
// on file.
struct OccasionsFile {
    ListFile list;
    std::array<std::int16_t, kEventTableWords> records{};
    std::array<std::int16_t, kEventTableWords> codes{};
    int count = 0;
    bool changed = false;  // the tables are written back at close
    // Per month 1 to 12 the position of the first event of that month or
    // later; count + 1 when there is none.
    std::array<int, 13> month_first{};
};
OccasionsFile& occasions();

// The record transfers of VELKOR.OCC: `buffer` is at most one record.
bool events_read(int record, std::span<std::uint8_t> buffer);
bool events_write(int record, std::span<const std::uint8_t> buffer);

// Makes `file`, freshly opened at `path`, the occasions file, with empty
// tables.
void start_occasions_file(File file, std::string path, bool writable);

// Reads and checks the tables of the open file; writes them back.
void read_event_tables();
void write_event_tables();

// The text of the event at `position`, 70 characters; blank for a position
// whose record lies outside the events.
std::string event_text(int position);
// Writes the text of the event at `position` into its record.
bool write_event_text(int position, std::string_view text);

// Puts the events in date-code order, keeping the order of equal codes, and
// rebuilds the per-month first positions.
void sort_events();

// Appends an event; the events are sorted again. Returns its position, 0
// when the file is full or the text could not be written.
int insert_event(int code, std::string_view text);
// Gives the event at `position` a new date code and sorts again. Returns the
// event's new position.
int change_event_code(int position, int code);
// Removes the event at `position`; the last record's text moves into its
// record so that the texts stay without gaps. False, with nothing changed,
// when that text could not be moved.
bool delete_event(int position);

// Writes the tables back when they changed and closes the file, which then
// holds all of the session's changes or, after a failed write, none.
void close_occasions();

}  // namespace velkor
