/*
 * Draws the balance displays and asks the questions that balance() acts on. The drawing functions
 * only read the ReconcileState and work out the calculated balance afresh; change_ending_balance()
 * and choose_new_sort() write to it. The option windows answer with an item number counted from 1,
 * which is turned into an enum value or a sort key, so the item texts and the values behind them
 * must stay in the same order.
 */
#include "xacts/reconcile/reconcile_screens.h"

#include <vector>

#include "register/line_sort.h"
#include "ui/alerts.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/message_box.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/money.h"
#include "values/report_line.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr int kStatementRow = 23;
constexpr int kPromptRow = 24;
// The labels that end in + or - are 34 characters long, so the sign stands directly before the
// amount.
constexpr int kAmountColumn = 35;
constexpr const char* kStatementPicture = "$######.##";
constexpr const char* kBalancePicture = "$$#######.##";

std::uint8_t normal() { return role_attr(role::Normal); }

void put_row(int row, const char* label, MoneySum amount) {
    put_str(row, 1, normal(), label);
    put_str(row, kAmountColumn, normal(), money_text(amount, kBalancePicture));
}

std::string count_text(int count) { return "(" + std::to_string(count) + ")"; }

}  // namespace

// Builds the row in a string of 80 blanks and writes it once, so nothing of an earlier, longer
// message is left on it.
void draw_statement_line(const ReconcileState& state) {
    const MoneySum calculated = calculated_balance(state);
    std::string line = spaces(80);
    // The amount's leading blank would cover the label's colon: label last.
    overlay(line, 11, money_text(state.ending_balance, kStatementPicture));
    overlay(line, 1, " Statement:");
    // This label ends at column 27 and its amount starts at 28, so here the order of the two
    // overlays does not matter.
    overlay(line, 23, "Your:");
    overlay(line, 28, money_text(calculated, kStatementPicture));
    if (calculated == state.ending_balance) {
        overlay(line, 40, "Statement balance matches your balance.");
    } else {
        overlay(line, 40, "Difference:");
        // Statement less calculated: 500.00 against 480.00 gives 20.00.
        overlay(line, 51, money_text(state.ending_balance - calculated, kStatementPicture));
    }
    put_str(kStatementRow, 1, normal(), line);
}

void draw_balancing_screen(const ReconcileState& state) {
    const MoneySum calculated = calculated_balance(state);
    put_row(2, "Statement Beginning Balance : ", state.beginning_balance);
    put_row(3, "Total Confirmed Deposits:        +", state.confirmed_deposits);
    // The 12-character amount from column 35 ends at 46, which leaves a blank before the count.
    put_str(3, 48, normal(), count_text(state.confirmed_deposit_count));
    put_row(4, "Total Confirmed Debits:          -", state.confirmed_debits);
    put_str(4, 48, normal(), count_text(state.confirmed_debit_count));
    put_str(5, 36, normal(), "------------");
    put_row(6, "Calculated Ending Balance : ", calculated);
    put_str(8, 40, normal(), "vs");
    put_row(10, "Statement Ending Balance : ", state.ending_balance);
    // The difference here is calculated less statement, so 480.00 against 500.00 gives -20.00.
    if (calculated != state.ending_balance)
        put_str(10, 50, normal(),
                "     (Difference:" + money_text(calculated - state.ending_balance, "$$######.##") +
                    ")");
}

BalanceChoice ask_balance_choice() {
    // Same order as BalanceChoice after None: "Sort transactions" is the fifth item and Sort has
    // the value 5. A new choice must go into both at the same place.
    static const std::vector<std::string> items = {
        "Re-examine transactions",  "Enter missing transactions", "Change ending balance",
        "Accept statement balance", "Sort transactions",          "revert to Original state"};
    const OptionResult chosen =
        option_window(1, kRequestEscape, "", 12, kCentred,
                      "This account does not balance; please choose an option below.", items);
    // Leaving the window gives None, which balance() treats like Reexamine.
    if (chosen.item < 1 || chosen.item > static_cast<int>(items.size())) return BalanceChoice::None;
    return static_cast<BalanceChoice>(chosen.item);
}

void change_ending_balance(ReconcileState& state) {
    std::string typed;
    int request = 0;
    prompt_field(kPromptRow, 1, "New ending balance: ", role_attr(role::Highlight),
                 money_text(state.ending_balance, "#######.##"), typed, false, 10, kRequestBackup,
                 "<Backup> to abort change.", nullptr, request);
    // The prompt is wiped before the request is looked at, so it goes away after a backup as well.
    put_str(kPromptRow, 1, normal(), spaces(80));
    if (request != kRequestNone) return;
    bool ok = true;
    // A blank entry parses the present balance again and so keeps it. A text that does not parse
    // also leaves the balance alone, without a message from here.
    const Money amount =
        money_parse(trim(typed).empty() ? money_text(state.ending_balance, "") : typed, ok);
    if (ok) state.ending_balance = amount;
}

bool choose_new_sort(ReconcileState& state) {
    static const std::vector<std::string> items = {"Date", "Check Number", "Income/expense",
                                                   "Amount", "Payee"};
    // Parallel to items: "Income/expense" is item 3 and takes keys[2], SortBySide.
    static const int keys[] = {SortByDate, SortByCheckNumber, SortBySide, SortByAmount,
                               SortByPayee};
    const OptionResult chosen = option_window(0, kRequestEscape, "", kCentred, kCentred, "", items,
                                              "Q-no change;Q-quit confirmation");
    if (chosen.item < 1 || chosen.item > static_cast<int>(items.size())) {
        // The list keeps its present order; false tells balance() to keep the editor's place too.
        state.sort_key = SortNone;
        return false;
    }
    state.sort_key = keys[chosen.item - 1];
    sort_lines(state.work_list, state.sort_key);
    return true;
}

// Only explains and asks. The state is untouched here; balance() turns a true answer into
// ReconcileEnd::Reverted.
bool ask_revert() {
    clear_screen();
    put_centred(2, role_attr(role::Highlight),
                " Going ahead with the REVERT-to-ORIGINAL-STATE option will: ");
    const char* lines[] = {
        "Un-confirm all transactions in the list you have been working with.",
        "Leave all other edits (account, payee, amount or category) intact.",
        "Set the last confirmed balance back to its previous value.",
        "Set the last statement date back to its previous value.",
        "Leave any newly entered transactions intact.",
    };
    int row = 4;
    for (const char* line : lines) {
        put_str(row, 5, normal(), line);
        // Every second row: the five lines stand on rows 4, 6, 8, 10 and 12.
        row += 2;
    }
    if (!ask_yes_no(kBoxAtBottom, "Do you want to revert to initial state? ", 0).yes) return false;
    clear_screen();
    put_centred(10, role_attr(role::Highlight), " Restoring original state. ");
    return true;
}

}  // namespace velkor
