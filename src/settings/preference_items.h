#pragma once

#include <string>
#include <string_view>

namespace velkor {

// The preference items in their fixed order, the order of the form and of
// VELKOR.CFG. Operations take the item's number.
enum class PrefItem : int {
    ColorChoice,
    ForceUniqueCategory,
    DateFormat,
    AutomaticOccasions,
    PlottingSymbol,
    VerifyExit,
    RegisterLocation,
    TaxLocation,
    ListLocation,
    PrintoutDestination,
    PrinterKind,
    ResetString,
    IndentColumns,
    PauseAfterFormFeed,
    LinesPerPage,
    CrLfCombination,
    WideMode,
    WideOnString,
    WideOffString,
};
constexpr int kPrefItemCount = 19;

std::string_view pref_label(int item);  // "Color Choice", ...
std::string_view pref_help(int item);   // the item's help line

// How many items, from item 0, are in use (shown and saved): 11 unless the
// printer is Custom, then 17, or 19 with 132-column mode.
int pref_items_in_use();

// The item's value as the form shows it and the file stores it. A printout
// destination or printer type out of range is shown as the last choice and
// set to it.
std::string shown_text(int item);

// Sets the item from a text, the way VELKOR.CFG and the form give it.
// Doubtful input is reported as a warning.
void set_item_from_text(int item, std::string_view text);

// Brings the preferences into force after loading or editing them: the
// printer-type settings, the decoded printer strings and plotting character,
// trimmed locations and, given to the front end, the colour set.
void apply_preferences();

}  // namespace velkor
