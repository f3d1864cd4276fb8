/*
 * Chooses between the two table forms of the category summary: the comparison, one item a row, or
 * actual or budget amounts, two items a row. A caller takes the title, the heading and the row
 * count, then asks for the rows by number.
 */
#include "queries/category_table.h"

#include "queries/comparison_lines.h"
#include "queries/report_period.h"
#include "values/date_text.h"
#include "values/today.h"

namespace velkor {

namespace {

bool budget_amounts(const ReportState& state) { return state.kind == AmountKind::Budget; }
int items_per_row(const ReportState& state) { return state.comparison ? 1 : kItemsPerSingleRow; }

}  // namespace

std::string category_table_title(const ReportState& state, ItemKind kind) {
    const char* name = kind == ItemKind::Incomes    ? " Incomes for "
                       : kind == ItemKind::Accounts ? " Accounts for "
                                                    : " Expenses for ";
    return name + state.period_label + "  /  " + date_text(date_today(), kDateStyleFull) + " ";
}

std::string category_table_heading(const ReportState& state, ItemKind kind) {
    return state.comparison ? comparison_heading(kind)
                            : single_heading(kind, budget_amounts(state));
}

int category_table_rows(const ReportState& state, ItemKind kind) {
    const int positions = last_defined_position(kind);
    // Rounds up so that an odd last item still gets a row: 7 positions at two a row give (7 + 1) /
    // 2 = 4.
    return (positions + items_per_row(state) - 1) / items_per_row(state);
}

std::string category_table_line(const ReportState& state, ItemKind kind, int line) {
    return state.comparison ? comparison_row(kind, line)
                            : single_row(kind, budget_amounts(state), line);
}

}  // namespace velkor
