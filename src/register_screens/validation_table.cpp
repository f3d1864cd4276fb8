/*
 * Draws a fixed text table on the screen and fills in its numbers piecemeal. The table is drawn
 * first, with headings and labels; the counts of a month and the totals are then written over it
 * in place, as often as needed. No state is kept here: a fiscal position is turned straight into a
 * screen row.
 */
#include "register_screens/validation_table.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "ui/colours.h"
#include "ui/screen.h"
#include "values/month_names.h"
#include "values/month_slots.h"
#include "values/types.h"

namespace velkor {

namespace {

constexpr int kFirstMonthRow = 3;
// Fiscal positions 0 to 14 fill rows 3 to 17, so row 18 stays blank above the totals.
constexpr int kTotalsRow = 19;
constexpr int kLabelColumn = 15;
constexpr int kCountColumn = 37;
constexpr int kCommentColumn = 52;

std::string slot_label(int slot) {
    switch (slot) {
        case kSlotPrevious:
            return "Prev. years";
        case kSlotFuture:
            return "Future years";
        case kSlotStandard:
            return "Std. Xacts";
        default:
            return std::string(kMonthLongNames[slot]);
    }
}

// A count right-aligned in `width` columns; written for every transaction
// validated, so without the picture formatting.
void put_count(int row, int column, int count, int width) {
    char text[16];
    // The width is a minimum: a longer number is not cut but runs on to the right.
    std::snprintf(text, sizeof text, "%*d", width, count);
    put_str(row, column, role_attr(role::Normal), text);
}

}  // namespace

void draw_validation_table() {
    const std::uint8_t attr = role_attr(role::Normal);
    put_str(1, 13, attr, "  Period           Transactions       Comments");
    for (int position = 0; position < kSlotCount; ++position)
        put_str(kFirstMonthRow + position, kLabelColumn, attr,
                slot_label(fiscal_to_slot(position)));
}

// A month holds up to 1500 transactions: four digits, ending where the
// totals end.
void show_month_counts(int position, int transactions, int comments) {
    put_count(kFirstMonthRow + position, kCountColumn - 1, transactions, 4);
    put_count(kFirstMonthRow + position, kCommentColumn - 1, comments, 4);
}

void show_validation_totals(int transactions, int comments) {
    put_str(kTotalsRow, kLabelColumn, role_attr(role::Normal), "Totals");
    // Five digits from column 35 end in column 39, as do a month's four digits from column 36.
    put_count(kTotalsRow, kCountColumn - 2, transactions, 5);
    put_count(kTotalsRow, kCommentColumn - 2, comments, 5);
}

}  // namespace velkor
