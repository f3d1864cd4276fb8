/*
 * Shows the shared search criteria as a form and writes each accepted field back to them at once.
 * check_current() leads to check_field(), which picks the check for the field; each check parses,
 * stores and shows the value in its standard wording. The three list fields share code through
 * list_field() and can also be filled from paste buttons or a pick list. Output, sort and
 * subtotals depend on one another: a screen search has no subtotals, and the sort decides which
 * are offered. The output destination lives in the preferences, not in the criteria.
 */
#include "xacts/search/search_form.h"

#include <cctype>
#include <string>
#include <vector>

#include "context/messages.h"
#include "context/preferences.h"
#include "queries/search_criteria.h"
#include "register/ledger.h"
#include "session/screen_session.h"
#include "setup/ledger_pick_source.h"
#include "ui/alerts.h"
#include "ui/form.h"
#include "ui/form_completion.h"
#include "ui/pick_list.h"
#include "values/date_parse.h"
#include "values/date_text.h"
#include "values/text.h"
#include "xacts/search/search_list_buttons.h"

namespace velkor {

namespace {

// Used as indexes into form.fields, so the list in search_criteria_form() must keep this order.
// The three list fields come first because they also index kListFields, and Subtotals comes last
// because it is hidden by making the active count one smaller.
enum SearchField {
    kAccountsField,
    kIncomesField,
    kExpensesField,
    kPayeeField,
    kConfirmationField,
    kFirstDateField,
    kLastDateField,
    kOutputField,
    kChecksField,
    kSortField,
    kSubtotalsField,
    kSearchFieldCount,
};

// Width of a list field, the length at which its text is cut for display, and the limit past which
// paste_item() changes to numbers.
constexpr int kListWidth = 58;
constexpr std::size_t kListTextMax = 131;

// The three list fields (the first three of the form): what each names, its
// pick list, and where the criteria keep it.
struct ListField {
    SearchListKind kind;
    PickKind pick;
    const char* title;
    SearchList SearchCriteria::*list;
    std::string SearchCriteria::*shown;
};

// Only the values 0 to 2 are valid; the index is not checked. Pointers to members let the same
// code work on whichever list of the criteria the field stands for.
const ListField& list_field(int field) {
    static const ListField kListFields[] = {
        {SearchListKind::Accounts, PickKind::Accounts, " Accounts ", &SearchCriteria::accounts,
         &SearchCriteria::accounts_text},
        {SearchListKind::Incomes, PickKind::Incomes, " Incomes ", &SearchCriteria::incomes,
         &SearchCriteria::incomes_text},
        {SearchListKind::Expenses, PickKind::Expenses, " Expenses ", &SearchCriteria::expenses,
         &SearchCriteria::expenses_text},
    };
    return kListFields[field];
}

SearchListKind list_kind(int field) { return list_field(field).kind; }

SearchList& list_of(SearchCriteria& criteria, int field) {
    return criteria.*(list_field(field).list);
}

std::string& shown_text_of(SearchCriteria& criteria, int field) {
    return criteria.*(list_field(field).shown);
}

std::string confirmation_shown(const SearchCriteria& criteria) {
    // check_confirmation() sets at most one of the two flags; with neither set, confirmation plays
    // no part.
    if (criteria.unconfirmed_only) return "Unconfirmed";
    if (criteria.confirmation_filter) return trim(criteria.confirmation_text);
    return "All";
}

std::string output_shown(const SearchCriteria& criteria) {
    // The criteria decide between screen and print; the preference is consulted only to tell a
    // file from the printer.
    if (!criteria.printed_output) return "Screen";
    return preferences().printout_destination == OutputDest::File ? "File" : "Printer";
}

char first_letter(const std::string& text) {
    const std::string typed = trim(text);
    // An empty text gives a blank, which check_output() refuses and check_checks() takes as No.
    // The cast to unsigned char is needed because toupper() is undefined for negative values.
    return typed.empty() ? ' '
                         : static_cast<char>(std::toupper(static_cast<unsigned char>(typed[0])));
}

void set_value(Form& form, int field, std::string value) {
    FormField& f = form.fields[static_cast<std::size_t>(field)];
    f.value = std::move(value);
    // The value is stored in either case. Drawing waits until the form is open, since
    // fill_fields() also runs before that, and leaves out Subtotals while it is hidden.
    if (form.slot != 0 && field < form.active_count) form_redraw_field(form, field);
}

void show_list(Form& form, int field) {
    SearchCriteria& criteria = search_criteria();
    std::string& shown = shown_text_of(criteria, field);
    // The full wording is kept beside the list because check_list() compares the field with it to
    // see whether the user changed anything.
    shown = search_list_text(list_kind(field), list_of(criteria, field));
    // The whole list stays in the criteria; the field shows what fits.
    set_value(form, field, shown.substr(0, kListWidth));
}

// Must follow each change of the sort key: key 2, the date, offers periods, and the other keys
// offer a plain Yes or No.
void set_subtotal_choices(Form& form) {
    FormField& field = form.fields[kSubtotalsField];
    const bool by_date = search_criteria().sort_key == 2;
    field.choices = by_date ? std::vector<std::string>{"No", "Day", "Week", "Month", "Quarter"}
                            : std::vector<std::string>{"Yes", "No"};
    field.help = by_date ? "Pick \"No\" or a period for subtotals."
                         : "\"Yes\" if you want to see subtotals by sort item.";
}

void fill_fields(Form& form) {
    const SearchCriteria& criteria = search_criteria();
    for (const int field : {kAccountsField, kIncomesField, kExpensesField})
        show_list(form, field);
    set_value(form, kPayeeField,
              criteria.payee_filter ? trim(criteria.payee_phrase) : std::string("ALL"));
    set_value(form, kConfirmationField, confirmation_shown(criteria));
    set_value(form, kFirstDateField, date_text(criteria.first_date, kDateStyleLong));
    set_value(form, kLastDateField, date_text(criteria.last_date, kDateStyleLong));
    set_value(form, kOutputField, output_shown(criteria));
    // The blank makes "No " as wide as "Yes".
    set_value(form, kChecksField, criteria.print_checks ? "Yes" : "No ");
    set_value(form, kSortField, std::string(search_sort_name(criteria.sort_key)));
    set_subtotal_choices(form);
    set_value(form, kSubtotalsField, std::string(search_subtotals_name(criteria.subtotals)));
}

// Offers to search the account's unconfirmed transactions; on Yes the
// criteria take that range and every category.
void offer_unconfirmed(Form& form, int account) {
    SearchCriteria& criteria = search_criteria();
    // Accepting the same account again does not repeat the question. The account is noted before
    // the answer, so a No counts as well; choosing another account in between brings the question
    // back.
    if (account == criteria.questioned_account) return;
    criteria.questioned_account = account;
    const Account& a = ledger().accounts[static_cast<std::size_t>(account)];
    if (a.earliest_unconfirmed == 0) return;  // nothing unconfirmed to list
    const std::string question =
        "List all unconfirmed and only unconfirmed transactions for \"" + trim(a.name) + "\"?";
    if (!ask_yes({question})) return;
    // The range runs from the account's earliest to its latest unconfirmed transaction, so the
    // dates leave none of them out.
    criteria.first_date = a.earliest_unconfirmed;
    criteria.last_date = a.latest_unconfirmed;
    criteria.unconfirmed_only = true;
    // Default lists put no limit on the categories.
    criteria.incomes = SearchList{};
    criteria.expenses = SearchList{};
    criteria.payee_filter = false;
    criteria.payee_phrase = std::string(20, ' ');
    criteria.confirmation_filter = false;
    // Several fields changed at once, so all are filled again from the criteria before the form is
    // redrawn.
    fill_fields(form);
    form_redraw(form);
}

std::string picked_into(int field, const std::string& text);

// A button of the row under the form: a word put in, the text emptied or
// ended with the range operator (the field stays open), or the pick list.
// False when the field is to be edited again.
bool apply_list_button(FormField& f, int field) {
    switch (take_list_button()) {
        case ListButton::All:
            f.value = "All";
            return true;
        case ListButton::None:
            f.value = "None";
            return true;
        case ListButton::Clear:
            f.value.clear();
            return false;
        case ListButton::Range: {
            // Trailing blanks go first so that the last real character is seen: "Food, " and
            // "Food" both become "Food:", and an empty field becomes ":".
            std::string text = trim_right(f.value);
            if (!text.empty() && text.back() == ',')
                text.back() = ':';
            else
                text += ':';
            f.value = text;
            return false;
        }
        case ListButton::Pick:
            // True lets check_list() go on and parse the text that came back from the pick list.
            f.value = picked_into(field, f.value);
            return true;
        case ListButton::Nothing:
            return true;
    }
    return true;
}

bool check_list(Form& form, int field) {
    SearchCriteria& criteria = search_criteria();
    // Comes first because a button may replace the very text that is checked below.
    if (!apply_list_button(form.fields[static_cast<std::size_t>(field)], field)) return false;
    const std::string& value = form.fields[static_cast<std::size_t>(field)].value;
    SearchList& list = list_of(criteria, field);
    // A text the field shows for the list it holds is that list, even when
    // it had to be cut to fit.
    const std::string& shown = shown_text_of(criteria, field);
    // Starts as the present list and is written back only after the checks, so a refused text
    // leaves the criteria unchanged.
    SearchList read = list;
    // An untouched field is not parsed: a list of 90 characters shows only its first 58, and
    // reading those would drop the entries behind the cut. When there is no wording yet, the field
    // is parsed even if both are blank.
    if (trim(value) != trim(shown.substr(0, kListWidth)) || trim(shown).empty()) {
        if (!parse_search_list(list_kind(field), value.substr(0, kListTextMax), read,
                               criteria.list_limit))
            return false;
    }
    // Incomes and expenses may be empty, but a search needs an account.
    if (field == kAccountsField && read.count == 0) {
        report_error("You must select at least one account.");
        return false;
    }
    list = read;
    if (field == kAccountsField) {
        // The list is stored and shown before the offer, because a Yes there fills the whole form
        // from the criteria.
        show_list(form, field);
        // The count is tested first, so front() is read only when the list holds a single account.
        if (list.count == 1 && list.items.front() != cash_account())
            offer_unconfirmed(form, list.items.front());
        return true;
    }
    show_list(form, field);
    return true;
}

bool check_payee(Form& form) {
    SearchCriteria& criteria = search_criteria();
    const std::string typed = trim(form.fields[kPayeeField].value);
    // The length limit keeps longer phrases from being taken for the keyword: "Allen" has five
    // letters and stays a phrase. An empty field means all payees.
    criteria.payee_filter = !typed.empty() && !(typed.size() <= 3 && keyword_match(typed, "ALL"));
    // Held at a fixed 20 characters, the width of the field, and blank when there is no filter.
    criteria.payee_phrase = fit(criteria.payee_filter ? typed : "", 20);
    set_value(form, kPayeeField, criteria.payee_filter ? typed : std::string("ALL"));
    return true;
}

bool check_confirmation(Form& form) {
    SearchCriteria& criteria = search_criteria();
    const std::string typed = trim(form.fields[kConfirmationField].value);
    // Both flags are cleared first so that the earlier choice cannot stay on beside the new one.
    criteria.unconfirmed_only = false;
    criteria.confirmation_filter = false;
    if (keyword_match(typed, "UNCONFIRMED")) {
        criteria.unconfirmed_only = true;
    } else if (keyword_match(typed, "OTHER...")) {
        // "Other..." is only an invitation: the field is emptied and refused, so the user can type
        // the text to look for.
        set_value(form, kConfirmationField, "");
        return false;
    } else if (!typed.empty() && !keyword_match(typed, "ALL")) {
        criteria.confirmation_filter = true;
        // Kept at 6 characters, so "January" is stored as "Januar", and the field then shows that.
        criteria.confirmation_text = fit(typed, 6);
    }
    set_value(form, kConfirmationField, confirmation_shown(criteria));
    return true;
}

bool check_date(Form& form, int field) {
    SearchCriteria& criteria = search_criteria();
    const DateParse parsed = date_parse(form.fields[static_cast<std::size_t>(field)].value);
    if (!parsed.ok) return false;
    DayDate& date = field == kFirstDateField ? criteria.first_date : criteria.last_date;
    date = parsed.date;
    // The date just entered wins and takes the other one along. With a last date of 1 March, a
    // first date of 10 March moves the last date to 10 March too, a range of one day. Equal dates
    // are left alone.
    if (criteria.first_date > criteria.last_date) {
        if (field == kFirstDateField)
            criteria.last_date = date;
        else
            criteria.first_date = date;
    }
    // Both are shown again because either may have moved.
    set_value(form, kFirstDateField, date_text(criteria.first_date, kDateStyleLong));
    set_value(form, kLastDateField, date_text(criteria.last_date, kDateStyleLong));
    return true;
}

void show_subtotals_field(Form& form, bool shown) {
    // The active count is 11 with Subtotals and 10 without it.
    form_set_active_count(form, shown ? kSearchFieldCount : kSearchFieldCount - 1);
}

bool check_output(Form& form) {
    SearchCriteria& criteria = search_criteria();
    // A reference into the preferences: the choice made here is also seen by other code that reads
    // the printout destination.
    OutputDest& destination = preferences().printout_destination;
    switch (first_letter(form.fields[kOutputField].value)) {
        case 'S':
            criteria.printed_output = false;
            // A search on the screen has no subtotals, so an earlier choice is dropped; changing
            // between printer and file keeps it.
            criteria.subtotals = kSubtotalsNone;
            destination = OutputDest::Screen;
            break;
        case 'P':
            criteria.printed_output = true;
            destination = OutputDest::Printer;
            break;
        case 'F':
            criteria.printed_output = true;
            destination = OutputDest::File;
            break;
        default:
            report_error("Output destination must be either 'Screen', 'Printer' or 'File'.");
            return false;
    }
    // Comes after the switch because output_shown() reads both the criteria and the preference.
    set_value(form, kOutputField, output_shown(criteria));
    set_value(form, kSubtotalsField, std::string(search_subtotals_name(criteria.subtotals)));
    show_subtotals_field(form, criteria.printed_output);
    return true;
}

// One defined account with a format is enough to offer check printing; whether a given payment
// makes a check is decided when the checks are printed.
bool any_check_format() {
    for (const Account& account : ledger().accounts)
        if (account.defined && account.check_format.defined()) return true;
    return false;
}

bool check_checks(Form& form) {
    SearchCriteria& criteria = search_criteria();
    // Starts from No, so checks are switched on only by a Yes with a format to print on. Without a
    // format the user is warned and the field goes back to No, but it is still accepted.
    criteria.print_checks = false;
    if (first_letter(form.fields[kChecksField].value) == 'Y') {
        if (any_check_format()) {
            criteria.print_checks = true;
            preferences().printout_destination = OutputDest::Printer;
        } else {
            report_warning("There are no accounts with a check-printing format defined.");
        }
    }
    set_value(form, kChecksField, criteria.print_checks ? "Yes" : "No ");
    return true;
}

bool check_sort(Form& form) {
    SearchCriteria& criteria = search_criteria();
    const int key = search_sort_key(form.fields[kSortField].value);
    // 0 means the text names no sort; the old key stays and the field is refused.
    if (key == 0) return false;
    // Read before the key is overwritten, to notice a change to or from the date.
    const bool was_date = criteria.sort_key == 2;
    criteria.sort_key = key;
    // A period has no meaning for other sorts, nor a Yes for the date. Going from Date with
    // "Month" to Payee therefore clears the subtotals, while Account to Payee keeps them.
    if (was_date != (key == 2)) criteria.subtotals = kSubtotalsNone;
    set_value(form, kSortField, std::string(search_sort_name(key)));
    set_subtotal_choices(form);
    set_value(form, kSubtotalsField, std::string(search_subtotals_name(criteria.subtotals)));
    return true;
}

bool check_subtotals(Form& form) {
    SearchCriteria& criteria = search_criteria();
    // The same text is read by the current sort key, so the sort must be taken first; the order of
    // the fields sees to that.
    criteria.subtotals =
        criteria.printed_output
            ? search_subtotals(criteria.sort_key, form.fields[kSubtotalsField].value)
            : kSubtotalsNone;
    set_value(form, kSubtotalsField, std::string(search_subtotals_name(criteria.subtotals)));
    return true;
}

bool check_field(Form& form, int field) {
    switch (field) {
        case kAccountsField:
        case kIncomesField:
        case kExpensesField:
            return check_list(form, field);
        case kPayeeField:
            return check_payee(form);
        case kConfirmationField:
            return check_confirmation(form);
        case kFirstDateField:
        case kLastDateField:
            return check_date(form, field);
        case kOutputField:
            return check_output(form);
        case kChecksField:
            return check_checks(form);
        case kSortField:
            return check_sort(form);
        // Subtotals, the one field not named above.
        default:
            return check_subtotals(form);
    }
}

bool check_current(Form& form, int reason) {
    // Leaving the field for another reason does not read the text, so the criteria keep the last
    // accepted value.
    return reason != kCheckAccept || check_field(form, form.current);
}

// Passing the active count leaves Subtotals out of the checks while it is hidden.
bool go(Form& form) { return form_go_checking(form, check_field, form.active_count); }

// What the pick list pastes into: the field's text as it grows.
struct ListPaste {
    // Tells paste_item() which of the three lists the text belongs to.
    int field = 0;
    std::string text;
};

// Adds a picked entry to the text: after ", " (a blank after a separator);
// "All" and "None" are replaced. A text that would not fit becomes the
// items' numbers. An entry pasted by typing a separator is followed by it.
bool paste_item(PickList& list, std::string_view name, int number) {
    ListPaste& paste = *static_cast<ListPaste*>(list.owner);
    std::string text = trim(paste.text);
    if ((text.size() <= 3 && keyword_match(text, "ALL")) ||
        (text.size() <= 4 && keyword_match(text, "NONE")))
        text.clear();
    const char last = text.empty() ? 0 : text.back();
    // Picking Rent turns "Food" into "Food, Rent", "Food:" into "Food: Rent", and "All" into
    // "Rent".
    const std::string joint = text.empty()                                  ? ""
                              : (last == '+' || last == ',' || last == ':') ? " "
                                                                            : ", ";
    std::string extended = text + joint + trim(name);
    // The limit is the field's width. The entries so far are read back from the text and written
    // as numbers, and the new one is added: items 3 and 7 with a pick of 12 give "3,7,12".
    if (static_cast<int>(extended.size()) > kListWidth) {
        SearchList items;
        parse_search_list(list_kind(paste.field), text, items, search_criteria().list_limit);
        std::string numbers;
        for (const int index : items.items)
            numbers += std::to_string(search_item_number(list_kind(paste.field), index)) + ",";
        extended = numbers + std::to_string(number);
    }
    // With "+" typed after Food the text ends in "Food+", and the next pick then joins with a
    // blank only.
    if (list.separator != 0) extended += list.separator;
    paste.text = extended;
    return true;
}

// Runs the field's pick list over its text; answers the text with the
// entries picked.
std::string picked_into(int field, const std::string& text) {
    // The pick list works on this copy, so the field itself changes only when the caller takes the
    // returned text.
    ListPaste paste{field, text};
    PickList list;
    list.source = &ledger_pick_source();
    list.kind = list_field(field).pick;
    list.title = list_field(field).title;
    list.top = 1;
    list.rows = 8;
    list.paste = paste_item;
    list.type_ahead = pick_match_name;
    list.paste_separators = ",+:";
    // paste_item() casts this back to ListPaste, so another paste function here would need a
    // matching owner.
    list.owner = &paste;
    const bool opened_row = begin_list_paste();
    pick_list(list);
    // Gets the answer of begin_list_paste() back; the two calls must stay paired around the pick
    // list.
    end_list_paste(opened_row);
    return paste.text;
}

void open_pick_list(Form& form, int field, bool open) {
    if (!open) return;
    form.open_list = -1;
    const std::string& value = form.fields[static_cast<std::size_t>(field)].value;
    const std::string text = picked_into(field, value);
    // An unchanged text is not pasted, so leaving the pick list without a choice does not disturb
    // the field.
    if (text != value) form_paste(form, text);
}

void list_buttons(Form&, int, bool begins) {
    // The row of buttons is there only while a list field is being edited.
    if (begins)
        open_list_buttons();
    else
        close_list_buttons();
}

FormField search_field(int field, int row, int column, const char* label, int width,
                       const char* help, std::vector<std::string> choices = {}) {
    // Every field gets the same check hook, and check_field() then tells them apart by the index.
    FormField f =
        ring_field(field, kSearchFieldCount, row, column, label, width, "", help, check_current);
    f.choices = std::move(choices);
    return f;
}

}  // namespace

bool search_criteria_form() {
    Form form;
    form.title = " Transaction Search Criteria ";
    // Below the pick list (rows 1 to 10) and the paste buttons (11 to 13).
    form.top = 14;
    form.left = 1;
    form.height = 9;
    form.width = 78;
    form.button_style = kButtonsDownRight;
    form.fields = {
        search_field(kAccountsField, 1, 2, "Accounts", kListWidth,
                     "Enter names or numbers of accounts or 'All'; range operator ':' may be used.",
                     {"All", "None"}),
        search_field(kIncomesField, 2, 3, "Incomes", kListWidth,
                     "Enter names or numbers of income categories, 'ALL' or 'NONE' or 'XFER'; "
                     "range operator ':' may be used.",
                     {"All", "None"}),
        search_field(kExpensesField, 3, 2, "Expenses", kListWidth,
                     "Enter names or numbers of expense categories, 'ALL' or 'NONE' or 'XFER'; "
                     "range operator ':' may be used.",
                     {"All", "None"}),
        search_field(kPayeeField, 5, 11, "Payee", 20,
                     "Enter full or partial payee phrase; phrase may be embedded and case is "
                     "ignored."),
        search_field(kConfirmationField, 5, 40, "Confirmation", 11,
                     "\"All\" to disregard confirmation \"UNCONFIRMED\" for unconfirmed only or "
                     "specific text.",
                     {"All", "Unconfirmed", "Other..."}),
        search_field(kFirstDateField, 6, 6, "First date", 13, "Enter oldest date of interest."),
        search_field(kLastDateField, 6, 43, "Last date", 13, "Enter most recent date of interest."),
        search_field(kOutputField, 7, 10, "Output", 7, "Specify output destination.",
                     {"Screen", "Printer", "File"}),
        search_field(kChecksField, 7, 40, "Print Checks", 3,
                     "'Yes' if you want to print checks for transactions meeting search limits.",
                     {"Yes", "No"}),
        search_field(kSortField, 8, 12, "Sort", 14,
                     "Transactions can be sorted before displaying or printing.",
                     {"Account", "Category", "check Number", "Date", "Payee"}),
        search_field(kSubtotalsField, 8, 43, "Subtotals", 7, ""),
    };
    for (const int field : {kAccountsField, kIncomesField, kExpensesField}) {
        // Only the list fields get the pick list and the button row; the others work with their
        // choices or typed text.
        form.fields[static_cast<std::size_t>(field)].list_hook = open_pick_list;
        form.fields[static_cast<std::size_t>(field)].edit_hook = list_buttons;
    }
    // The rule of show_subtotals_field(), set directly because the form is not open yet.
    form.active_count =
        search_criteria().printed_output ? kSearchFieldCount : kSearchFieldCount - 1;
    // Shows the criteria as the last search left them. At this point the values are only stored;
    // they are drawn when the form opens.
    fill_fields(form);
    form.buttons = {{"Go", go, kButtonGo, true},
                    {"List", nullptr, kButtonList},
                    {"Quit", form_quit, kButtonQuit, true}};
    // Cancelling does not undo fields accepted before it: they are already in the criteria and
    // appear again next time.
    if (!run_form_to_end(form)) return false;
    SearchCriteria& criteria = search_criteria();
    // Checks go to the printer instead of a listing.
    if (criteria.print_checks) criteria.printed_output = false;
    // Without a filter the text only describes the choice, "All" or "Unconf", the first 6
    // characters of "Unconfirmed". A text the user asked for is left as typed.
    if (!criteria.confirmation_filter)
        criteria.confirmation_text = fit(confirmation_shown(criteria), 6);
    return true;
}

}  // namespace velkor
