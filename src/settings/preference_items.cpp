/*
 * Translates each numbered preference item to text and back, so the form and the file follow the
 * same rules. The item number indexes the label and help table and selects the case in shown_text
 * and set_item_from_text, which work on the shared preferences record. Setting the printer type or
 * destination also runs apply_printer_type, which can overwrite other printer items. After a round
 * of changes apply_preferences must run, since the plotting character and the front end's colours
 * are updated only there.
 */
#include "settings/preference_items.h"

#include <algorithm>
#include <string>

#include "context/front_end.h"
#include "context/messages.h"
#include "context/preferences.h"
#include "settings/printer_strings.h"
#include "values/number_parse.h"
#include "values/text.h"
#include "values/today.h"

namespace velkor {

namespace {

struct ItemText {
    std::string_view label;
    std::string_view help;
};

// The rows must stand in PrefItem order, as the item number is the index. The labels also identify
// the lines of the preferences file, so a reworded label may no longer match lines saved earlier.
constexpr ItemText kItems[kPrefItemCount] = {
    {"Color Choice", "Select either monochrome or one of the color schemes."},
    {"Force unique category",
     "If user input for a category matches more than one category force clarification."},
    {"Date Format", "Month first format: 12/31/87 or Day first format: 31.12.87"},
    {"Automatic Occasions", "YES if you want special occasions displayed when VELKOR starts."},
    {"Plotting symbol",
     "Symbol (character) to use when printing bar plots using <Ctrl-m>; eg. X or <88>."},
    {"Verify exit-to-system", "Request verification before exiting from VELKOR."},
    {"Register file location", "Drive (and optionally path) for VELKOR.REG."},
    {"Tax file location", "Drive (and optionally path) for VELKOR.TAX."},
    {"List files location", "Drive (and optionally path) for VELKOR.OCC and VELKOR.NAM."},
    {"Printout destination", "Where 'printer' output should be sent."},
    {"Printer type", "Either (Da)isy-wheel, (Do)t-matrix or (C)ustom."},
    {"Reset String", "String to reset printer; use <nnn> for non alphabetic characters."},
    {"Indent Columns", "Number of columns to move printout to the right."},
    {"Pause after <FF>", "YES if program should pause after each form-feed."},
    {"Lines per page", "Lines per page including inaccessible lines at top."},
    {"CR / LF combination", "Normally 'Both'; if printing is double-spaced try ONLY <LF> or <CR>."},
    {"132-col Mode", "YES if the printer can display 132 columns."},
    {"132-col on string",
     "String for enabling 132-column mode; use <nnn> for non alphabetic characters."},
    {"132-col off string",
     "String for disabling 132-column mode; use <nnn> for non alphabetic characters."},
};

// Longest texts the record keeps (the widths of the form's fields).
constexpr size_t kPlottingSymbolLength = 5;
// This counts the text before set_location adds a closing "/", so a stored location can be 40
// characters long.
constexpr size_t kLocationLength = 39;
constexpr size_t kPrinterStringLength = 50;

// Printer numbers are bounded so that paging and indenting always work.
constexpr long kMinLinesPerPage = 1;
// The upper limit must stay within 32767, because bounded_number narrows its result to 16 bits.
constexpr long kMaxLinesPerPage = 32000;
constexpr long kMinIndentColumns = 0;
constexpr long kMaxIndentColumns = 132;

// The digit in front is the part that set_item_from_text reads back: "2 - Color Set 2" gives 2.
constexpr std::string_view kColorTexts[] = {"0 - Monochrome", "1 - Color Set 1", "2 - Color Set 2",
                                            "3 - Color Set 3"};
// Indexed by the OutputDest value.
constexpr std::string_view kDestinationTexts[] = {"Query each time", "Printer", "File", "Screen"};
// Indexed by the PrinterType value less 1.
constexpr std::string_view kPrinterTypeTexts[] = {"Daisy Wheel", "Dot Matrix", "Custom", "Unknown"};

bool valid_item(int item) { return item >= 0 && item < kPrefItemCount; }

// The blank makes both answers three characters wide. Reading them back looks at the first letter
// only, so it does no harm there.
std::string yes_no_text(bool yes) { return yes ? "Yes" : "No "; }

char first_upper(std::string_view text) {
    // The zero character equals no letter, so an empty text fails every comparison the callers
    // make and takes their default.
    return text.empty() ? '\0' : to_upper(text.substr(0, 1))[0];
}

bool yes_from_text(std::string_view text) {
    char c = first_upper(text);
    // "T" lets "True" count as yes. Any other start, or an empty text, is taken as no without a
    // warning.
    return c == 'Y' || c == 'T';
}

std::string cut(std::string_view text, size_t length) {
    return std::string(text.substr(0, length));
}

bool contains_ignoring_case(std::string_view text, std::string_view piece) {
    // Only the text is converted, so the piece has to be given in capitals or it is never found.
    return to_upper(text).find(piece) != std::string::npos;
}

std::int16_t bounded_number(std::string_view text, long low, long high) {
    // Clamping has to come before the cast: 40000 becomes 32000 here, whereas narrowed directly to
    // 16 bits it would turn into -25536.
    return static_cast<std::int16_t>(std::clamp(leading_integer(text), low, high));
}

// A changed location is made a directory path ending in "/"; empty stays
// empty, the current directory.
void set_location(std::string& location, std::string_view text) {
    std::string value = cut(text, kLocationLength);
    // Text equal to the stored location leaves it exactly as it is, even if it lacks the closing
    // "/". A new "data" is stored as "data/".
    if (value == location) return;
    if (!value.empty() && value.back() != '/') value += '/';
    location = value;
}

OutputDest destination_from_text(std::string_view text) {
    if (keyword_match(text, "P")) return OutputDest::Printer;
    if (keyword_match(text, "F")) return OutputDest::File;
    if (keyword_match(text, "S")) return OutputDest::Screen;
    // "Query each time" needs no test of its own: it is what remains when none of the three
    // letters match, so unknown text leads to a question and not to output in the wrong place.
    return OutputDest::QueryEachTime;
}

PrinterType printer_type_from_text(std::string_view text) {
    // The order decides ties: a text that matches both "Dot Matrix" and "Daisy Wheel" is taken as
    // Dot Matrix.
    if (keyword_match(text, "Dot Matrix")) return PrinterType::DotMatrix;
    if (keyword_match(text, "Daisy Wheel")) return PrinterType::DaisyWheel;
    if (keyword_match(text, "Custom")) return PrinterType::Custom;
    return PrinterType::Unknown;
}

void set_printer_string(PrinterString& s, std::string_view text) {
    s.typed = cut(text, kPrinterStringLength);
    // The typed form is what is shown and saved, while the bytes are derived from it, so they must
    // be renewed with each change.
    decode_printer_strings();
}

void set_new_line(std::string_view text) {
    Preferences& p = preferences();
    p.send_lf = contains_ignoring_case(text, "LF");
    p.send_cr = contains_ignoring_case(text, "CR");
    // A text naming neither mark turns both on, so the record never leaves here without a line
    // end. The form that new_line_text builds, "<CR> & <LF>", reads back as both.
    if (!p.send_lf && !p.send_cr) {
        report_warning("Printer new-line must be marked by at least a <CR> or <LF>.");
        p.send_lf = p.send_cr = true;
    }
}

std::string new_line_text() {
    const Preferences& p = preferences();
    std::string text;
    if (p.send_cr) text += "<CR>";
    if (p.send_cr && p.send_lf) text += " & ";
    if (p.send_lf) text += "<LF>";
    return text;
}

std::string destination_text() {
    Preferences& p = preferences();
    auto value = static_cast<int>(p.printout_destination);
    // The range is checked before the value is used as a table index. The correction is stored
    // too, so merely showing or saving this item can change the preferences.
    if (value < 0 || value > 3) {
        p.printout_destination = OutputDest::QueryEachTime;
        value = 0;
    }
    return std::string(kDestinationTexts[value]);
}

std::string printer_type_text() {
    Preferences& p = preferences();
    auto value = static_cast<int>(p.printer_type);
    // The valid values start at 1, so 1 to 4 map to table rows 0 to 3. Anything else is stored and
    // shown as Unknown, the last row.
    if (value < 1 || value > 4) {
        p.printer_type = PrinterType::Unknown;
        value = 4;
    }
    return std::string(kPrinterTypeTexts[value - 1]);
}

}  // namespace

std::string_view pref_label(int item) { return valid_item(item) ? kItems[item].label : ""; }

std::string_view pref_help(int item) { return valid_item(item) ? kItems[item].help : ""; }

// The counts are prefixes of the item order: 11 ends with the printer type (item 10), 17 with the
// 132-column switch (item 16), and 19 adds its two strings. An item inserted or moved in PrefItem
// therefore requires these numbers to be checked.
int pref_items_in_use() {
    const Preferences& p = preferences();
    if (p.printer_type != PrinterType::Custom) return 11;
    return p.wide_mode ? 19 : 17;
}

std::string shown_text(int item) {
    const Preferences& p = preferences();
    switch (static_cast<PrefItem>(item)) {
        case PrefItem::ColorChoice:
            // The clamp only protects the table index. Unlike the destination and printer type, a
            // colour number out of range stays in the record.
            return std::string(kColorTexts[std::clamp<int>(p.color_choice, 0, 3)]);
        case PrefItem::ForceUniqueCategory:
            return yes_no_text(p.force_unique_category);
        case PrefItem::DateFormat:
            return p.month_first_dates ? "Month first" : "Day first";
        case PrefItem::AutomaticOccasions:
            return yes_no_text(p.automatic_occasions);
        case PrefItem::PlottingSymbol:
            return p.plotting_symbol;
        case PrefItem::VerifyExit:
            return yes_no_text(p.verify_exit);
        case PrefItem::RegisterLocation:
            return p.register_location;
        case PrefItem::TaxLocation:
            return p.tax_location;
        case PrefItem::ListLocation:
            return p.list_location;
        case PrefItem::PrintoutDestination:
            return destination_text();
        case PrefItem::PrinterKind:
            return printer_type_text();
        case PrefItem::ResetString:
            return p.reset_string.typed;
        case PrefItem::IndentColumns:
            return std::to_string(p.indent_columns);
        case PrefItem::PauseAfterFormFeed:
            return yes_no_text(p.pause_after_form_feed);
        case PrefItem::LinesPerPage:
            return std::to_string(p.lines_per_page);
        case PrefItem::CrLfCombination:
            return new_line_text();
        case PrefItem::WideMode:
            return yes_no_text(p.wide_mode);
        case PrefItem::WideOnString:
            return p.wide_on.typed;
        case PrefItem::WideOffString:
            return p.wide_off.typed;
    }
    // Reached only for a number that is no PrefItem, which yields an empty text.
    return {};
}

void set_item_from_text(int item, std::string_view text) {
    Preferences& p = preferences();
    switch (static_cast<PrefItem>(item)) {
        case PrefItem::ColorChoice: {
            // Only the first character counts, and whatever is not 1, 2 or 3 selects monochrome:
            // "3 - Color Set 3" gives 3, while "7" and an empty text give 0.
            char c = text.empty() ? '0' : text[0];
            p.color_choice = static_cast<std::int16_t>(c >= '1' && c <= '3' ? c - '0' : 0);
            break;
        }
        case PrefItem::ForceUniqueCategory:
            p.force_unique_category = yes_from_text(text);
            break;
        case PrefItem::DateFormat:
            // Month first is the fallback: only a text starting with "D" or "d" selects day first.
            // Today's date text is then made again, as it depends on this choice.
            p.month_first_dates = first_upper(text) != 'D';
            make_today_date_text();
            break;
        case PrefItem::AutomaticOccasions:
            p.automatic_occasions = yes_from_text(text);
            break;
        case PrefItem::PlottingSymbol:
            p.plotting_symbol = cut(text, kPlottingSymbolLength);
            // The warning does not refuse the text. It is kept, and apply_preferences later uses
            // its first decoded byte, so "XY" plots with X and "<88>" with byte 88, also X.
            if (p.plotting_symbol.size() >= 2 && p.plotting_symbol[0] != '<') {
                report_warning(
                    "Plotting symbol should be either a single character or a number surrounded "
                    "by <>.");
            }
            break;
        case PrefItem::VerifyExit:
            p.verify_exit = yes_from_text(text);
            break;
        case PrefItem::RegisterLocation:
            set_location(p.register_location, text);
            break;
        case PrefItem::TaxLocation:
            set_location(p.tax_location, text);
            break;
        case PrefItem::ListLocation:
            set_location(p.list_location, text);
            break;
        case PrefItem::PrintoutDestination:
            p.printout_destination = destination_from_text(text);
            apply_printer_type();
            break;
        case PrefItem::PrinterKind:
            p.printer_type = printer_type_from_text(text);
            // This item precedes the printer options in the order of the file, so the values the
            // type fills in come first and a Custom printer's own lines then replace them.
            apply_printer_type();
            break;
        case PrefItem::ResetString:
            set_printer_string(p.reset_string, text);
            break;
        case PrefItem::IndentColumns:
            p.indent_columns = bounded_number(text, kMinIndentColumns, kMaxIndentColumns);
            break;
        case PrefItem::PauseAfterFormFeed:
            p.pause_after_form_feed = yes_from_text(text);
            break;
        case PrefItem::LinesPerPage:
            p.lines_per_page = bounded_number(text, kMinLinesPerPage, kMaxLinesPerPage);
            break;
        case PrefItem::CrLfCombination:
            set_new_line(text);
            break;
        case PrefItem::WideMode:
            p.wide_mode = yes_from_text(text);
            break;
        case PrefItem::WideOnString:
            set_printer_string(p.wide_on, text);
            break;
        case PrefItem::WideOffString:
            set_printer_string(p.wide_off, text);
            break;
    }
}

void apply_preferences() {
    Preferences& p = preferences();
    // Run again at the end because options read or edited after the type may have changed what it
    // fixes. For any type but Custom they are set back here.
    apply_printer_type();
    std::string symbol = decode_printer_string(p.plotting_symbol);
    // An empty result keeps the previous character. The cast to unsigned keeps bytes above 127
    // positive: "<219>" gives 219, not -37 where char is signed.
    if (!symbol.empty()) p.plotting_char = static_cast<unsigned char>(symbol[0]);
    p.register_location = trim(p.register_location);
    p.tax_location = trim(p.tax_location);
    p.list_location = trim(p.list_location);
    front_end().colour_set_chosen(p.color_choice);
}

}  // namespace velkor
