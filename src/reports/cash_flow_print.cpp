/*
 * Asks what to print and in which layout, then sends the cash-flow figures to an open print job.
 * The kind of amounts is settled first; only then is the job opened and wrapped as the output that
 * the printing routines write to. A comparison asks for a period, while other amounts go to a grid
 * whose style and halves are remembered as defaults for the next time.
 */
#include <cstdint>

#include "printing/print_job.h"
#include "printing/print_job_output.h"
#include "queries/cash_flow_printout.h"
#include "queries/report_period.h"
#include "reports/cash_flow_summary.h"
#include "reports/report_questions.h"
#include "session/screen_session.h"
#include "ui/alerts.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "values/calendar.h"
#include "values/month_slots.h"
#include "values/today.h"

namespace velkor {

namespace {

// Numbered from 1 to match the option window's item numbers, where 0 means that no choice was
// made.
enum Style { Monthly = 1, Quarterly };
enum Halves { FirstHalf = 1, LastHalf, BothHalves };

// The answers remembered for the run; 0 until the first one.
struct PrintAnswers {
    int style = Monthly;
    int halves = 0;
};

PrintAnswers& answers() { return screen_session().remembered<PrintAnswers>(); }

bool print_accounts_too() {
    return ask_yes_no(kAskYesDefault, "Print account \\\"cash-flow\\\" also?", 0).yes;
}

// Which half of the year comes first in the question: the one holding today.
int first_halves_answer() {
    if (answers().halves) return answers().halves;
    // Halves follow the fiscal year, not the calendar: when it starts in July, August is position
    // 2 and suggests the first half, while January is position 7 and suggests the last.
    const int position = slot_to_fiscal(date_decode(date_today()).month);
    return position >= 7 ? LastHalf : FirstHalf;
}

void print_monthly_halves(ReportOutput& out) {
    const OptionResult answer =
        option_window(first_halves_answer(), kRequestEscape, {}, kCentred, kCentred,
                      "Whole year will not fit in 80 columns; which part(s) to print?",
                      {"First 6 months", "Last 6 months", "Both halves separately"});
    // Leaving the question prints nothing and keeps the remembered answer.
    if (answer.item == 0) return;
    answers().halves = answer.item;
    const GridLayout layout = monthly_layout(false);
    if (answer.item != LastHalf)
        print_cash_flow_grid(report_state(), layout, 1, 6, print_accounts_too, out);
    // Both halves pass the tests before and after this line, so the page break falls between the
    // two grids.
    if (answer.item == BothHalves) out.new_page();
    if (answer.item != FirstHalf)
        print_cash_flow_grid(report_state(), layout, 7, 12, print_accounts_too, out);
}

void print_grids(ReportOutput& out) {
    const OptionResult answer =
        option_window(answers().style, kRequestEscape, {}, kCentred, kCentred,
                      "Cash-flow summary print-out style?", {"Monthly", "Quarterly"});
    if (answer.item == 0) return;
    answers().style = answer.item;
    if (answer.item == Quarterly)
        return print_cash_flow_grid(report_state(), quarterly_layout(), 1, 12, print_accounts_too,
                                    out);
    // In wide print the twelve months go into one grid, so the question about halves is skipped.
    if (print_wide_enabled())
        return print_cash_flow_grid(report_state(), monthly_layout(true), 1, 12, print_accounts_too,
                                    out);
    print_monthly_halves(out);
}

}  // namespace

void print_cash_flow_summary() {
    if (!ask_amount_kind("Print actual, budgeted, comparison or difference cash-flow amounts? ",
                         true, true)) {
        return;
    }
    std::int16_t job_ok = 0;
    print_open(kPrintAnyDestination, job_ok);
    if (!job_ok) return;
    PrintJobOutput out(job_ok);
    if (!report_state().comparison)
        print_grids(out);
    else if (ask_period())
        print_cash_flow_comparison(report_state(), print_accounts_too, out);
    // Reached also when a question about style, halves or period was declined, so an opened job
    // does not stay open.
    print_close(job_ok);
}

}  // namespace velkor
