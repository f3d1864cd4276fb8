/*
 * Asks what to print, opens the print job and sends it month or quarter grids or a comparison
 * list. A grid first sets the months in the shared report state and recomputes the totals, then
 * prints expenses, incomes, a cash-flow line and, if the user agrees, the accounts with a second
 * cash-flow line. `job_ok` goes through the calls by reference; at 0 it stops the item loops and
 * keeps the accounts from being asked about.
 */
#include <cstdint>
#include <string>

#include "output/print_job.h"
#include "register/ledger.h"
#include "register/year_labels.h"
#include "reports/cash_flow_grid.h"
#include "reports/cash_flow_summary.h"
#include "reports/comparison_lines.h"
#include "reports/report_period.h"
#include "ui/alerts.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/calendar.h"
#include "values/date_text.h"
#include "values/month_slots.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

// The values match the item numbers option_window answers, where 0 means no choice, so the order
// here has to follow the order of the option texts.
enum Style { Monthly = 1, Quarterly };
enum Halves { FirstHalf = 1, LastHalf, BothHalves };

// The answers remembered for the run; 0 until the first one.
struct PrintAnswers {
    int style = Monthly;
    int halves = 0;
};

PrintAnswers& answers() {
    static PrintAnswers remembered;
    return remembered;
}

std::string today_full() { return date_text(date_today(), kDateStyleFull); }

bool accounts_defined() { return defined_item_count(ItemKind::Accounts) > 0; }

bool print_accounts_too() {
    return ask_yes_no(kAskYesDefault, "Print account \\\"cash-flow\\\" also?", 0).yes;
}

std::string section_title(ItemKind kind) {
    const ReportState& state = report_state();
    std::string title = kind == ItemKind::Expenses  ? "EXPENSES"
                        : kind == ItemKind::Incomes ? "INCOMES"
                                                    : "ACCOUNTS";
    // The two orders make a plus favourable for both incomes and expenses: income of 3000 against
    // a budget of 2800 gives 200, expenses of 450 against 500 give 50.
    if (state.difference)
        return title + (kind == ItemKind::Incomes ? " (Actual-Budget)" : " (Budget-Actual)");
    return title + (state.offset == kBudgetBase ? " (Budget)" : " (Actual)");
}

// Keeps a section with its heading on one page; a blank line goes before it
// when there is room for that too.
void room_check(ItemKind kind, bool blank_wanted, std::int16_t& job_ok) {
    const int items = defined_item_count(kind);
    // The second, larger request is made only when the first answers false and a blank line is
    // wanted; true from either one leaves the blank line out.
    if (print_need_lines(6 + items, {}, job_ok)) return;
    if (blank_wanted && !print_need_lines(8 + items, {}, job_ok)) print_blank_lines(1, job_ok);
}

void print_section(const GridLayout& layout, ItemKind kind, int first_month, std::int16_t& job_ok) {
    // Titles go out in normal width, which also ends the wide printing of a section before. Wide
    // is then switched on only for a layout over 80 columns.
    print_wide(false, job_ok);
    print_centered(section_title(kind), job_ok);
    if (kind == ItemKind::Accounts) print_centered("(Net Amount Into)", job_ok);
    print_blank_lines(1, job_ok);
    if (!layout.quarterly) print_wide(layout.width > 80, job_ok);
    print_line(grid_column_line(layout, first_month), job_ok);
    for (int position = 1; position <= item_positions(kind) && job_ok; ++position) {
        if (report_item(kind, position).defined)
            print_line(grid_item_row(layout, kind, position, first_month), job_ok);
    }
    print_line(grid_rule_line(layout), job_ok);
    print_line(grid_item_row(layout, kind, 0, first_month), job_ok);
}

void print_cash_flow_line(const GridLayout& layout, int first_month, bool with_accounts,
                          std::int16_t& job_ok) {
    // Differences get no cash-flow line: by the signs in section_title an income of 200 and an
    // expense of 50 are both gains, yet subtracting them would give 150.
    if (report_state().difference) return;
    print_blank_lines(1, job_ok);
    print_line(grid_cash_flow_line(layout, first_month, with_accounts), job_ok);
}

void print_grid(const GridLayout& layout, int first_month, int last_month, std::int16_t& job_ok) {
    ReportState& state = report_state();
    const ReportMonths with_data = months_with_data();
    state.months = ReportMonths{};
    state.months[0] = true;
    for (int position = first_month; position <= last_month; ++position) {
        const int slot = fiscal_to_slot(position);
        // For differences a month without data stays out of the selection; otherwise the whole
        // span is in. The span counts fiscal positions while `months` goes by month slot, hence
        // the conversion.
        state.months[slot] = !state.difference || with_data[slot];
    }
    // Has to come after the selection and before the first row, since the year-to-date column and
    // the TOTAL rows rest on the recomputed totals.
    recompute_report_totals();

    print_centered(fiscal_span_label(first_month, last_month) + " summary printed " + today_full(),
                   job_ok);
    print_blank_lines(1, job_ok);
    print_section(layout, ItemKind::Expenses, first_month, job_ok);
    room_check(ItemKind::Incomes, accounts_defined(), job_ok);
    print_section(layout, ItemKind::Incomes, first_month, job_ok);
    print_cash_flow_line(layout, first_month, false, job_ok);
    // The question comes only after the incomes are printed, and only if the job still runs and an
    // account is defined. When both halves are printed it is put once for each.
    if (!job_ok || !accounts_defined() || !print_accounts_too()) return;
    room_check(ItemKind::Accounts, true, job_ok);
    print_section(layout, ItemKind::Accounts, first_month, job_ok);
    print_cash_flow_line(layout, first_month, true, job_ok);
}

// Which half of the year comes first in the question: the one holding today.
int first_halves_answer() {
    if (answers().halves) return answers().halves;
    // With a fiscal year that starts in July, a day in October is at position 4, so the first half
    // is proposed.
    const int position = slot_to_fiscal(date_decode(date_today()).month);
    return position >= 7 ? LastHalf : FirstHalf;
}

void print_monthly_halves(std::int16_t& job_ok) {
    const OptionResult answer =
        option_window(first_halves_answer(), kRequestEscape, {}, kCentred, kCentred,
                      "Whole year will not fit in 80 columns; which part(s) to print?",
                      {"First 6 months", "Last 6 months", "Both halves separately"});
    if (answer.item == 0) return;
    answers().halves = answer.item;
    const GridLayout layout = monthly_layout(false);
    // Testing for the other half lets BothHalves pass both conditions, with a page break between
    // the two grids.
    if (answer.item != LastHalf) print_grid(layout, 1, 6, job_ok);
    if (answer.item == BothHalves) print_new_page(job_ok);
    if (answer.item != FirstHalf) print_grid(layout, 7, 12, job_ok);
}

void print_grids(std::int16_t& job_ok) {
    const OptionResult answer =
        option_window(answers().style, kRequestEscape, {}, kCentred, kCentred,
                      "Cash-flow summary print-out style?", {"Monthly", "Quarterly"});
    if (answer.item == 0) return;
    answers().style = answer.item;
    // The quarterly grid is 77 columns wide, so wide printing matters only to the monthly style.
    if (answer.item == Quarterly) return print_grid(quarterly_layout(), 1, 12, job_ok);
    if (print_wide_enabled()) return print_grid(monthly_layout(true), 1, 12, job_ok);
    print_monthly_halves(job_ok);
}

void print_comparison_block(ItemKind kind, std::int16_t& job_ok) {
    print_blank_lines(1, job_ok);
    print_centered(comparison_heading(kind), job_ok);
    print_blank_lines(1, job_ok);
    for (int position = 1; position <= item_positions(kind) && job_ok; ++position)
        print_centered(comparison_row(kind, position), job_ok);
    print_centered("            --------- ------  --------- ------  ---------- ", job_ok);
    print_centered(comparison_row(kind, 0), job_ok);
}

void print_comparison_list(std::int16_t& job_ok) {
    // When ask_period answers false nothing is printed, but print_cash_flow_summary still closes
    // the job.
    if (!ask_period()) return;
    const ReportState& state = report_state();
    print_centered("Cash-flow Summary: " + state.period_label + ", " +
                       std::to_string(ledger().header.fiscal_year) + " (" + today_full() + ")",
                   job_ok);
    print_blank_lines(1, job_ok);
    print_centered("EXPENSES", job_ok);
    print_comparison_block(ItemKind::Expenses, job_ok);
    if (!print_need_lines(6 + defined_item_count(ItemKind::Incomes), {}, job_ok))
        print_blank_lines(1, job_ok);
    print_centered("INCOMES", job_ok);
    print_comparison_block(ItemKind::Incomes, job_ok);
    if (!job_ok || !accounts_defined() || !print_accounts_too()) return;
    if (!print_need_lines(6 + defined_item_count(ItemKind::Accounts), {}, job_ok))
        print_blank_lines(1, job_ok);
    print_centered("ACCOUNTS (Net Amount Into)", job_ok);
    print_comparison_block(ItemKind::Accounts, job_ok);
}

}  // namespace

void print_cash_flow_summary() {
    if (!ask_amount_kind("Print actual, budgeted, comparison or difference cash-flow amounts? ",
                         true, true)) {
        return;
    }
    // print_open has to make this nonzero for printing to go on. From there both branches lead to
    // print_close, even when a style or period question was left without an answer.
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    if (!job_ok) return;
    if (report_state().comparison)
        print_comparison_list(job_ok);
    else
        print_grids(job_ok);
    print_close(job_ok);
}

}  // namespace velkor
