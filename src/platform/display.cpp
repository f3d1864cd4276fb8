/*
 * Keeps one span of changed columns for each screen row.
 */
#include "platform/display.h"

namespace velkor {

// Widens the row's span to cover both ranges: 10 to 12, then 40 to 41, gives 10 to 41, with the
// untouched columns between.
void ChangedSpans::mark(int row, int first_col, int last_col) {
    if (first[row] == 0 || first_col < first[row]) first[row] = first_col;
    if (last_col > last[row]) last[row] = last_col;
}

void ChangedSpans::mark_all() {
    for (int row = 1; row <= kScreenRows; ++row) {
        first[row] = 1;
        last[row] = kScreenCols;
    }
}

void ChangedSpans::clear() {
    first.fill(0);
    last.fill(0);
}

bool ChangedSpans::any() const {
    for (int row = 1; row <= kScreenRows; ++row) {
        if (first[row] != 0) return true;
    }
    return false;
}

}  // namespace velkor
