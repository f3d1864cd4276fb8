/*
 * Checks what loading the preferences file makes of many different contents: which labels and
 * values are understood, what falls back to a default, what is held to a range and which warnings
 * appear. A table of cases does the main work; each case fills the preferences with leftovers,
 * writes a file, loads it and compares values and reports. Further tests cover a missing file, the
 * plotting symbol and the length of a location.
 */
#include <functional>

#include "preference_fixture.h"
#include "settings/preference_items.h"
#include "ui/colours.h"

namespace velkor {
namespace {

// Expected for XY, which is neither form. A code is decimal: <88> gives the character X without a
// warning.
const char* const kPlotWarning =
    "Plotting symbol should be either a single character or a number surrounded by <>.";
const char* const kNewLineWarning = "Printer new-line must be marked by at least a <CR> or <LF>.";

// One file content and its outcome. The warnings are compared as a whole list, so an empty one
// means that loading must be silent.
struct LoadCase {
    const char* name;
    std::string contents;
    std::function<void(const Preferences&)> check;
    std::vector<std::string> warnings;
};

// Values left over from an earlier session, which loading must replace.
void dirty_preferences() {
    Preferences& p = preferences();
    // If loading left this or the indent below behind, 99 and 7 would show up in place of the
    // defaults 60 and 0.
    p.lines_per_page = 99;
    p.indent_columns = 7;
    p.pause_after_form_feed = true;
    p.wide_mode = false;
    p.reset_string.typed = "<27>E";
    p.automatic_occasions = true;
    p.register_location = "old/";
}

TEST_F(PreferencesTest, FileContentsGiveTheseValues) {
    const LoadCase cases[] = {
        {"labels in any order and case",
         "PRINTER TYPE=Custom\r\nlines per page=72\r\nindent columns=5\r\n",
         [](const Preferences& p) {
             EXPECT_EQ(p.printer_type, PrinterType::Custom);
             EXPECT_EQ(p.lines_per_page, 72);
             EXPECT_EQ(p.indent_columns, 5);
             EXPECT_FALSE(p.automatic_occasions);
         },
         {}},
        {"Dot Matrix overrides earlier printer values",
         "Printer type=Dot Matrix\r\n",
         [](const Preferences& p) {
             EXPECT_EQ(p.lines_per_page, 60);
             EXPECT_FALSE(p.pause_after_form_feed);
             EXPECT_TRUE(p.wide_mode);
             EXPECT_EQ(p.wide_on.typed, "<15>");
             // The typed text and the bytes are kept side by side: the decimal code <15> becomes
             // the single byte 0x0f.
             EXPECT_EQ(p.wide_on.bytes, "\x0f");
             EXPECT_EQ(p.wide_off.bytes, "\x12");
             EXPECT_EQ(p.reset_string.typed, "");
             EXPECT_EQ(p.indent_columns, 0);
         },
         {}},
        {"Daisy Wheel ignores custom-only lines",
         "Printer type=Daisy Wheel\r\nLines per page=72\r\nPause after <FF>=No\r\n",
         [](const Preferences& p) {
             // The type fixes the printer values, so 72 lines and No give way to 60 and a pause
             // although their lines follow the type line.
             EXPECT_EQ(p.lines_per_page, 60);
             EXPECT_TRUE(p.pause_after_form_feed);
             EXPECT_FALSE(p.wide_mode);
             // The literal is split because a hex escape takes in all hex digits that follow it,
             // and E is one.
             EXPECT_EQ(p.reset_string.bytes,
                       "\x1b"
                       "E");
         },
         {}},
        {"a missing Pause line keeps what the type applied while reading",
         "Printer type=Dot Matrix\r\nPrinter type=Custom\r\n",
         [](const Preferences& p) {
             // Changing to Custom does not undo the first line: the pause setting and the wide
             // code are still those of Dot Matrix.
             EXPECT_EQ(p.printer_type, PrinterType::Custom);
             EXPECT_FALSE(p.pause_after_form_feed);
             EXPECT_EQ(p.wide_on.typed, "<15>");
         },
         {}},
        {"unknown printer type is kept but works as Daisy Wheel",
         "Printer type=Laser\r\nLines per page=30\r\n",
         [](const Preferences& p) {
             EXPECT_EQ(p.printer_type, PrinterType::Unknown);
             EXPECT_EQ(p.lines_per_page, 60);
             EXPECT_EQ(shown_text(static_cast<int>(PrefItem::PrinterKind)), "Unknown");
         },
         {}},
        {"LF line ends",
         "Color Choice=2 - Color Set 2\nDate Format=Day first\nVERIFY EXIT-TO-SYSTEM=Yes\n",
         [](const Preferences& p) {
             EXPECT_EQ(p.color_choice, 2);
             // Loading also puts the colour set into effect instead of only storing the choice.
             EXPECT_EQ(current_colour_set(), 2);
             EXPECT_FALSE(p.month_first_dates);
             EXPECT_TRUE(p.verify_exit);
         },
         {}},
        {"CR only, last line without an end",
         "Force unique category=No \rAutomatic Occasions=true",
         [](const Preferences& p) {
             // The blank after No does not matter, and in the next line true counts as yes.
             EXPECT_FALSE(p.force_unique_category);
             EXPECT_TRUE(p.automatic_occasions);
         },
         {}},
        {"new line given as cr",
         "CR / LF combination=cr\r\n",
         [](const Preferences& p) {
             EXPECT_TRUE(p.send_cr);
             EXPECT_FALSE(p.send_lf);
         },
         {}},
        {"new line given as none",
         "CR / LF combination=none\r\n",
         [](const Preferences& p) {
             // The value names neither character, so both are switched on along with the warning.
             EXPECT_TRUE(p.send_cr);
             EXPECT_TRUE(p.send_lf);
         },
         {kNewLineWarning}},
        {"locations become directories",
         "Register file location=a\r\nTax file location=  /srv/tax/  \r\nList files "
         "location=C:\\DATA\r\n",
         [](const Preferences& p) {
             // A slash is added where it is missing; the tax location already ends in one and only
             // loses its blanks.
             EXPECT_EQ(p.register_location, "a/");
             EXPECT_EQ(p.tax_location, "/srv/tax/");
             EXPECT_EQ(p.list_location, "C:\\DATA/");
         },
         {}},
        {"locations absent from the file are emptied",
         "Color Choice=1\r\n",
         [](const Preferences& p) {
             EXPECT_EQ(p.register_location, "");
             EXPECT_EQ(p.lines_per_page, 60);
             EXPECT_EQ(p.plotting_symbol, "<178>");
             EXPECT_EQ(p.plotting_char, 178);
         },
         {}},
        {"plotting symbol of two letters",
         "Plotting symbol=XY\r\n",
         [](const Preferences& p) {
             // The text stays as typed, but only its first character is used for plotting.
             EXPECT_EQ(p.plotting_symbol, "XY");
             EXPECT_EQ(p.plotting_char, 'X');
         },
         {kPlotWarning}},
        {"plotting symbol as a code",
         "Plotting symbol=<88>\r\n",
         [](const Preferences& p) { EXPECT_EQ(p.plotting_char, 'X'); },
         {}},
        {"printer numbers are bounded",
         "Printer type=Custom\r\nLines per page=0\r\nIndent Columns=500\r\n",
         [](const Preferences& p) {
             // A value outside the range moves to the nearer limit: 0 lines become 1 and 500
             // columns become 132.
             EXPECT_EQ(p.lines_per_page, 1);
             EXPECT_EQ(p.indent_columns, 132);
         },
         {}},
        {"huge and negative printer numbers",
         "Printer type=Custom\r\nLines per page=99999999999999999999\r\nIndent Columns=-4\r\n",
         [](const Preferences& p) {
             // A number too long for an integer stops at the upper limit of 32000 instead of
             // wrapping round, and an indent of -4 becomes 0.
             EXPECT_EQ(p.lines_per_page, 32000);
             EXPECT_EQ(p.indent_columns, 0);
         },
         {}},
        {"destinations and unknown lines",
         "Nonsense=1\r\n\r\nPrintout destination=Screen\r\n",
         [](const Preferences& p) { EXPECT_EQ(p.printout_destination, OutputDest::Screen); },
         {}},
        {"destination not recognised asks each time",
         "Printout destination=Query each time\r\n",
         [](const Preferences& p) { EXPECT_EQ(p.printout_destination, OutputDest::QueryEachTime); },
         {}},
    };
    for (const LoadCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from the same leftovers, so that no result depends on the case before
        // it.
        preferences() = Preferences{};
        dirty_preferences();
        reports().clear();
        write_config(c.contents);
        load_preferences();
        c.check(preferences());
        EXPECT_EQ(reports(), c.warnings);
    }
}

TEST_F(PreferencesTest, MissingFileGivesDefaultsSilently) {
    // No file has been written, so the leftovers must give way to the defaults and not simply
    // stay.
    dirty_preferences();
    load_preferences();
    const Preferences& p = preferences();
    EXPECT_EQ(p.lines_per_page, 60);
    EXPECT_EQ(p.indent_columns, 0);
    EXPECT_FALSE(p.automatic_occasions);
    EXPECT_EQ(p.register_location, "");
    EXPECT_EQ(p.reset_string.bytes,
              "\x1b"
              "E");
    EXPECT_TRUE(reports().empty());
}

TEST_F(PreferencesTest, PlottingSymbolIsRebuiltFromTheCharacter) {
    // Loading keeps this character and derives the text from it: '*' is written as itself, while
    // 178 appears as <178>.
    preferences().plotting_char = '*';
    load_preferences();
    EXPECT_EQ(preferences().plotting_symbol, "*");
}

TEST_F(PreferencesTest, LocationIsCutToItsLength) {
    // 39 characters are kept; the "/" of a directory is added after them.
    std::string value(60, 'd');
    write_config("Register file location=" + value + "\r\n");
    load_preferences();
    EXPECT_EQ(preferences().register_location, std::string(39, 'd') + "/");
}

}  // namespace
}  // namespace velkor
