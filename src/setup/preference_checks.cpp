/*
 * Turns the text of a preference field into a setting. A field's index in the form is also its
 * item number, so check_preference uses it to choose the rule: colour set, printer type, count,
 * Yes or No, or plain text. Refused text returns false and leaves the item alone. Otherwise the
 * fields are refilled from the items, so the user sees what was stored rather than what was typed.
 */
#include "setup/preference_checks.h"

#include <string>

#include "context/messages.h"
#include "settings/preference_items.h"
#include "ui/colours.h"
#include "values/number_parse.h"
#include "values/text.h"

namespace velkor {

namespace {

bool is_yes_no_item(PrefItem item) {
    return item == PrefItem::ForceUniqueCategory || item == PrefItem::AutomaticOccasions ||
           item == PrefItem::VerifyExit || item == PrefItem::PauseAfterFormFeed ||
           item == PrefItem::WideMode;
}

bool yes_or_no(const std::string& text) {
    // Just the first character counts, so "yellow" passes as Yes. Empty text is ruled out before
    // text[0] is read.
    if (!text.empty() && std::string("YyNn").find(text[0]) != std::string::npos) return true;
    report_error("Please enter at least the first letter of 'Yes' or 'No'.");
    return false;
}

// A new colour set is set up at once; the form is then drawn anew.
bool set_colour_choice(Form& form, const std::string& text) {
    if (text.empty() || text[0] < '0' || text[0] > '3') {
        report_error("Please enter a number between 0 and 3 inclusive.");
        return false;
    }
    // Kept to tell a real change from the same number typed again, which leaves the form open.
    const int before = preferences().color_choice;
    set_item_from_text(static_cast<int>(PrefItem::ColorChoice), text);
    if (preferences().color_choice != before) {
        apply_colour_set(preferences().color_choice);
        // Must go with form_complete: the flag makes user_preferences open a new form once this
        // one has ended.
        static_cast<PreferencesScreen*>(form.owner)->rebuild = true;
        form_complete(form);
    }
    return true;
}

// Text naming none of the three types leaves the type as it is.
void set_printer_kind(const std::string& text) {
    const char* named = nullptr;
    // Dot and Daisy share their first letter, so the second one decides between them, while C is
    // enough for Custom.
    if (keyword_match(text, "DO")) {
        named = "Dot Matrix";
    } else if (keyword_match(text, "DA")) {
        named = "Daisy Wheel";
    } else if (keyword_match(text, "C")) {
        named = "Custom";
    }
    if (named) set_item_from_text(static_cast<int>(PrefItem::PrinterKind), named);
}

void set_count(int item, const std::string& text) {
    if (leading_integer(text) < 0) {
        // A negative count is reported but not refused: "-5" stores 0, and the check still passes.
        report_error("Numbers less than 0 are not permitted.");
        set_item_from_text(item, "0");
    } else {
        set_item_from_text(item, text);
    }
}

}  // namespace

bool check_preference(Form& form, int reason) {
    // For any other reason the field passes without its item being touched.
    if (reason != kCheckAccept) return true;
    const int item = form.current;
    const std::string text = trim(form.fields[static_cast<size_t>(item)].value);
    // Set without comparing old and new text, so accepting an unaltered field counts as a change
    // too.
    static_cast<PreferencesScreen*>(form.owner)->changed = true;
    const auto kind = static_cast<PrefItem>(item);
    if (kind == PrefItem::ColorChoice) {
        if (!set_colour_choice(form, text)) return false;
    } else if (kind == PrefItem::PrinterKind) {
        set_printer_kind(text);
    } else if (kind == PrefItem::IndentColumns || kind == PrefItem::LinesPerPage) {
        set_count(item, text);
    } else {
        if (is_yes_no_item(kind) && !yes_or_no(text)) return false;
        set_item_from_text(item, text);
    }
    show_preference_values(form);
    return true;
}

void show_preference_values(Form& form) {
    for (int item = 0; item < static_cast<int>(form.fields.size()); ++item) {
        form.fields[static_cast<size_t>(item)].value = shown_text(item);
        form_redraw_field(form, item);
    }
    form_set_active_count(form, pref_items_in_use());
}

}  // namespace velkor
