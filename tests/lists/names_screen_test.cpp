/*
 * Drives the names screen with scripted keys and checks the rows it shows and the names file it
 * leaves. A test queues its keys first and then runs the screen; a queued key is used up only when
 * the program waits and snapshot_then_escape supplies it. That hook records the screen at each
 * wait, and once the queue is empty it answers with Esc so that the program ends. The hook is a
 * free function with no access to the fixture, so the queue, the pictures and the Esc count live
 * in function statics, which SetUp resets between tests.
 */
#include "lists/names_screen.h"

#include <sys/stat.h>

#include <cstdio>
#include <deque>

#include "names_fixture.h"
#include "platform/keystrokes.h"
#include "ui/keys.h"
#include "ui/screen.h"

namespace velkor {

namespace {

// The screen as it stood when the scripted keys ran out; the program is
// then given Esc.
std::vector<std::string>& last_screen() {
    static std::vector<std::string> rows;
    return rows;
}

// Keys handed out one at a time as the program waits, so that message boxes,
// which discard keys typed ahead, see theirs.
std::deque<Keystroke>& keys_at_waits() {
    static std::deque<Keystroke> keys;
    return keys;
}

// The whole screen at every wait, one text per wait.
std::vector<std::string>& screens_at_waits() {
    static std::vector<std::string> screens;
    return screens;
}

// The rows are joined by line breaks, so a phrase that a box wraps onto a second row is not found;
// search for a piece that fits on one row.
bool shown_at_some_wait(const std::string& text) {
    for (const std::string& screen : screens_at_waits())
        if (screen.find(text) != std::string::npos) return true;
    return false;
}

int& escapes_given() {
    static int count = 0;
    return count;
}

// The picture is taken before the key is chosen, so each stored screen shows the effect of the
// earlier keys but not of the one returned.
InputEvent snapshot_then_escape() {
    InputEvent event;
    event.kind = InputKind::Key;
    std::string screen;
    for (int r = 1; r <= kScreenRows; ++r)
        screen += read_screen_text(r, 1, kScreenCols) + "\n";
    screens_at_waits().push_back(screen);
    if (!keys_at_waits().empty()) {
        event.key = keys_at_waits().front();
        keys_at_waits().pop_front();
        return event;
    }
    // One Esc may not be enough to leave, so up to 50 are given; the 51st prints the stuck screen
    // and aborts, where the test would otherwise loop for ever.
    if (++escapes_given() > 50) {
        for (int r = 1; r <= kScreenRows; ++r)
            std::fprintf(stderr, "%2d|%s\n", r, read_screen_text(r, 1, kScreenCols).c_str());
        std::fprintf(stderr, "the program does not end on Esc\n");
        std::abort();
    }
    // Filled at the first Esc only, so that later ones cannot replace it with what Esc itself
    // changed. The extra element at index 0 lets rows be indexed by screen number from 1.
    if (last_screen().empty()) {
        last_screen().assign(kScreenRows + 1, "");
        for (int r = 1; r <= kScreenRows; ++r)
            last_screen()[r] = read_screen_text(r, 1, kScreenCols);
    }
    event.key = keystroke_for_char(27);
    return event;
}

class NamesScreenTest : public NamesTest {
  protected:
    void SetUp() override {
        NamesTest::SetUp();
        // The statics outlive a test. Rows left in last_screen would stop the hook from taking a
        // new picture, and leftover keys would be typed into the next test.
        last_screen().clear();
        escapes_given() = 0;
        keys_at_waits().clear();
        screens_at_waits().clear();
        screen_.display().set_exhausted_hook(snapshot_then_escape);
    }

    // Inserted out of alphabetical order, so the order Adams, Brown, Smith on the screen comes
    // from the insertion. Reports are cleared so that a test sees only those of its own steps.
    void three_names() {
        create_names();
        insert_name_entry(entry("Brown, Bob", "(555)111-1111", "1 Elm St"));
        insert_name_entry(entry("Smith, Sam", "(555)222-2222", "2 Oak Rd"));
        insert_name_entry(entry("Adams, Ann", "(555)333-3333", "3 Ash Ln"));
        screen_.clear_reports();
    }

    // Throws if no Esc was reached, since the rows are then still empty. Index 0 of a row is
    // column 1, so substr(1, n) starts at column 2.
    static const std::string& row(int r) { return last_screen().at(r); }

    static void type(const std::string& text) {
        // Through unsigned char, so that a character above 127 does not turn negative before it is
        // widened.
        for (char c : text)
            keys_at_waits().push_back(keystroke_for_char(static_cast<unsigned char>(c)));
    }
    static void press(int key_class) {
        // Enter and Esc travel as characters; the other keys have character 0 and carry their
        // class in the second member.
        if (key_class == key::Enter || key_class == key::Esc) {
            keys_at_waits().push_back(keystroke_for_char(static_cast<char32_t>(key_class)));
        } else {
            keys_at_waits().push_back(Keystroke{0, static_cast<std::uint8_t>(key_class)});
        }
    }
    static void alt(char letter) { keys_at_waits().push_back(alt_keystroke_for_char(letter)); }
};

TEST_F(NamesScreenTest, PhoneModeListsOneRowPerEntryUnderTheHeading) {
    three_names();
    run_names_screen();
    EXPECT_EQ(row(1).substr(1, 76),
              "        Name                       (xxx)xxx-Home (xxx)xxx-Work (xxx)xxx-Othr");
    // The name takes 35 columns and the telephone field follows at once: 35 + 14 characters make
    // the 49 compared.
    EXPECT_EQ(row(3).substr(1, 49), fit("Adams, Ann", 35) + "(555)333-3333 ");
    EXPECT_EQ(row(4).substr(1, 10), "Brown, Bob");
    EXPECT_EQ(row(5).substr(1, 10), "Smith, Sam");
    EXPECT_EQ(row(6).substr(1, 40), spaces(40));
    for (const char* label : {"Full", "Locate...", "Insert...", "Delete...", "Edit...", "Quit"})
        EXPECT_NE(row(23).find(label), std::string::npos) << label;
    EXPECT_EQ(row(23).find("Full"), 3u);  // the button's frame begins on column 2
    EXPECT_EQ(row(25).substr(0, 42), "To change name or address use EDIT button.");
}

TEST_F(NamesScreenTest, FullModeShowsTheAddressLinesAndTheButtonSaysPhone) {
    three_names();
    alt('f');
    run_names_screen();
    EXPECT_EQ(row(3).substr(1, 10), "Adams, Ann");
    // In this mode an entry takes six rows: Adams on row 3, her address from row 4, a blank row 8,
    // and Brown on row 9.
    EXPECT_EQ(row(4).substr(1, 43), spaces(35) + "3 Ash Ln");
    EXPECT_EQ(row(8).substr(1, 40), spaces(40));
    EXPECT_EQ(row(9).substr(1, 10), "Brown, Bob");
    EXPECT_NE(row(23).find("Phone"), std::string::npos);
    EXPECT_EQ(names_file().mode, NamesMode::Full);
}

TEST_F(NamesScreenTest, InsertOpensTheEditorAndSavesTheEntryInItsPlace) {
    three_names();
    alt('i');
    type("Baker, Bea");
    press(key::Enter);
    type("(555)444-4444");
    press(key::Enter);
    type("4 Fir Ct");
    alt('s');
    run_names_screen();
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"Adams, Ann", "Baker, Bea", "Brown, Bob", "Smith, Sam"}));
    NameEntry saved = read_name_entry(2);
    EXPECT_EQ(trim(saved.phone), "(555)444-4444");
    EXPECT_EQ(trim(saved.address[0]), "4 Fir Ct");
    // Position 2 in the file is row 4, because the entries start on row 3.
    EXPECT_EQ(row(4).substr(1, 10), "Baker, Bea");
}

TEST_F(NamesScreenTest, UpFromTheNameReachesTheButtonsWhereEnterSaves) {
    three_names();
    alt('i');
    type("Young, Yul");
    press(key::Up);
    press(key::Enter);
    run_names_screen();
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"Adams, Ann", "Brown, Bob", "Smith, Sam", "Young, Yul"}));
}

TEST_F(NamesScreenTest, CancelAndABlankNameChangeNothingWhileNoToEscKeepsTheTyping) {
    three_names();
    alt('i');
    type("Nobody");
    alt('c');
    alt('e');  // on Adams: the name emptied
    press(key::Home);
    // "Adams, Ann" has ten characters, so ten deletions from the start leave the name blank.
    for (int i = 0; i < 10; ++i)
        press(key::Del);
    alt('s');
    alt('e');  // Esc asks before the edit is thrown away
    type("Changed");
    press(key::Esc);
    type("y");
    alt('e');  // No goes on with the text typed
    type("Adams, Al");
    press(key::Esc);
    type("n");
    alt('s');
    run_names_screen();
    // "Adams, Al" proves that No kept the typed text. Had the blank name or "Changed" been saved,
    // or "Nobody" inserted, the list would differ.
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"Adams, Al", "Brown, Bob", "Smith, Sam"}));
}

TEST_F(NamesScreenTest, TypingOnARowEditsThatTextInPlace) {
    three_names();
    press(key::Down);   // Brown's name
    press(key::Right);  // his telephone field
    type("(555)999-9999");
    press(key::Enter);
    press(key::Left);
    type("Zorn, Bob");  // renamed: moves to the end
    press(key::Enter);
    run_names_screen();
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"Adams, Ann", "Smith, Sam", "Zorn, Bob"}));
    EXPECT_EQ(trim(read_name_entry(3).phone), "(555)999-9999");
    // Zorn is third after the renaming, hence row 5; the number typed before it has moved along
    // with the entry.
    EXPECT_EQ(row(5).substr(1, 48), fit("Zorn, Bob", 35) + "(555)999-9999");
}

TEST_F(NamesScreenTest, LocateMovesToTheNameAndDeleteAsksFirst) {
    three_names();
    alt('l');
    // Lower case finds "Smith, Sam". The later deletion proves the move: without it Adams, the
    // first entry, would go.
    type("sm");
    press(key::Enter);
    alt('d');
    type("n");  // kept
    alt('d');
    type("y");
    run_names_screen();
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Adams, Ann", "Brown, Bob"}));
    EXPECT_TRUE(screen_.report_texts().empty());
}

TEST_F(NamesScreenTest, PageKeysPageThroughTheEntries) {
    create_names();
    for (int i = 0; i < 25; ++i)
        insert_name_entry(entry("Name " + std::to_string(10 + i)));
    press(key::PgDn);  // the window moves down, the current line with it
    press(key::End);
    press(key::End);  // the window cannot move: the last entry becomes current
    alt('d');
    type("y");
    run_names_screen();
    EXPECT_EQ(names_file().count, 24);
    // The names run from "Name 10" to "Name 34". With the 25th deleted, the 24th is "Name 33",
    // which shows that the second End had made the last entry current.
    EXPECT_EQ(trim(read_name_entry(24).name), "Name 33");
    // Eighteen entries fit, so the last page of 24 starts at entry 24 - 18 + 1 = 7, which is "Name
    // 16".
    EXPECT_EQ(row(3).substr(1, 7), "Name 16");  // the last page: entries 7 to 24
}

TEST_F(NamesScreenTest, AClickOnARowMakesItCurrent) {
    three_names();
    // The click is in the screen's own script, which is used up before the hook hands out the
    // queued keys, so it comes before the deletion.
    screen_.click(5, 10);  // Smith
    alt('d');
    type("y");
    run_names_screen();
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Adams, Ann", "Brown, Bob"}));
}

TEST_F(NamesScreenTest, LocateWarnsWhenNothingIsTypedOrFound) {
    three_names();
    alt('l');
    press(key::Enter);
    press(key::Enter);  // the warning's Ok
    alt('l');
    // "Cz" sorts after Brown and before Smith, so the nearest entry is the one that follows it.
    type("Cz");
    press(key::Enter);
    press(key::Enter);
    alt('d');  // the nearest entry, Smith, is current
    type("y");
    run_names_screen();
    EXPECT_TRUE(shown_at_some_wait("You must enter at least one"));  // wrapped in its box
    EXPECT_TRUE(shown_at_some_wait("Can't find Cz"));
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Adams, Ann", "Brown, Bob"}));
}

TEST_F(NamesScreenTest, AReadOnlyFileOffersNoEditing) {
    three_names();
    // three_names leaves the file open from its insertions, so it is closed before being attached
    // again through a read-only handle.
    close_names_file();
    ::chmod(kNamesFileName, 0400);
    File file;
    ASSERT_TRUE(file.open(kNamesFileName, File::Mode::ReadOnly));
    attach_names_file(std::move(file), kNamesFileName, false);
    // On a writable file this would start editing Adams in place; here it brings up a warning.
    type("x");
    press(key::Enter);  // the warning's Ok
    run_names_screen();
    EXPECT_EQ(row(23).find("Insert"), std::string::npos);
    EXPECT_EQ(row(23).find("Edit"), std::string::npos);
    EXPECT_NE(row(23).find("Quit"), std::string::npos);
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"Adams, Ann", "Brown, Bob", "Smith, Sam"}));
}

TEST_F(NamesScreenTest, ANewFileStartsWithThePlaceholderWhenTheFirstEntryIsCancelled) {
    // This test does not call create_names, so the command finds no file and first asks what to
    // do.
    type("c");          // "Create new file"
    press(key::Enter);  // the current directory
    press(key::Esc);    // the first entry's editor
    type("y");
    names_command();
    // The command closes the file when it ends, so it has to be opened again to see what was
    // stored.
    EXPECT_FALSE(names_file_open());
    ASSERT_TRUE(open_names_quietly());
    ASSERT_EQ(names_file().count, 1);
    EXPECT_EQ(trim(read_name_entry(1).name), "Last, First Name");
    EXPECT_EQ(trim(read_name_entry(1).phone), "(nnn)nnn-Home (nnn)nnn-Work (nnn)nnn-Othr");
    struct stat info {};
    ASSERT_EQ(::stat(kNamesFileName, &info), 0);
    // The mask drops the file type bits; what is left lets only the owner read and write.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

}  // namespace

}  // namespace velkor
