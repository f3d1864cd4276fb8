/*
 * Keeps the entries of the open names file in alphabetical order and looks them up by name.
 * Positions index the order and key tables in memory, and the order table leads to the record, so
 * moving an entry in the order leaves its record where it is. Searches pass over the keys first
 * and read records only where the key agrees. Inserts, updates and deletes do their record
 * transfers first and touch the tables only if those worked.
 */
#include "list_files/names_index.h"

#include <algorithm>

#include "context/messages.h"
#include "list_files/names_file.h"
#include "values/text.h"

namespace velkor {

namespace {

// `text` must already be upper case, since only the name is converted.
bool starts_with_ignoring_case(std::string_view name, std::string_view text) {
    return name.size() >= text.size() && to_upper(name.substr(0, text.size())) == text;
}

// The sorted position for a name among positions 1 to n, after any equal
// names.
int sorted_place(std::string_view name) {
    NamesFile& names = names_file();
    std::int16_t key = name_key(name);
    int place = 1;
    while (place <= names.count && names.keys[place] < key)
        ++place;
    // Only names with the same key have to be read. Going on at 0 as well as at negative results
    // puts the new name behind its equals.
    while (place <= names.count && names.keys[place] == key &&
           compare_names(read_name_entry(place).name, name) <= 0) {
        ++place;
    }
    return place;
}

// Needs a count below kMaxNames, so that the last word moved still lands inside the tables.
void open_gap(int place, int record, std::int16_t key) {
    NamesFile& names = names_file();
    // Runs from the end down, so that each word is copied on before it is overwritten.
    for (int i = names.count; i >= place; --i) {
        names.order[i + 1] = names.order[i];
        names.keys[i + 1] = names.keys[i];
    }
    names.order[place] = static_cast<std::int16_t>(record);
    names.keys[place] = key;
    ++names.count;
    names.changed = true;
}

void close_gap(int position) {
    NamesFile& names = names_file();
    for (int i = position; i < names.count; ++i) {
        names.order[i] = names.order[i + 1];
        names.keys[i] = names.keys[i + 1];
    }
    // Clears the slot that drops out of the list, so that words past the count stay 0.
    names.order[names.count] = names.keys[names.count] = 0;
    --names.count;
    names.changed = true;
}

void collect_from(int start, std::string_view upper, int limit, std::vector<int>& positions,
                  int& total) {
    for (int i = start; i <= names_file().count; ++i) {
        // The sorted order keeps names with the same beginning together, so the first mismatch
        // ends the run.
        if (!starts_with_ignoring_case(read_name_entry(i).name, upper)) break;
        // A position that an earlier piece has collected is passed over, so that it is not counted
        // twice.
        if (std::find(positions.begin(), positions.end(), i) != positions.end()) continue;
        ++total;
        if (static_cast<int>(positions.size()) < limit) positions.push_back(i);
    }
}

}  // namespace

NameEntry read_name_entry(int position) {
    NamesFile& names = names_file();
    if (position < 1 || position > names.count) return NameEntry{};
    int record = names.order[position];
    // The cache goes by record and not by position, so it stays right when positions shift.
    if (names.cached_record != record) {
        NameRecord buffer{};
        names_read(record, buffer);
        names.cache = decode_name_entry(buffer);
        names.cached_record = record;
    }
    return names.cache;
}

NameSearch find_name(std::string_view text) {
    NamesFile& names = names_file();
    std::string upper = to_upper(trim_right(text));
    NameSearch search;
    if (upper.empty()) return search;
    std::int16_t key = name_key(upper);
    int place = 1;
    while (place <= names.count && names.keys[place] < key)
        ++place;
    search.place = place;
    // With one character typed, only the first character of the keys counts: "S" has the key 83 *
    // 128 = 10624, and the key 10701 of "SM" also gives 83 when divided by 128.
    auto key_agrees = [&](int i) {
        return upper.size() >= 2 ? names.keys[i] == key : names.keys[i] / 128 == key / 128;
    };
    for (int i = place; i <= names.count && key_agrees(i); ++i) {
        std::string name = read_name_entry(i).name;
        if (starts_with_ignoring_case(name, upper)) {
            search.match = i;
            search.place = i;
            return search;
        }
        // Moves the insertion place past names that sort before the text, in case no match
        // follows.
        if (compare_names(name, upper) < 0) search.place = i + 1;
    }
    return search;
}

int find_name_matches(std::string_view text, int limit, std::vector<int>& positions) {
    positions.clear();
    int total = 0;
    std::string whole = to_upper(trim(text));
    if (whole.empty()) return 0;
    NameSearch search = find_name(whole);
    if (search.match) {
        collect_from(search.match, whole, limit, positions, total);
        return total;
    }
    std::size_t start = 0;
    while (start < whole.size()) {
        // "SMITH, JOHN" gives SMITH, then an empty piece between the comma and the blank, which is
        // skipped, then JOHN.
        std::size_t end = whole.find_first_of(", ", start);
        if (end == std::string::npos) end = whole.size();
        std::string piece = whole.substr(start, end - start);
        start = end + 1;
        if (piece.empty()) continue;
        search = find_name(piece);
        if (search.match) collect_from(search.match, piece, limit, positions, total);
    }
    return total;
}

int insert_name_entry(const NameEntry& entry) {
    NamesFile& names = names_file();
    if (names.count >= kMaxNames) {
        report_error("New name NOT recorded due to limit on number of names.");
        return 0;
    }
    busy_start("Writing new name to disk.");
    // The entries fill records 5 to n + 4, so with 3 entries the new one goes to record 8.
    int record = names.count + kFirstEntryRecord;
    int place = sorted_place(entry.name);
    bool written = names_write(record, encode_name_entry(entry));
    if (written) open_gap(place, record, name_key(entry.name));
    busy_done();
    if (!written) return 0;
    if (names.count == kMaxNames)
        report_warning("You have entered the maximum number of names: " +
                       std::to_string(kMaxNames));
    return place;
}

int update_name_entry(int position, const NameEntry& entry) {
    NamesFile& names = names_file();
    if (position < 1 || position > names.count) return 0;
    busy_start("Updating disk.");
    // The old name must be fetched before the write below replaces the record.
    std::string old_name = read_name_entry(position).name;
    int record = names.order[position];
    bool written = names_write(record, encode_name_entry(entry));
    if (written && old_name != entry.name) {
        // The entry leaves the tables first, so that sorted_place does not compare the new name
        // with the entry itself.
        close_gap(position);
        position = sorted_place(entry.name);
        open_gap(position, record, name_key(entry.name));
    }
    busy_done();
    return written ? position : 0;
}

bool delete_name_entry(int position) {
    NamesFile& names = names_file();
    if (position < 1 || position > names.count) return false;
    int record = names.order[position];
    int last = names.count + kNamesHeaderRecords;
    // The last record fills the hole, which keeps the records without gaps. With 6 entries,
    // deleting the one in record 7 copies record 10 over it, and the position that named 10 then
    // names 7. If a transfer fails, the tables are still as they were.
    if (record != last) {
        NameRecord buffer{};
        if (!names_read(last, buffer) || !names_write(record, buffer)) return false;
        for (int i = 1; i <= names.count; ++i) {
            if (names.order[i] == last) names.order[i] = static_cast<std::int16_t>(record);
        }
    }
    close_gap(position);
    return true;
}

}  // namespace velkor
