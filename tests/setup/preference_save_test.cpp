/*
 * Checks that preferences survive a trip through the configuration file and that a save replaces
 * an old file completely. The round-trip test sets items by number in the global preferences,
 * saves, compares the file's exact text, then clears the global and loads it back for an
 * item-by-item comparison. The other two tests look at what a save does to a file that is already
 * there: its contents, its permissions, and its refusal when the file is read-only.
 */
#include <sys/stat.h>

#include <algorithm>

#include "preference_fixture.h"
#include "settings/preference_items.h"

namespace velkor {
namespace {

const std::string kCommonLines =
    "Color Choice=1 - Color Set 1\r\n"
    "Force unique category=No \r\n"
    "Date Format=Day first\r\n"
    "Automatic Occasions=Yes\r\n"
    "Plotting symbol=#\r\n"
    "Verify exit-to-system=No \r\n"
    "Register file location=/home/ann/books/\r\n"
    "Tax file location=\r\n"
    "List files location=lists/\r\n"
    "Printout destination=File\r\n";

// Items 5 and 7 are left unset, so their lines, 'No ' and an empty location, come from a fresh
// Preferences; call this only after the reset. The two locations typed without a final slash are
// expected in the file with one: 'lists' becomes 'lists/'.
void set_common_items() {
    set_item_from_text(0, "1");
    set_item_from_text(1, "n");
    set_item_from_text(2, "d");
    set_item_from_text(3, "y");
    set_item_from_text(4, "#");
    set_item_from_text(6, "/home/ann/books");
    set_item_from_text(8, "lists");
    set_item_from_text(9, "F");
}

// Items 17 and 18 are set even when wide mode is 'No'; the file then has only 11 + 6 = 17 lines,
// and these two strings are left out.
void set_custom_printer(const char* wide) {
    set_item_from_text(10, "Custom");
    set_item_from_text(11, "<27>E");
    set_item_from_text(12, "4");
    set_item_from_text(13, "No");
    set_item_from_text(14, "66");
    set_item_from_text(15, "<LF>");
    set_item_from_text(16, wide);
    set_item_from_text(17, "<27>(s16.6H");
    set_item_from_text(18, "<27>(s10H");
}

TEST_F(PreferencesTest, SaveWritesTheItemsInUseAndLoadReadsThemBack) {
    struct Case {
        const char* name;
        void (*set_printer)();
        std::string printer_lines;
    };
    const Case cases[] = {
        {"Daisy Wheel", [] { set_item_from_text(10, "Da"); }, "Printer type=Daisy Wheel\r\n"},
        {"Dot Matrix", [] { set_item_from_text(10, "Do"); }, "Printer type=Dot Matrix\r\n"},
        {"Custom", [] { set_custom_printer("No"); },
         "Printer type=Custom\r\n"
         "Reset String=<27>E\r\n"
         "Indent Columns=4\r\n"
         "Pause after <FF>=No \r\n"
         "Lines per page=66\r\n"
         "CR / LF combination=<LF>\r\n"
         "132-col Mode=No \r\n"},
        {"Custom 132 columns", [] { set_custom_printer("Yes"); },
         "Printer type=Custom\r\n"
         "Reset String=<27>E\r\n"
         "Indent Columns=4\r\n"
         "Pause after <FF>=No \r\n"
         "Lines per page=66\r\n"
         "CR / LF combination=<LF>\r\n"
         "132-col Mode=Yes\r\n"
         "132-col on string=<27>(s16.6H\r\n"
         "132-col off string=<27>(s10H\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preferences() = Preferences{};
        set_common_items();
        c.set_printer();
        Preferences saved = preferences();
        // Raised by hand so that the check after the save can tell that the save itself lowered
        // the flag.
        preferences_unsaved() = true;

        ASSERT_TRUE(save_preferences());
        std::string file = read_config();
        EXPECT_EQ(file, kCommonLines + c.printer_lines);
        EXPECT_FALSE(preferences_unsaved());

        preferences() = Preferences{};
        load_preferences();
        const Preferences& p = preferences();
        ASSERT_EQ(pref_items_in_use(), std::count(file.begin(), file.end(), '\n'));
        for (int item = 0; item < pref_items_in_use(); ++item) {
            // shown_text reads the global preferences, and p refers to that same global, so the
            // loaded values are copied before the saved ones are swapped in.
            Preferences loaded = p;
            preferences() = saved;
            std::string expected = shown_text(item);
            preferences() = loaded;
            EXPECT_EQ(shown_text(item), expected) << pref_label(item);
        }
        EXPECT_EQ(p.reset_string.bytes, saved.reset_string.bytes);
        EXPECT_EQ(p.plotting_char, '#');
    }
    EXPECT_TRUE(reports().empty());
}

TEST_F(PreferencesTest, SaveReplacesTheFileWithAPrivateOne) {
    write_config("Color Choice=3 - Color Set 3\r\nsomething old and long\r\n");
    ASSERT_TRUE(save_preferences());
    // 13 characters of label, 14 of value and the two line-end bytes make 29, so the 30th is the
    // 'F' of the next item and the old second line is gone.
    EXPECT_EQ(read_config().substr(0, 30), "Color Choice=0 - Monochrome\r\nF");
    struct stat info;
    ASSERT_EQ(::stat(kPreferencesFileName, &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."),
                            std::filesystem::directory_iterator()),
              1);
}

TEST_F(PreferencesTest, ReadOnlyFileIsNotReplaced) {
    write_config("Color Choice=3 - Color Set 3\r\n");
    ::chmod(kPreferencesFileName, 0444);
    EXPECT_FALSE(save_preferences());
    EXPECT_EQ(read_config(), "Color Choice=3 - Color Set 3\r\n");
    EXPECT_EQ(reports(), std::vector<std::string>{"Unable to open VELKOR.CFG file for updating."});
}

}  // namespace
}  // namespace velkor
