/*
 * Leads the user through the year-end carry-over and starts it once the answers are in.
 * new_year_carry_over shows the warning, asks for the budget choice, checks month capacity and
 * memory against the counted transactions, then asks for the year and the standard transactions. A
 * refusal, an escape or a failed check returns before carry_over_register is called, so that call
 * must stay last.
 */
#include "register_screens/carry_over_command.h"

#include <string>
#include <vector>

#include "register/carry_over.h"
#include "register/ledger.h"
#include "ui/alerts.h"
#include "ui/centred_text.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/message_box.h"
#include "ui/option_window.h"
#include "ui/prompts.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/calendar.h"
#include "values/number_format.h"
#include "values/number_parse.h"

namespace velkor {

namespace {

// The new register year: from the year before the first one a date holds.
constexpr int kFirstNewYear = kFirstYear - 1;

// The six lines fill rows 3 to 8; the question goes to the bottom box so that the warning stays
// readable above it.
bool warning_accepted() {
    static const char* const kWarning[] = {
        "   This option must be used with CAUTION! All transactions and summaries of",
        "transactions on the current VELKOR data disk (and directory) will be lost",
        "FOREVER. The VELKOR.REG file that you are now working on should be a COPY",
        "of the file used for the past year.",
        "    All accounts and categories which have been defined will be saved, however",
        "all month-by-month category amounts and all confirmed transactions will be lost."};
    beep();
    int row = 3;
    for (const char* line : kWarning)
        put_str(row++, 1, role_attr(role::Normal), line);
    beep();
    return ask_yes_no(kBoxAtBottom, "GIVEN THE WARNING ABOVE - Do you want to proceed?", 0).yes;
}

// The budget choice, or 0 when the user quit.
int ask_budget_choice() {
    // The item number counts from 1 and is later cast to BudgetChoice, so the order of these three
    // texts must agree with the values of that type.
    clear_screen();
    const OptionResult result = option_window(1, kRequestEscape, "", kCentred, kCentred,
                                              "New year's budget amounts should be set to:",
                                              {"last year's Budget", "last year's Actual", "Zero"});
    clear_screen();
    return result.item;
}

void show_too_many_unconfirmed(int capacity, int unconfirmed) {
    const std::uint8_t attr = role_attr(role::Normal);
    clear_screen();
    beep();
    put_centred(10, attr,
                "ONLY " + std::to_string(capacity) + " transactions can be carried over.");
    put_centred(12, attr, "YOU HAVE A TOTAL OF " + std::to_string(unconfirmed));
    put_centred(14, attr, "You must confirm some of them and then return to this function");
    put_centred(15, attr, "or increase \"transactions-per-month\" limit to cover carry-over.");
    wait_ok_button(0, 23, -1);
}

}  // namespace

int ask_new_year() {
    // A register of 1991 offers 1992.
    const int offered = ledger().header.fiscal_year + 1;
    FieldSpec field;
    field.row = 10;
    field.column = 24;
    field.prompt = "Enter the new year: ";
    field.prompt_attr = role_attr(role::Normal);
    field.initial = integer_text(static_cast<std::int16_t>(offered), "");
    field.text_field = false;
    field.width = 4;
    field.permissions = kRequestEscape;
    const std::string bounds =
        "between " + std::to_string(kFirstNewYear) + " and " + std::to_string(kLastYear);
    field.help = "Enter a four digit number " + bounds + ".";
    // Leaves by escape or with an accepted year; a year out of bounds or a No to the confirmation
    // asks again.
    for (;;) {
        std::string typed;
        int request = 0;
        edit_field(field, typed, request);
        if (request == kRequestEscape) return 0;
        const long year = whole_number_parse(typed);
        // This test comes before the comparison with the offered year, so even the offered year is
        // refused when it lies past kLastYear.
        if (year < kFirstNewYear || year > kLastYear) {
            show_error("Enter a 4-digit year " + bounds);
            continue;
        }
        // With 1992 offered, 1992 passes without a question while 1995 has to be confirmed.
        if (year != offered &&
            !ask_yes_no(0, "Are you sure " + std::to_string(year) + " is correct?", 0).yes)
            continue;
        return static_cast<int>(year);
    }
}

void new_year_carry_over() {
    if (!warning_accepted()) return;
    const int choice = ask_budget_choice();
    if (choice == 0) return;
    const CarryOverCounts counts = carry_over_counts();
    const int capacity = ledger().header.limits.month_capacity;
    // Equal numbers pass: a capacity of 100 takes 100 unconfirmed transactions, and 101 stop the
    // command. Standard transactions are not part of this test.
    if (capacity < counts.unconfirmed) {
        show_too_many_unconfirmed(capacity, counts.unconfirmed);
        return;
    }
    // Asks about the same number of entries that the map below is made with, so both sums must
    // change together.
    if (!memory_allows(static_cast<std::size_t>(counts.to_carry) + 1)) {
        show_error("Insufficient memory for year-end carry-over.");
        return;
    }
    PlaceMap places(static_cast<std::size_t>(counts.to_carry) + 1);
    clear_screen();
    const int year = ask_new_year();
    if (year == 0) return;
    // Stays true when there are no standard transactions, as the question is then skipped.
    bool carry_standard = true;
    if (counts.standard > 0) {
        const YesNoAnswer answer = ask_yes_no(
            kAskYesDefault, "Would you like to carry over the standard transactions?", kAskCancel);
        // Cancel gives up the whole carry-over, whereas No goes on without the standard
        // transactions.
        if (answer.code == kAnswerCancel) return;
        carry_standard = answer.yes;
    }
    carry_over_register(year, static_cast<BudgetChoice>(choice), carry_standard, counts, places);
}

}  // namespace velkor
