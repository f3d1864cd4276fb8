/*
 * Turns what the user typed into the position of an account or category, asking for help where the
 * text alone does not settle it. The three find functions differ just in the table they hand to
 * resolve, which matches the text and then refuses, offers a definition, lets the user pick, or
 * takes the first match. Definitions go through the accounts or categories editor, picks through
 * an option window. The answer is a position, kNoEntry or kEntryRefused, and callers have to tell
 * these apart.
 */
#include "setup/name_resolution.h"

#include <string>
#include <vector>

#include "context/preferences.h"
#include "setup/accounts_editor.h"
#include "setup/categories_editor.h"
#include "ui/alerts.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/text.h"

namespace velkor {

namespace {

// A definition made on the fly opens the editor over the caller's screen.
constexpr int kEditorTop = 1;
constexpr int kEditorHeight = 23;

std::string quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string_view kind_word(NameTable table) {
    switch (table) {
        case NameTable::Accounts:
            return "account";
        case NameTable::Expenses:
            return "expense";
        case NameTable::Incomes:
            return "income";
    }
    return "";
}

// Keeps the order of `positions`, which pick_one needs to turn the chosen row back into a
// position.
std::vector<std::string> names_of(NameTable table, const std::vector<int>& positions) {
    std::vector<std::string> names;
    for (int position : positions)
        names.push_back(trim_right(entry_name(table, position)));
    return names;
}

// The position of the entry picked from `positions` in an option window
// headed by `help`, or kNoEntry when the window was left.
int pick_one(NameTable table, const std::vector<int>& positions, std::string_view help) {
    const OptionResult answer =
        option_window(0, kRequestEscape, {}, kCentred, kCentred, help, names_of(table, positions));
    // Items count from 1, and anything outside the list means nothing was picked. With positions
    // 4, 7 and 9, item 2 answers 7.
    if (answer.item < 1 || answer.item > static_cast<int>(positions.size())) return kNoEntry;
    return positions[answer.item - 1];
}

// The position for the new entry is found first and handed to the editor, whose answer becomes the
// result of the whole lookup.
int define_new(NameTable table) {
    const int position = new_entry_position(table);
    switch (table) {
        case NameTable::Accounts:
            return accounts_editor(kEditorTop, kEditorHeight, true, position);
        case NameTable::Expenses:
            return categories_editor(Side::Expense, kEditorTop, kEditorHeight, true, position);
        case NameTable::Incomes:
            return categories_editor(Side::Income, kEditorTop, kEditorHeight, true, position);
    }
    return kNoEntry;
}

// Answering No gives kNoEntry, the same answer as when no definition is offered.
int offer_definition(NameTable table, std::string_view text) {
    beep();
    const std::string question = "Can't find " + quoted(text) +
                                 ". Would you like to define a new " +
                                 std::string(kind_word(table)) + "?";
    if (!ask_yes_no(0, question, 0).yes) return kNoEntry;
    return define_new(table);
}

int resolve(NameTable table, std::string_view text, LookupContext context, bool offer_define,
            bool ask_if_ambiguous) {
    const NameMatch match = match_name(table, text, context);
    // Comes before the test for no candidates, so that an entry the context leaves out is reported
    // as refused and the user is not invited to define it a second time.
    if (warn_if_refused(table, match)) return kEntryRefused;
    if (match.candidates.empty()) {
        return offer_define ? offer_definition(table, match.text) : kNoEntry;
    }
    // All three conditions must hold before the user is asked. With candidates 3 and 8, the window
    // opens when the caller allows it and the preference is on; otherwise the answer is 3.
    if (match.candidates.size() > 1 && ask_if_ambiguous && preferences().force_unique_category) {
        beep();
        return pick_one(table, match.candidates,
                        "Input: " + quoted(match.text) + " is not unique.");
    }
    // The list cannot be empty here, since that case has returned above.
    return match.candidates.front();
}

}  // namespace

int find_expense(std::string_view text, LookupContext context, bool offer_define,
                 bool ask_if_ambiguous) {
    return resolve(NameTable::Expenses, text, context, offer_define, ask_if_ambiguous);
}

int find_income(std::string_view text, LookupContext context, bool offer_define,
                bool ask_if_ambiguous) {
    return resolve(NameTable::Incomes, text, context, offer_define, ask_if_ambiguous);
}

int find_account(std::string_view text, LookupContext context, bool offer_define,
                 bool ask_if_ambiguous) {
    return resolve(NameTable::Accounts, text, context, offer_define, ask_if_ambiguous);
}

int choose_category(Side side, LookupContext context) {
    const NameTable table = side == Side::Income ? NameTable::Incomes : NameTable::Expenses;
    // No text was typed, so the window gets an empty heading and nothing is matched or refused.
    return pick_one(table, usable_entries(table, context), {});
}

}  // namespace velkor
