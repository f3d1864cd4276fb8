/*
 * Lets the user pick an account and a starting format for it, then edits that format's bytes in a
 * form, one field per byte. The work is done on the ledger's own copy: the chosen starting format
 * replaces the account's before the form opens, and each accepted field is stored at once. The
 * format as it was travels along in `kept`; quitting puts it back, and saving writes the account's
 * record. The form's callbacks reach this shared state through the form's owner pointer.
 */
#include "output/check_format_screen.h"

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "context/messages.h"
#include "output/check_test_print.h"
#include "printing/check_layout.h"
#include "register/ledger.h"
#include "register/record_io.h"
#include "setup/name_resolution.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/field_editor.h"
#include "ui/form.h"
#include "ui/option_window.h"
#include "ui/requests.h"
#include "ui/screen.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {
namespace {

constexpr int kPromptRow = 24;
constexpr int kFirstItemRow = 3;
constexpr int kLineColumn = 26;
constexpr int kColumnColumn = 37;

constexpr const char* kItemHelp =
    "Enter a value for each item. Items with row=0 & col=0 will not print.";
constexpr const char* kLinesHelp = "Number of printer lines from top of one check to top of next.";

// The screen's state while the form runs.
struct FormatEdit {
    int account = 0;
    CheckFormat kept;  // as it was, for "Discard all changes?"
    // True from the start when the starting format differs from `kept`, and set by a field that
    // stores a new value. Typing the old value back does not clear it.
    bool changed = false;
};

// The owner is the local FormatEdit of edit_format, so this holds only for a form opened there and
// only until that function returns.
FormatEdit& edit_of(Form& form) { return *static_cast<FormatEdit*>(form.owner); }
CheckFormat& format_of(Form& form) {
    return ledger().accounts[static_cast<std::size_t>(edit_of(form).account)].check_format;
}

// The field of each format byte: the items in order, two bytes each, except
// the year (a column only) and the lines per check.
struct ItemPlace {
    const char* label;
    int row;
    int column;
};

// The index here is also the index into the format's bytes and into the form's fields, so entries
// cannot be reordered on their own. Rows count from kFirstItemRow: Payee's line is entry 3 and
// sits on form row 3 + 2 = 5. An empty label marks the column field that shares a row with its
// line field.
constexpr std::array<ItemPlace, 16> kPlaces = {{
    {"Date", 0, kLineColumn},
    {"", 0, kColumnColumn},
    {"Year", 1, kColumnColumn},
    {"Payee", 2, kLineColumn},
    {"", 2, kColumnColumn},
    {"Amount", 3, kLineColumn},
    {"", 3, kColumnColumn},
    {"Lexical Amount", 4, kLineColumn},
    {"", 4, kColumnColumn},
    {"Check Number", 5, kLineColumn},
    {"", 5, kColumnColumn},
    {"Address", 6, kLineColumn},
    {"", 6, kColumnColumn},
    {"Comment", 7, kLineColumn},
    {"", 7, kColumnColumn},
    {"Lines per check", 8, kLineColumn},
}};

// Right-aligned to the fields' width of three, so 7 becomes two blanks and "7".
std::string value_text(int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%3d", value);
    return text;
}

// Checks the current field and stores it in the byte of the same index. Only an accepted entry is
// looked at; for other reasons the text is left alone and the format keeps its last stored value.
bool check_value(Form& form, int reason) {
    if (reason != kCheckAccept) return true;
    const long value =
        whole_number_parse(trim(form.fields[static_cast<size_t>(form.current)].value));
    if (value < 0) {
        report_error("All lines and columns must be 0 or greater.");
        return false;
    }
    // Holds for lines per check too. With 79 as the largest value that gets through, the cast to a
    // byte below loses nothing.
    if (value >= 80) {
        report_error("All lines and columns must be less than 80.");
        return false;
    }
    form.fields[static_cast<size_t>(form.current)].value = value_text(static_cast<int>(value));
    std::uint8_t& stored = format_of(form).bytes[static_cast<size_t>(form.current)];
    // Passing through a field without altering its number must not count as a change, or Quit
    // would ask about discarding nothing.
    if (stored != value) {
        stored = static_cast<std::uint8_t>(value);
        edit_of(form).changed = true;
    }
    return true;
}

// Without a change the record is not written, but the form is completed all the same.
bool save(Form& form) {
    FormatEdit& edit = edit_of(form);
    if (edit.changed) {
        ledger().accounts[static_cast<std::size_t>(edit.account)].changed = true;
        write_account(edit.account);
    }
    form_complete(form);
    return true;
}

// The sample is printed from the ledger's copy, so it shows edits that are not saved yet.
bool test_check(Form& form) {
    print_test_check(edit_of(form).account);
    return true;
}

bool pattern(Form&) {
    print_alignment_pattern();
    return true;
}

bool quit(Form& form) {
    FormatEdit& edit = edit_of(form);
    if (edit.changed) {
        // Answering no returns before anything is undone and without calling form_quit.
        if (!ask_yes_no(0, "Discard all changes?", 0).yes) return true;
        // Restoring the ledger's copy is enough, because the fields never write the record; only
        // save does.
        format_of(form) = edit.kept;
    }
    return form_quit(form);
}

std::vector<FormField> format_fields(const CheckFormat& format) {
    std::vector<FormField> fields;
    const int count = static_cast<int>(kPlaces.size());
    for (int i = 0; i < count; ++i) {
        const ItemPlace& place = kPlaces[static_cast<size_t>(i)];
        FormField f;
        f.row = kFirstItemRow + place.row;
        f.column = -place.column;
        f.label = place.label;
        f.width = 3;
        f.value = value_text(format.bytes[static_cast<size_t>(i)]);
        f.help = i == kCheckLinesPerCheck ? kLinesHelp : kItemHelp;
        f.check = check_value;
        // Previous and next form a ring: with 16 fields, field 0 goes back to (0 + 15) % 16 = 15,
        // and field 15 goes on to 0.
        f.previous = (i + count - 1) % count;
        f.next = (i + 1) % count;
        fields.push_back(f);
    }
    return fields;
}

// A starting format copied from elsewhere counts as a change, so that Save
// writes it and Quit offers to put the old one back.
void edit_format(int account, const CheckFormat& kept) {
    const Account& a = ledger().accounts[static_cast<std::size_t>(account)];
    FormatEdit edit;
    edit.account = account;
    edit.kept = kept;
    edit.changed = kept.bytes != a.check_format.bytes;
    clear_screen();
    Form form;
    form.title = " Check-Printing Format for " + trim(a.name) + " ";
    // Room below the last field for the buttons' frames.
    form.height = 14;
    form.width = 72;
    form.button_style = kButtonsAlongBottom;
    // Must be set before the form runs, since the callbacks cast it without a check.
    form.owner = &edit;
    form.fields = format_fields(a.check_format);
    form.active_count = static_cast<int>(form.fields.size());
    form.buttons = {{"Save", save, kButtonGo, true},
                    {"Check", test_check, 0},
                    {"Pattern", pattern, 0},
                    {"Quit", quit, kButtonQuit, true}};
    const int slot = open_form(form);
    if (slot == 0) return;
    const std::uint8_t attr = role_attr(role::Interior);
    put_str(form.origin_row + 2, form.origin_col + 25, attr, "Line          Column");
    put_str(form.origin_row + 4, form.origin_col + 44, attr, "(If not 0 use 2-digit yr)");
    // The year has a column but no line, so dashes fill the place where its line field would be.
    put_str(form.origin_row + kFirstItemRow + 1, form.origin_col + kLineColumn, attr, " --");
    bool done = false;
    run_form(slot, done);
    close_form(slot);
}

// The account named at the prompt (its internal index), or 0 when cancelled.
int ask_account() {
    // Declared outside the loop, so an entry that matched no account is handed to the next prompt.
    std::string typed;
    for (;;) {
        int request = 0;
        prompt_field(kPromptRow, 1, "Set check-printing format for which account? ",
                     role_attr(role::Normal), "", typed, true, 10, kRequestEscape, "", nullptr,
                     request);
        if (request == kRequestEscape) return 0;
        const int position = find_account(trim(typed), LookupContext::All, false, true);
        if (position > 0) return account_at(position);
    }
}

// Offers "Blank format", the account's own format and every other account's
// that is set up; false when cancelled. Keeps the format as it was in `kept`.
bool choose_starting_format(int account, CheckFormat& kept) {
    std::vector<Account>& accounts = ledger().accounts;
    std::vector<std::string> items = {"Blank format",
                                      trim(accounts[static_cast<size_t>(account)].name)};
    // Runs parallel to `items`. Index 0 can stand for the blank format because real accounts start
    // at 1. For account 3, with 1 and 5 also set up, it holds 0, 3, 1, 5, and choosing item 3
    // takes the format of account 1.
    std::vector<int> sources = {0, account};
    for (int i = 1; i < static_cast<int>(accounts.size()); ++i) {
        const Account& other = accounts[static_cast<size_t>(i)];
        if (i == account || !other.defined || !other.check_format.defined()) continue;
        items.push_back(trim(other.name));
        sources.push_back(i);
    }
    const OptionResult choice =
        option_window(1, kRequestEscape, "", kCentred, kCentred,
                      "Start with check-printing format from which account?", items);
    if (choice.item < 1) return false;
    CheckFormat& format = accounts[static_cast<size_t>(account)].check_format;
    // Must come before the assignment below, which overwrites the account's format.
    kept = format;
    const int source = sources[static_cast<size_t>(choice.item - 1)];
    format = source == 0 ? CheckFormat{} : accounts[static_cast<size_t>(source)].check_format;
    return true;
}

}  // namespace

void check_printing_format() {
    const int account = ask_account();
    if (account == 0) return;
    CheckFormat kept;
    // Cancelling here or at the account prompt leaves the ledger as it was.
    if (!choose_starting_format(account, kept)) return;
    edit_format(account, kept);
}

}  // namespace velkor
