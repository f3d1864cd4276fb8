/*
 * Prints the cash-flow summary section by section, either as a grid over months or quarters or as
 * actual against budget. The grid variant first rewrites the state's months and recomputes the
 * totals, because the rows printed afterwards read them. Both variants send expenses and incomes,
 * then ask whether accounts should follow, and rely on need_lines to start a new page before a
 * later section that would not fit.
 */
#include "queries/cash_flow_printout.h"

#include <string>

#include "queries/comparison_lines.h"
#include "queries/report_period.h"
#include "register/ledger.h"
#include "register/year_labels.h"
#include "values/date_text.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

std::string today_full() { return date_text(date_today(), kDateStyleFull); }

bool accounts_defined() { return defined_item_count(ItemKind::Accounts) > 0; }

std::string section_title(const ReportState& state, ItemKind kind) {
    std::string title = kind == ItemKind::Expenses  ? "EXPENSES"
                        : kind == ItemKind::Incomes ? "INCOMES"
                                                    : "ACCOUNTS";
    // Incomes are subtracted the other way round from expenses, so that a positive figure means
    // more income or less spending than budgeted.
    if (state.difference)
        return title + (kind == ItemKind::Incomes ? " (Actual-Budget)" : " (Budget-Actual)");
    return title + (state.offset == kBudgetBase ? " (Budget)" : " (Actual)");
}

// Keeps a section with its heading on one page; a blank line goes before it
// when there is room for that too.
void room_check(ItemKind kind, bool blank_wanted, ReportOutput& out) {
    // With 5 defined items this asks for 11 lines, then for 13. A true answer means a new page was
    // asked for, so no blank line is put at its top.
    const int items = defined_item_count(kind);
    if (out.need_lines(6 + items, {})) return;
    if (blank_wanted && !out.need_lines(8 + items, {})) out.blank_lines(1);
}

void print_section(const ReportState& state, const GridLayout& layout, ItemKind kind,
                   int first_month, ReportOutput& out) {
    // The title is centred in normal width. Wide mode, once set for the grid, is left on so that a
    // cash-flow line after the section is printed in the same width.
    out.wide(false);
    out.centred(section_title(state, kind));
    if (kind == ItemKind::Accounts) out.centred("(Net Amount Into)");
    out.blank_lines(1);
    if (!layout.quarterly) out.wide(layout.width > 80);
    out.line(grid_column_line(layout, first_month));
    for (int position = 1; position <= item_positions(kind) && out.alive(); ++position) {
        if (report_item(kind, position).defined)
            out.line(grid_item_row(state, layout, kind, position, first_month));
    }
    out.line(grid_rule_line(layout));
    out.line(grid_item_row(state, layout, kind, 0, first_month));
}

void print_cash_flow_line(const ReportState& state, const GridLayout& layout, int first_month,
                          bool with_accounts, ReportOutput& out) {
    // Differences of incomes and expenses run in opposite directions, so no flow comes of them:
    // incomes 100 over and expenses 50 under budget improve it by 150, but subtracting them gives
    // 50.
    if (state.difference) return;
    out.blank_lines(1);
    out.line(grid_cash_flow_line(state, layout, first_month, with_accounts));
}

void print_comparison_block(ItemKind kind, ReportOutput& out) {
    out.blank_lines(1);
    out.centred(comparison_heading(kind));
    out.blank_lines(1);
    // An undefined item is not skipped as in the grid; its row shows a dash.
    for (int position = 1; position <= item_positions(kind) && out.alive(); ++position)
        out.centred(comparison_row(kind, position));
    // As long as a comparison row, 59 characters, trailing blank included. Both get 10 blanks in
    // an 80-column line; at 58 characters the rule would get 11 and shift.
    out.centred("            --------- ------  --------- ------  ---------- ");
    out.centred(comparison_row(kind, 0));
}

}  // namespace

void print_cash_flow_grid(ReportState& state, const GridLayout& layout, int first_month,
                          int last_month, const AccountsToo& accounts_too, ReportOutput& out) {
    const ReportMonths with_data = months_with_data();
    state.months = ReportMonths{};
    state.months[0] = true;
    for (int position = first_month; position <= last_month; ++position) {
        const int slot = fiscal_to_slot(position);
        // For differences a month without data is left out; its whole budget would otherwise count
        // as a difference.
        state.months[slot] = !state.difference || with_data[slot];
    }
    recompute_report_totals(state);

    out.centred(fiscal_span_label(first_month, last_month) + " summary printed " + today_full());
    out.blank_lines(1);
    print_section(state, layout, ItemKind::Expenses, first_month, out);
    room_check(ItemKind::Incomes, accounts_defined(), out);
    print_section(state, layout, ItemKind::Incomes, first_month, out);
    print_cash_flow_line(state, layout, first_month, false, out);
    // The question comes last in the test, so the user is not asked after an abort or when no
    // accounts are defined.
    if (!out.alive() || !accounts_defined() || !accounts_too()) return;
    room_check(ItemKind::Accounts, true, out);
    print_section(state, layout, ItemKind::Accounts, first_month, out);
    print_cash_flow_line(state, layout, first_month, true, out);
}

void print_cash_flow_comparison(const ReportState& state, const AccountsToo& accounts_too,
                                ReportOutput& out) {
    out.centred("Cash-flow Summary: " + state.period_label + ", " +
                std::to_string(ledger().header.fiscal_year) + " (" + today_full() + ")");
    out.blank_lines(1);
    out.centred("EXPENSES");
    print_comparison_block(ItemKind::Expenses, out);
    if (!out.need_lines(6 + defined_item_count(ItemKind::Incomes), {})) out.blank_lines(1);
    out.centred("INCOMES");
    print_comparison_block(ItemKind::Incomes, out);
    if (!out.alive() || !accounts_defined() || !accounts_too()) return;
    if (!out.need_lines(6 + defined_item_count(ItemKind::Accounts), {})) out.blank_lines(1);
    out.centred("ACCOUNTS (Net Amount Into)");
    print_comparison_block(ItemKind::Accounts, out);
}

}  // namespace velkor
