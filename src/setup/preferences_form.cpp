/*
 * Runs the preferences form from opening to closing. preferences_form builds the fields and
 * buttons from the item tables, check_preference stores accepted fields in the live preferences at
 * once, and the button handlers decide what becomes of those changes. A PreferencesScreen, reached
 * through the form's owner pointer, carries the copy for discarding and the changed and rebuild
 * flags between them. When rebuild is set, user_preferences closes the form and opens a fresh one.
 */
#include "setup/preferences_form.h"

#include <string>
#include <vector>

#include "context/preferences.h"
#include "settings/preference_file.h"
#include "settings/preference_items.h"
#include "setup/preference_checks.h"
#include "setup/printer_test.h"
#include "ui/alerts.h"
#include "ui/colours.h"
#include "ui/form.h"
#include "ui/screen.h"
#include "ui/windows.h"

namespace velkor {

namespace {

constexpr int kFormHeight = 22;
constexpr int kFormWidth = 78;
// Falls in the gap between the general items, which end at row 6, and the printer items, which
// start at row 10.
constexpr int kHeadingRow = 8;

// Where each item's value stands and how wide it is.
struct ItemPlace {
    int row;
    int value_column;
    int width;
};

constexpr int kLeftValues = 25;
constexpr int kRightValues = 67;

// Indexed by item number, so the order must follow PrefItem. An entry put in the wrong place would
// move the values of the items after it.
constexpr ItemPlace kPlaces[kPrefItemCount] = {
    {1, kLeftValues, 15}, {1, kRightValues, 3},  {2, kLeftValues, 11},  {2, kRightValues, 3},
    {3, kLeftValues, 5},  {3, kRightValues, 3},  {4, kLeftValues, 39},  {5, kLeftValues, 39},
    {6, kLeftValues, 39}, {10, kLeftValues, 15}, {11, kLeftValues, 12}, {12, kLeftValues, 50},
    {13, kLeftValues, 2}, {14, kLeftValues, 3},  {15, kLeftValues, 3},  {16, kLeftValues, 11},
    {17, kLeftValues, 3}, {18, kLeftValues, 50}, {19, kLeftValues, 50},
};

const std::vector<std::string> kYesNo = {"Yes", "No"};

// An empty list means the item has no fixed choices to offer.
std::vector<std::string> choices_of(PrefItem item) {
    switch (item) {
        case PrefItem::ColorChoice:
            return {"0 - monochrome", "1 - color set 1", "2 - color set 2", "3 - color set 3"};
        case PrefItem::ForceUniqueCategory:
        case PrefItem::AutomaticOccasions:
        case PrefItem::VerifyExit:
        case PrefItem::PauseAfterFormFeed:
        case PrefItem::WideMode:
            return kYesNo;
        case PrefItem::DateFormat:
            return {"Month first", "Day first"};
        case PrefItem::PrintoutDestination:
            return {"Printer", "File", "Screen", "Query each time"};
        case PrefItem::PrinterKind:
            // The capital O and A mark the letters by which set_printer_kind tells the two types
            // apart.
            return {"dOt Matrix (132-column)", "dAisy wheel (80-column)", "Custom"};
        case PrefItem::CrLfCombination:
            return {"Both <CR> and <LF>", "<LF> Only", "<CR> Only"};
        default:
            return {};
    }
}

PreferencesScreen& screen_of(Form& form) { return *static_cast<PreferencesScreen*>(form.owner); }

bool save_and_leave(Form& form) {
    // A file that could not be written leaves the changes unsaved and the
    // form open, so that they are not taken for saved.
    if (!save_preferences()) return true;
    preferences_unsaved() = false;
    form_complete(form);
    return true;
}

// The items already hold the new values, so there is nothing to copy. Without changes the unsaved
// flag is left as it was, which keeps a mark set by an earlier visit.
bool use_and_leave(Form& form) {
    if (screen_of(form).changed) preferences_unsaved() = true;
    form_complete(form);
    return true;
}

bool print_test(Form&) {
    print_test_page();
    return true;
}

bool restore_from_file(Form& form) {
    if (!ask_yes_no(0, "Restore preferences from VELKOR.CFG disk file?", 0).yes) return true;
    load_preferences();
    PreferencesScreen& screen = screen_of(form);
    screen.changed = false;
    preferences_unsaved() = false;
    // The fields still show the texts from before the load, so the form is closed and built again
    // from the loaded items.
    screen.rebuild = true;
    form_complete(form);
    return true;
}

bool quit_form(Form& form) {
    PreferencesScreen& screen = screen_of(form);
    if (screen.changed) {
        if (!ask_yes_no(0, "Discard all changes?", 0).yes) return true;
        // The copy was made before the first form opened, so changes made ahead of a colour
        // rebuild are undone as well.
        preferences() = screen.copied;
    }
    return form_quit(form);
}

Form preferences_form(PreferencesScreen& screen, int current) {
    Form form;
    form.title = " User Preferences ";
    form.top = kFormCentred;
    form.left = kFormCentred;
    form.height = kFormHeight;
    form.width = kFormWidth;
    form.button_style = kButtonsAlongBottom;
    // The form keeps a plain pointer, so `screen` must outlive it. It belongs to user_preferences
    // and is shared by the rebuilt forms.
    form.owner = &screen;
    form.current = current;
    for (int item = 0; item < kPrefItemCount; ++item) {
        const ItemPlace& place = kPlaces[item];
        FormField field;
        field.row = place.row;
        field.column = -place.value_column;
        field.width = place.width;
        field.label = std::string(pref_label(item));
        field.help = std::string(pref_help(item));
        field.value = shown_text(item);
        field.choices = choices_of(static_cast<PrefItem>(item));
        field.check = check_preference;
        // Previous and next wrap round the ends. With 19 items, item 0 goes back to 18 and item 18
        // goes on to 0; adding the count first keeps the left side of % from going negative.
        field.previous = (item + kPrefItemCount - 1) % kPrefItemCount;
        field.next = (item + 1) % kPrefItemCount;
        form.fields.push_back(field);
    }
    form.active_count = pref_items_in_use();
    form.buttons = {
        {"Save", save_and_leave, 0},       {"Use", use_and_leave, 0},
        {"List", nullptr, kButtonList},    {"Printer Test", print_test, 0},
        {"Restore", restore_from_file, 0}, {"Quit", quit_form, kButtonQuit},
    };
    return form;
}

// Needs the window of an opened form, so it is called after open_form and again for each rebuilt
// form.
void draw_printer_heading(const Form& form) {
    window_separator(form.window, kHeadingRow);
    window_title(form.window, kHeadingRow, role_attr(role::Normal), " Printer Preferences ");
}

}  // namespace

void user_preferences() {
    PreferencesScreen screen;
    screen.copied = preferences();
    int current = 0;
    for (;;) {
        Form form = preferences_form(screen, current);
        const int slot = open_form(form);
        // Slot 0 means there is no open form to run or close.
        if (slot == 0) break;
        draw_printer_heading(form);
        // Cleared before the run, or a flag left from the last round would reopen the form without
        // end.
        screen.rebuild = false;
        bool done = false;
        run_form(slot, done);
        // Carried into the next form, so a rebuild returns the user to the same field.
        current = form.current;
        close_form(slot);
        if (!screen.rebuild) break;
        clear_screen();
    }
    // Reached on every way out, also after a discard, so it works from the items as they finally
    // stand.
    apply_preferences();
}

}  // namespace velkor
