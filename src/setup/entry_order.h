#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "values/text.h"

namespace velkor {

// Changes to the user order of one ledger table (accounts or a category
// side), shared by the account and category editors. Positions are user
// positions; the order map of slot u names the entry shown at u, the
// reverse map of slot k the position of entry k.

// The internal index shown at `position`, 0 when the position or its order
// map lies outside the table.
template <class Record>
int entry_at(const std::vector<Record>& table, int position) {
    const int size = static_cast<int>(table.size());
    if (position < 1 || position >= size) return 0;
    const int index = table[position].order_map;
    return index >= 1 && index < size ? index : 0;
}

// Exchanges the entries at positions p and q: the two order maps and the two
// reverse maps, with the four records marked changed. Nothing happens when
// either position does not name an entry of the table.
template <class Record>
void swap_positions(std::vector<Record>& table, int p, int q) {
    const int kp = entry_at(table, p);
    const int kq = entry_at(table, q);
    if (kp == 0 || kq == 0) return;
    std::swap(table[p].order_map, table[q].order_map);
    std::swap(table[kp].reverse_map, table[kq].reverse_map);
    for (int slot : {p, q, kp, kq})
        table[slot].changed = true;
}

// Moves the entry at `from` to `to` by exchanges with its neighbours, so that
// the entries in between move one position towards `from`.
template <class Record>
void move_entry(std::vector<Record>& table, int from, int to) {
    for (; from < to; ++from)
        swap_positions(table, from, from + 1);
    for (; from > to; --from)
        swap_positions(table, from, from - 1);
}

// The user position of slot `index`, 0 when it or its reverse map lies
// outside the table.
template <class Record>
int position_of(const std::vector<Record>& table, int index) {
    const int size = static_cast<int>(table.size());
    if (index < 1 || index >= size) return 0;
    const int position = table[index].reverse_map;
    return position >= 1 && position < size ? position : 0;
}

template <class Record>
bool defined_at(const std::vector<Record>& table, int position) {
    const int index = entry_at(table, position);
    return index != 0 && table[index].defined;
}

// The slot with the lowest internal index whose entry is not defined, 0 when
// every slot is.
template <class Record>
int lowest_free_slot(const std::vector<Record>& table) {
    for (std::size_t k = 1; k < table.size(); ++k)
        if (!table[k].defined) return static_cast<int>(k);
    return 0;
}

// A blank to bring up for an insertion at `position` when every position is
// in use: from the next position, past the blanks that follow it up to the
// first defined entry, the first undefined one below `slots`; 0 for none.
template <class Record>
int blank_below(const std::vector<Record>& table, int position, int slots) {
    int q = position + 1;
    while (q < slots && !defined_at(table, q))
        ++q;
    for (; q < slots; ++q)
        if (!defined_at(table, q)) return q;
    return 0;
}

// Makes room for a new entry at `position`: the position past the used ones
// when the table has one (`used` grows), else a blank found by blank_below,
// brought up to `position` so that the entries from there move down one.
// False when there is no blank.
template <class Record>
bool open_position(std::vector<Record>& table, int position, int& used, int slots) {
    const int blank = used < slots ? ++used : blank_below(table, position, slots);
    if (blank == 0) return false;
    move_entry(table, blank, position);
    return true;
}

// Moves the entry at `position` past the last used one (the entries below it
// move up one) and lowers `used`.
template <class Record>
void close_position(std::vector<Record>& table, int position, int& used) {
    move_entry(table, position, used);
    --used;
}

// True when a defined entry other than slot `except` has the name, both
// padded to 10 characters and compared ignoring case.
template <class Record>
bool name_taken(const std::vector<Record>& table, std::string_view name, int except) {
    const std::string padded = fit(name, 10);
    for (std::size_t k = 1; k < table.size(); ++k) {
        if (static_cast<int>(k) == except || !table[k].defined) continue;
        if (to_upper(fit(table[k].name, 10)) == to_upper(padded)) return true;
    }
    return false;
}

}  // namespace velkor
