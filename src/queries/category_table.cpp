#include "queries/category_table.h"

#include "queries/comparison_lines.h"
#include "queries/report_period.h"
#include "values/date_text.h"
#include "values/today.h"

namespace velkor {

namespace {

bool comparison() { return report_state().comparison; }
bool budget_amounts() { return report_state().kind == AmountKind::Budget; }
int items_per_row() { return comparison() ? 1 : kItemsPerSingleRow; }

}  // namespace

std::string category_table_title(ItemKind kind) {
    const char* name = kind == ItemKind::Incomes    ? " Incomes for "
                       : kind == ItemKind::Accounts ? " Accounts for "
                                                    : " Expenses for ";
    return name + report_state().period_label + "  /  " + date_text(date_today(), kDateStyleFull) +
           " ";
}

std::string category_table_heading(ItemKind kind) {
    return comparison() ? comparison_heading(kind) : single_heading(kind, budget_amounts());
}

int category_table_rows(ItemKind kind) {
    const int positions = last_defined_position(kind);
    return (positions + items_per_row() - 1) / items_per_row();
}

std::string category_table_line(ItemKind kind, int line) {
    return comparison() ? comparison_row(kind, line) : single_row(kind, budget_amounts(), line);
}

}  // namespace velkor
