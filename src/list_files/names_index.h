#pragma once

#include <string_view>
#include <vector>

#include "list_files/name_entry.h"

namespace velkor {

// The entries of the open names file by alphabetical position (1 to n).

NameEntry read_name_entry(int position);
// Rewrites the entry in its record; when its name changed it is moved to its
// new sorted position. Answers the entry's position now, 0 when the write
// failed.
int update_name_entry(int position, const NameEntry& entry);
// Appends the entry as a new record at its sorted position; answers the
// position, 0 when it was not recorded.
int insert_name_entry(const NameEntry& entry);
// Takes the entry out: the last record's entry moves into its record.
bool delete_name_entry(int position);

struct NameSearch {
    int match = 0;  // the first position whose name starts with the text, 0 for none
    int place = 1;  // where a name equal to the text would be inserted
};
// Looks a typed name up, case ignored, over the typed length.
NameSearch find_name(std::string_view text);

// The entries matching a payee: those whose names start with the whole text,
// or else with any of its pieces between commas and blanks. Collects at most
// `limit` positions; answers how many matched in all.
int find_name_matches(std::string_view text, int limit, std::vector<int>& positions);

}  // namespace velkor
