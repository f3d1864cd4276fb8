/*
 * Turns the words after `velkor report` into a printed cash-flow summary or the category tables.
 * The run function first settles which report is meant and loads the register, then fills a
 * ReportState with the kind of amounts and, where it matters, the period. The printing functions
 * read that state and send their lines to a ReportOutput, which collects them as text. The text is
 * handed on for writing as the last step, so a bad option found halfway through printing leaves no
 * partial result.
 */
#include "cli/report_command.h"

#include <array>
#include <string>

#include "cli/command_run.h"
#include "queries/cash_flow_printout.h"
#include "queries/category_table.h"
#include "queries/report_output.h"
#include "queries/report_period.h"
#include "register/ledger.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

const char* const kReportUsage =
    "Usage: velkor report cash-flow [--kind actual|budget|difference|comparison]\n"
    "                               [--style monthly|quarterly|wide]\n"
    "                               [--half first|last|both] [--period PERIOD]\n"
    "                               [--accounts] [-o FILE] [DIR]\n"
    "       velkor report categories [--kind actual|budget|comparison]\n"
    "                                [--period PERIOD] [-o FILE] [DIR]\n"
    "  cash-flow   the cash-flow summary as printed to a file: a grid of months\n"
    "              (two halves of six, or all twelve with --style wide) or of\n"
    "              quarters; a comparison lists actual against budget for PERIOD\n"
    "  categories  the category summary's tables of expenses, incomes and\n"
    "              accounts for PERIOD\n"
    "  --kind      the amounts (default actual)\n"
    "  --half      the halves of a monthly grid (default both)\n"
    "  --period    a month name, year, to-date, or q1 to q4 (default year)\n"
    "  --accounts  the accounts' \"cash-flow\" after the incomes\n"
    "  -o, --output FILE  write to FILE ('-' for standard output)\n"
    "  -h, --help  show this text\n";

namespace {

// Matches the word exactly, lower case included, and sets `kind` only on success. For categories
// the difference entry is passed over even when its name matches, so `--kind difference` falls
// through to the error there.
bool read_kind(const std::string& text, bool cash_flow, AmountKind& kind) {
    static constexpr std::array<std::pair<std::string_view, AmountKind>, 4> kKinds{{
        {"actual", AmountKind::Actual},
        {"budget", AmountKind::Budget},
        {"comparison", AmountKind::Comparison},
        {"difference", AmountKind::Difference},
    }};
    for (const auto& [name, value] : kKinds) {
        if (text != name || (!cash_flow && value == AmountKind::Difference)) continue;
        kind = value;
        return true;
    }
    // The message offers just the kinds the chosen report accepts, in step with the test in the
    // loop above.
    command_error("--kind takes actual, budget, " +
                  std::string(cash_flow ? "difference or comparison" : "or comparison"));
    return false;
}

// A period answer: a month's name or its leading part of three letters or
// more, "year", "to-date", "q1" to "q4".
int read_period(const std::string& text) {
    // Upper case on both sides makes the answer independent of case: "Q3", "q3", "May" and "MAY"
    // all work.
    const std::string typed = to_upper(text);
    if (typed == "YEAR") return kPeriodYear;
    if (typed == "TO-DATE") return kPeriodToPresent;
    // "q3" gives kPeriodFirstQuarter + 2. This relies on the four quarter values following one
    // another.
    if (typed.size() == 2 && typed[0] == 'Q' && typed[1] >= '1' && typed[1] <= '4')
        return kPeriodFirstQuarter + (typed[1] - '1');
    // Three letters are the least that tell the months apart: "ma" would fit March and May, while
    // "mar" gives 3 and "may" gives 5. The loop relies on the first twelve choices being the
    // months in calendar order.
    const std::vector<std::string> choices = period_choices();
    for (int month = 1; month <= 12 && typed.size() >= 3; ++month)
        if (to_upper(choices[static_cast<std::size_t>(month - 1)]).starts_with(typed)) return month;
    // 0 stands for an answer that was not understood, so no valid period may have that value;
    // choose_report_amounts tests for it.
    command_error("--period takes a month, year, to-date or q1 to q4");
    return 0;
}

// Fills the state before anything is printed, and returns false once an error has been reported.
bool choose_report_amounts(ReportState& state, const CommandWords& words, bool cash_flow) {
    AmountKind kind = AmountKind::Actual;
    if (!read_kind(words.value("kind", "actual"), cash_flow, kind)) return false;
    set_amount_kind(state, kind);
    // A cash-flow grid spans its months by layout, so a period counts just for the category tables
    // and for the cash-flow comparison. For a grid the --period word is not even read.
    const bool period_used = !cash_flow || kind == AmountKind::Comparison;
    if (!period_used) return true;
    const int period = read_period(words.value("period", "year"));
    if (period == 0) return false;
    choose_period(state, period, date_today());
    return true;
}

// Prints the comparison or one of the grids. False means that a style or half was refused and the
// error already reported.
bool print_cash_flow(ReportState& state, const CommandWords& words, ReportOutput& out) {
    const bool accounts = words.has("accounts");
    const AccountsToo accounts_too = [accounts] { return accounts; };
    // A comparison is a list without a grid, so it leaves before --style and --half are looked at.
    if (state.comparison) {
        print_cash_flow_comparison(state, accounts_too, out);
        return true;
    }
    const std::string style = words.value("style", "monthly");
    const std::string half = words.value("half", "both");
    if (style == "quarterly") {
        print_cash_flow_grid(state, quarterly_layout(), 1, 12, accounts_too, out);
    } else if (style == "wide") {
        print_cash_flow_grid(state, monthly_layout(true), 1, 12, accounts_too, out);
    } else if (style != "monthly") {
        command_error("--style takes monthly, quarterly or wide");
        // The half is checked after the style, because the quarterly and wide grids cover months 1
        // to 12 in one piece and have no use for it.
        return false;
    } else if (half != "first" && half != "last" && half != "both") {
        command_error("--half takes first, last or both");
        return false;
    } else {
        // The value is known to be first, last or both here, so each test needs to exclude just
        // one: "first" prints months 1 to 6, "last" 7 to 12, and "both" prints the two with a new
        // page between them.
        const GridLayout layout = monthly_layout(false);
        if (half != "last") print_cash_flow_grid(state, layout, 1, 6, accounts_too, out);
        if (half == "both") out.new_page();
        if (half != "first") print_cash_flow_grid(state, layout, 7, 12, accounts_too, out);
    }
    return true;
}

// Each kind's table under its title and heading; a comparison ends with the
// totals row and the footnote.
void print_category_tables(const ReportState& state, ReportOutput& out) {
    for (const ItemKind kind : {ItemKind::Expenses, ItemKind::Incomes, ItemKind::Accounts}) {
        if (kind != ItemKind::Expenses) out.blank_lines(1);
        out.line(trim(category_table_title(state, kind)));
        out.line(trim_right(category_table_heading(state, kind)));
        for (int line = 1; line <= category_table_rows(state, kind); ++line)
            out.line(trim_right(category_table_line(state, kind, line)));
        if (!state.comparison) continue;
        out.line(trim_right(category_table_line(state, kind, 0)));
        out.line("* not included in totals");
    }
}

}  // namespace

int run_report_command(const CommandWords& words) {
    if (words.operands.empty()) return command_error("report needs cash-flow or categories");
    const std::string& which = words.operands.front();
    const bool cash_flow = which == "cash-flow";
    if (!cash_flow && which != "categories")
        return command_error("unknown report " + which + " (cash-flow or categories)");
    // Operand 0 is the report's name, so the register's directory is looked for from operand 1.
    // The other commands in the table that take DIR as their first operand start at 0.
    std::string operand;
    if (!register_operand(words, 1, operand)) return kExitFailed;
    PrivateRegister reg;
    if (!load_command_register(reg, operand, true)) return kExitFailed;
    reset_report_orders();
    ReportState state;
    if (!choose_report_amounts(state, words, cash_flow)) return kExitFailed;
    TextOutput out;
    if (cash_flow) {
        if (!print_cash_flow(state, words, out)) return kExitFailed;
    } else {
        print_category_tables(state, out);
    }
    return write_command_result(printout_text(out.text()), words, reg);
}

}  // namespace velkor
