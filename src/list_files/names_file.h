#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "list_files/list_file.h"
#include "list_files/name_entry.h"
#include "platform/file.h"

namespace velkor {

// The names-and-addresses file VELKOR.NAM in 256-byte records: records 1 and
// 2 hold the order table, 3 and 4 the key table, and the entries follow from
// record 5 with no gaps. Order word 0 is n + 4 for n entries; words 1 to n
// name the record of the entry at each alphabetical position; key word i is
// the key of the entry at position i.
constexpr const char* kNamesFileName = "VELKOR.NAM";
constexpr int kMaxNames = 249;
constexpr int kNameTableWords = 250;
constexpr int kFirstEntryRecord = 5;
constexpr int kNamesHeaderRecords = 4;

enum class NamesMode { Phone, Full };  // the list screen's display

// The open names file, process-wide.
struct NamesFile {
    ListFile list;         // the file; not writable also once writing failed twice
    bool changed = false;  // the tables are to be written back at close
    int count = 0;         // n
    std::array<std::int16_t, kNameTableWords> order{};
    std::array<std::int16_t, kNameTableWords> keys{};
    int cached_record = 0;  // the record in `cache`, 0 for none
    NameEntry cache;
    NamesMode mode = NamesMode::Phone;
};

NamesFile& names_file();

// One record by number (from 1), with the failure reports of the names file;
// a write also forgets the cached entry. True when all 256 bytes were
// transferred.
bool names_read(int record, NameRecord& buffer);
bool names_write(int record, const NameRecord& buffer);

// Reads the tables from records 1 to 4 and checks them.
void read_names_header();
// Writes the tables into records 1 to 4 (word 0 = n + 4) after checking them.
bool write_names_header();
// Makes every entry record 5 to n + 4 referred to exactly once, moving each
// extra or outside reference to a record nobody refers to; reports the
// corruption when it had to. True when the tables were sound.
bool check_names_tables();

// Takes over a file opened at `path`: the tables are read and checked.
void attach_names_file(File file, std::string path, bool writable);
// Takes over a file newly created at `path` and writes empty tables into it.
bool start_new_names_file(File file, std::string path);
// Opens VELKOR.NAM in the list files location for reading and writing, with
// no questions (check printing). False when it cannot be opened.
bool open_names_quietly();
bool names_file_open();
// Writes the tables back when they changed and closes the file, which then
// holds all of the session's changes or, after a failed write, none.
void close_names_file();

}  // namespace velkor
