/*
 * Runs the two print commands, the full list and the telephone list, and compares their output
 * byte for byte. Tests build a closed names file, pick the destination in the preferences, print,
 * and read back VELKOR.OUT or printer.out. The commands open and close the names file themselves.
 * Lines end differently by destination: "\r\n" in the file, "\n\r" on the printer.
 */
#include "lists/names_print.h"

#include <sys/stat.h>

#include <filesystem>

#include "names_fixture.h"
#include "shell/dispatch.h"

namespace velkor {

namespace {

class NamesPrintTest : public NamesTest {
  protected:
    // The file closed again, as the print commands find it.
    void names_file_of(const std::vector<NameEntry>& entries) {
        create_names();
        for (const NameEntry& e : entries)
            insert_name_entry(e);
        close_names_file();
        // Drops reports made while building the file, so a later check sees only those of
        // printing.
        screen_.clear_reports();
    }

    static std::string line(const std::string& text) { return text + "\r\n"; }
    static std::string listed(const std::string& name, const std::string& phone) {
        // Pads the name to 36 characters, which puts the telephone number at column 37. An entry
        // without a number is printed with no padding, so tests use line() for it.
        return line(fit(name, 36) + phone);
    }
};

TEST_F(NamesPrintTest, TelephoneListHasALetterDividerBeforeEachGroup) {
    // Inserted out of order and in mixed case: the list must come out sorted, with the lower-case
    // name under the same "A" divider.
    names_file_of({entry("Brown, Bob", "(555)111-1111"), entry("adams, Ann", "(555)333-3333"),
                   entry("Allen, Al")});
    preferences().printout_destination = OutputDest::File;
    print_telephone_command();
    EXPECT_EQ(contents("VELKOR.OUT"), line(spaces(30) + "- A -") +
                                          listed("adams, Ann", "(555)333-3333") +
                                          line("Allen, Al") + line(spaces(30) + "- B -") +
                                          listed("Brown, Bob", "(555)111-1111"));
    EXPECT_FALSE(names_file_open());
    EXPECT_TRUE(screen_.report_texts().empty());
}

TEST_F(NamesPrintTest, FullListPutsTheAddressLinesAtColumn37AndSkipsBlankOnes) {
    NameEntry adams = entry("Adams, Ann", "(555)333-3333", "3 Ash Ln");
    adams.address[2] = fit("Springfield", kAddressWidth);
    names_file_of({adams, entry("Brown, Bob")});
    preferences().printout_destination = OutputDest::File;
    print_names_command();
    EXPECT_EQ(contents("VELKOR.OUT"),
              listed("Adams, Ann", "(555)333-3333") + line(spaces(36) + "3 Ash Ln") +
                  line(spaces(36) + "Springfield") + line("") + line("Brown, Bob") + line(""));
}

TEST_F(NamesPrintTest, PagesBreakBeforeAnEntryOrLetterGroupThatWouldNotFit) {
    names_file_of({entry("Abel"), entry("Adams"), entry("Baker"), entry("Brown"), entry("Burr")});
    preferences().printout_destination = OutputDest::Printer;
    // The A group takes 3 of the 6 lines, its divider and two names. The B group needs 4, so it
    // starts a new page as a whole.
    preferences().lines_per_page = 6;
    auto printed = [](const std::string& text) { return text + "\n\r"; };  // the printer's line end
    print_telephone_command();
    // The B group needs its divider and 3 entries: only 3 lines are left.
    EXPECT_EQ(contents("printer.out"), printed(spaces(30) + "- A -") + printed("Abel") +
                                           printed("Adams") + "\f\r" +
                                           printed(spaces(30) + "- B -") + printed("Baker") +
                                           printed("Brown") + printed("Burr") + "\f\r");

    // Clears the first printout away, so that the next comparison covers the full list alone.
    std::filesystem::remove("printer.out");
    preferences().lines_per_page = 8;
    // These entries take 2 lines each. With 8 to a page, the second starts with 6 left and fits;
    // the third would start with 4 left and goes to a new page. The last page is ejected too.
    print_names_command();  // an entry needs 6 lines left on the page
    EXPECT_EQ(contents("printer.out"), printed("Abel") + printed("") + printed("Adams") +
                                           printed("") + "\f\r" + printed("Baker") + printed("") +
                                           printed("Brown") + printed("") + "\f\r" +
                                           printed("Burr") + printed("") + "\f\r");
}

TEST_F(NamesPrintTest, TheListsMenuPrintsBothLists) {
    names_file_of({entry("Adams, Ann", "(555)333-3333", "3 Ash Ln")});
    preferences().printout_destination = OutputDest::File;
    run_menu_item(6, 2);
    // The second list is added after the first in the same VELKOR.OUT rather than replacing it.
    run_menu_item(6, 3);
    EXPECT_EQ(contents("VELKOR.OUT"),
              listed("Adams, Ann", "(555)333-3333") + line(spaces(36) + "3 Ash Ln") + line("") +
                  line(spaces(30) + "- A -") + listed("Adams, Ann", "(555)333-3333"));
}

// Mode 0400 leaves the owner only read permission. Printing needs no more, so the list must come
// out though the test supplies no key to answer a question.
TEST_F(NamesPrintTest, AReadOnlyFileIsPrintedWithoutQuestions) {
    names_file_of({entry("Adams, Ann")});
    ::chmod(kNamesFileName, 0400);
    preferences().printout_destination = OutputDest::File;
    print_names_command();
    EXPECT_EQ(contents("VELKOR.OUT"), line("Adams, Ann") + line(""));
}

TEST_F(NamesPrintTest, NothingIsPrintedFromAFileWithoutEntries) {
    names_file_of({});
    preferences().printout_destination = OutputDest::File;
    print_names_command();
    print_telephone_command();
    // An empty list must not even create the output file, and the names file has to be closed on
    // this path as well.
    EXPECT_FALSE(std::filesystem::exists("VELKOR.OUT"));
    EXPECT_FALSE(names_file_open());
}

}  // namespace

}  // namespace velkor
