
/*
 * Checks the names file both through its calls and through the raw bytes those calls leave on
 * disk. A file has four 256-byte table records, two of sorted order and two of keys, followed by
 * one record per entry from record 5 on. Positions count from 1 in sorted order and lead through
 * the order table to records, which stay in the sequence they were written. The tests share one
 * open file and the fixture's screen, so they close or reopen the file before trusting its bytes,
 * and clear earlier reports before expecting new ones.
 */
#include <filesystem>

#include "list_files/name_entry.h"
#include "lists/names_fixture.h"
#include "platform/file_faults.h"

namespace velkor {

namespace {

// Expected for a wrong count and for a wrong reference alike, and once per opening.
constexpr const char* kCorrupted =
    "Name & Address file (VELKOR.NAM) was corrupted. Check its contents.";

// Seven bits per character keep the key within 16 signed bits: 'S', 'M' gives 83 * 128 + 77 =
// 10701, and the largest pair gives 16383.
std::int16_t key_of(char c1, char c2) { return static_cast<std::int16_t>(c1 * 128 + c2); }

// The asserted offsets fix the record layout: name at 0, phone at 34, four address lines from 76
// in steps of 42, a zero at 244 and the eleven tail bytes at 245 to 255. Files already on disk
// depend on these places.
TEST(NameEntryCodec, FieldsAtTheirOffsetsAndTailKept) {
    NameEntry e;
    e.name = fit("Doe, Jane", kNameWidth);
    e.phone = fit("(555)123-4567", kPhoneWidth);
    for (int line = 0; line < kAddressLines; ++line)
        e.address[line] = fit("line " + std::to_string(line + 1), kAddressWidth);
    // Marking the first and the last tail byte shows that the whole tail is carried through, not
    // just its start.
    e.tail[0] = 0xAB;
    e.tail[10] = 0xCD;
    NameRecord bytes = encode_name_entry(e);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 9), "Doe, Jane");
    // Byte 33 is the last one before the phone, so the name is padded with blanks there, not with
    // zeros.
    EXPECT_EQ(bytes[33], ' ');
    EXPECT_EQ(std::string(bytes.begin() + 34, bytes.begin() + 47), "(555)123-4567");
    EXPECT_EQ(std::string(bytes.begin() + 76, bytes.begin() + 82), "line 1");
    EXPECT_EQ(std::string(bytes.begin() + 202, bytes.begin() + 208), "line 4");
    EXPECT_EQ(bytes[244], 0);
    EXPECT_EQ(bytes[245], 0xAB);
    EXPECT_EQ(bytes[255], 0xCD);

    NameEntry back = decode_name_entry(bytes);
    EXPECT_EQ(back.name, e.name);
    EXPECT_EQ(back.phone, e.phone);
    EXPECT_EQ(back.address, e.address);
    EXPECT_EQ(back.tail, e.tail);
}

TEST(NameEntryCodec, KeysFromTheFirstTwoCharactersUpperCased) {
    EXPECT_EQ(name_key("smith"), key_of('S', 'M'));
    // A missing second character counts as 0, so the key is 83 * 128 = 10624 and sorts before
    // every "S" name with a second character.
    EXPECT_EQ(name_key("S"), key_of('S', 0));
    EXPECT_EQ(name_key("\x82x"), key_of(0, 'X'));  // a byte above 127 counts as 0
    EXPECT_LT(compare_names("adams", "Baker"), 0);
    // Trailing blanks don't count, so a name padded to its field width equals the bare one.
    EXPECT_EQ(compare_names("SMITH  ", "smith"), 0);
}

// Insertion returns the sorted position while the record goes to the end of the file: adams gets
// position 1 but record 7, and the two older records stay where they were.
TEST_F(NamesTest, InsertedEntriesAppendRecordsInSortedOrderAndSurviveReopening) {
    create_names();
    insert_name_entry(entry("Brown, Bob", "(555)111-1111"));
    insert_name_entry(entry("Zeller, Zoe"));
    EXPECT_EQ(insert_name_entry(entry("adams, Ann", "", "1 Main St")), 1);
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"adams, Ann", "Brown, Bob", "Zeller, Zoe"}));
    close_names_file();

    std::vector<std::uint8_t> bytes = names_bytes();
    // Four table records and three entries.
    ASSERT_EQ(bytes.size(), 7u * 256u);
    EXPECT_EQ(word_at(bytes, 0), 7);  // n + 4
    EXPECT_EQ(word_at(bytes, 2), 7);  // adams was written last, as record 7
    EXPECT_EQ(word_at(bytes, 4), 5);
    EXPECT_EQ(word_at(bytes, 6), 6);
    EXPECT_EQ(word_at(bytes, 8), 0);
    // The key table starts at record 3, and its word 0 is unused, so the key for position 1 is at
    // byte 2 of that record.
    EXPECT_EQ(word_at(bytes, 2 * 256 + 2), key_of('A', 'D'));
    EXPECT_EQ(word_at(bytes, 2 * 256 + 4), key_of('B', 'R'));
    EXPECT_EQ(std::string(bytes.begin() + 6 * 256, bytes.begin() + 6 * 256 + 10), "adams, Ann");
    for (int offset = 250; offset < 256; ++offset)
        EXPECT_EQ(bytes[offset], 0) << offset;  // the 126th word and the last four bytes

    ASSERT_TRUE(open_names_quietly());
    EXPECT_EQ(names_in_order(),
              (std::vector<std::string>{"adams, Ann", "Brown, Bob", "Zeller, Zoe"}));
    EXPECT_EQ(trim(read_name_entry(1).address[0]), "1 Main St");
    EXPECT_TRUE(screen_.report_texts().empty());
}

// The layout is written without the insertion code, so reading is checked on its own: position 1
// leads to record 6 (Abel) and position 2 to record 5 (Carr).
TEST_F(NamesTest, AFileLaidOutByHandReadsRight) {
    NameEntry carr = entry("Carr, Cy", "(555)333-3333", "3 Oak Rd");
    carr.tail[3] = 0x5A;
    write_layout({6, 6, 5}, {0, key_of('A', 'B'), key_of('C', 'A')}, {carr, entry("Abel, Al")});
    ASSERT_TRUE(open_names_quietly());
    EXPECT_EQ(names_file().count, 2);
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Abel, Al", "Carr, Cy"}));
    NameEntry back = read_name_entry(2);
    EXPECT_EQ(trim(back.phone), "(555)333-3333");
    // A tail byte set in the file must come back unchanged, though no other field depends on it.
    EXPECT_EQ(back.tail[3], 0x5A);
    EXPECT_EQ(find_name("c").match, 2);
    EXPECT_TRUE(screen_.report_texts().empty());
}

TEST_F(NamesTest, ARecordReferredToTwiceIsRepairedToTheOneNobodyReferredTo) {
    // The first word 8 means four entries. Positions 2 and 4 both name record 7 and nobody names
    // record 8, so the later position is the one given record 8.
    write_layout({8, 5, 7, 6, 7},
                 {0, key_of('A', 'A'), key_of('B', 'B'), key_of('C', 'C'), key_of('D', 'D')},
                 {entry("Aa"), entry("Cc"), entry("Bb"), entry("Dd")});
    ASSERT_TRUE(open_names_quietly());
    EXPECT_EQ(screen_.report_texts(), std::vector<std::string>{kCorrupted});
    const auto& order = names_file().order;
    EXPECT_EQ((std::vector<int>{order[1], order[2], order[3], order[4]}),
              (std::vector<int>{5, 7, 6, 8}));
    // The key already belonged to Dd in record 8, so mending the reference brings entry and key
    // together again.
    EXPECT_EQ(names_file().keys[4], key_of('D', 'D'));
    close_names_file();
    std::vector<std::uint8_t> bytes = names_bytes();
    EXPECT_EQ(word_at(bytes, 8), 8);  // the repair was written back
}

// Whatever the tables claim, after opening the count fits the records present and each reference
// lies between 5 and count + 4, so later reads can't leave the entries.
TEST_F(NamesTest, CountsAndReferencesOutsideTheFileAreClampedWithTheCorruptionMessage) {
    struct Case {
        const char* what;
        std::vector<std::int16_t> order;
        int entries_on_file;
        int count;
    };
    // The first order word is the count plus 4, so 9 claims five entries, 500 claims 496 and -3
    // claims minus seven. The last case has a sound count of two but sends position 2 to record
    // 40.
    const Case cases[] = {
        {"count beyond the records on file", {9, 5, 6, 7, 8, 9}, 2, 2},
        {"count above the limit", {500, 5}, 1, 1},
        {"negative count", {-3}, 0, 0},
        {"reference outside the entries", {6, 5, 40}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<NameEntry> entries;
        for (int i = 0; i < c.entries_on_file; ++i)
            entries.push_back(entry(std::string(1, static_cast<char>('A' + i)) + " name"));
        write_layout(c.order, {}, entries);
        // Reports pile up across the cases, and the check below expects exactly one.
        screen_.clear_reports();
        ASSERT_TRUE(open_names_quietly());
        EXPECT_EQ(names_file().count, c.count);
        for (int i = 1; i <= names_file().count; ++i) {
            EXPECT_GE(names_file().order[i], 5);
            EXPECT_LE(names_file().order[i], names_file().count + 4);
        }
        EXPECT_EQ(screen_.report_texts(), std::vector<std::string>{kCorrupted});
        close_names_file();
    }
}

// Entry records must stay contiguous from 5 to count + 4, because the file stores a count and no
// list of free records. Deletion fills the gap with the last record and redirects the position
// that pointed to it.
TEST_F(NamesTest, DeletingMovesTheLastRecordIntoTheGap) {
    create_names();
    insert_name_entry(entry("Baker"));  // record 5
    insert_name_entry(entry("Adams"));  // record 6
    insert_name_entry(entry("Cole"));   // record 7

    ASSERT_TRUE(delete_name_entry(3));  // Cole, the last record: nothing moves
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Adams", "Baker"}));
    EXPECT_EQ(names_file().order[1], 6);
    EXPECT_EQ(names_file().order[2], 5);

    ASSERT_TRUE(delete_name_entry(2));  // Baker in record 5: Adams moves in from record 6
    EXPECT_EQ(names_in_order(), std::vector<std::string>{"Adams"});
    EXPECT_EQ(names_file().order[1], 5);
    reopen_names();
    EXPECT_EQ(names_in_order(), std::vector<std::string>{"Adams"});
    EXPECT_EQ(word_at(names_bytes(), 0), 5);
}

// The update returns the position after resorting: Adams at 1 becomes Dunn at 3, and Baker and
// Cole each move down by one. Its key has to move along with it.
TEST_F(NamesTest, UpdatingARenamedEntryMovesItToItsNewPlace) {
    create_names();
    insert_name_entry(entry("Adams"));
    insert_name_entry(entry("Baker"));
    insert_name_entry(entry("Cole"));
    EXPECT_EQ(update_name_entry(1, entry("Dunn", "(555)444-4444")), 3);
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Baker", "Cole", "Dunn"}));
    EXPECT_EQ(names_file().keys[3], key_of('D', 'U'));
    // An unchanged name keeps its position, and just the record's contents change.
    EXPECT_EQ(update_name_entry(2, entry("Cole", "(555)999-0000")), 2);
    reopen_names();
    EXPECT_EQ(trim(read_name_entry(2).phone), "(555)999-0000");
    EXPECT_EQ(trim(read_name_entry(3).phone), "(555)444-4444");
}

// The warning comes with the entry that fills the list, while that entry is still stored. The next
// one is refused with 0 and leaves the count alone.
TEST_F(NamesTest, TheLimitOfNamesWarnsAtTheLastAndRefusesTheNext) {
    create_names();
    for (int i = 0; i < kMaxNames - 1; ++i)
        ASSERT_NE(insert_name_entry(entry("Name " + std::to_string(1000 + i))), 0);
    EXPECT_TRUE(screen_.report_texts().empty());
    EXPECT_NE(insert_name_entry(entry("Last")), 0);
    EXPECT_EQ(screen_.report_texts(),
              std::vector<std::string>{"You have entered the maximum number of names: 249"});
    screen_.clear_reports();
    EXPECT_EQ(insert_name_entry(entry("Over")), 0);
    EXPECT_EQ(screen_.report_texts(),
              std::vector<std::string>{"New name NOT recorded due to limit on number of names."});
    EXPECT_EQ(names_file().count, kMaxNames);
    screen_.clear_reports();
    close_names_file();
    std::vector<std::uint8_t> bytes = names_bytes();
    // Each table record holds 125 words, and its 126th repeats the first word of the following
    // record. With a full list that word is nonzero, so the copy can be told from padding.
    EXPECT_EQ(word_at(bytes, 250), word_at(bytes, 256));  // the 126th word repeats the next
    // "Last" went into record 253 but sorts before every "Name", so the final position holds "Name
    // 1247", the 248th insertion, in record 252.
    EXPECT_EQ(word_at(bytes, 256 + 248), 252);            // the last order word
    EXPECT_EQ(word_at(bytes, 256 + 250), 0);              // the 126th word after the table
    ASSERT_TRUE(open_names_quietly());
    EXPECT_EQ(names_file().count, kMaxNames);
    EXPECT_EQ(trim(read_name_entry(kMaxNames).name), "Name 1247");
    EXPECT_TRUE(screen_.report_texts().empty());
}

// Sorted, the positions are Adams 1, Jones 2, smith 3, Smythe 4 and Snow 5. A search by prefix
// gives the first position that fits.
TEST_F(NamesTest, FindingNamesIgnoresCaseAndReportsTheNearestPlace) {
    create_names();
    for (const char* name : {"Jones, Al", "smith, Bo", "Smythe, Cy", "Snow, Di", "Adams, Ed"})
        insert_name_entry(entry(name));
    EXPECT_EQ(find_name("sm").match, 3);
    EXPECT_EQ(find_name("SMY").match, 4);
    EXPECT_EQ(find_name("s").match, 3);
    // '0' sorts before 'o', so "Sn0" belongs just ahead of Snow.
    NameSearch missing = find_name("Sn0");
    EXPECT_EQ(missing.match, 0);
    EXPECT_EQ(missing.place, 5);  // after Smythe, before Snow
    // A name after all the others gets the place one past the count.
    EXPECT_EQ(find_name("Zed").place, 6);

    std::vector<int> found;
    EXPECT_EQ(find_name_matches("sm", 50, found), 2);
    EXPECT_EQ(found, (std::vector<int>{3, 4}));
    // The limit caps the positions stored but not the total returned: two names match, yet found
    // holds one. Its old contents are replaced, not added to.
    EXPECT_EQ(find_name_matches("Cy Smythe, Jones", 1, found), 2);
    EXPECT_EQ(found, std::vector<int>{4});
}

// A failed insertion returns 0 and leaves the count as it was. The first failure still allows
// writing; the second clears writable and adds the closing message.
TEST_F(NamesTest, FailedWritesAreReportedAndTheSecondStopsWriting) {
    create_names();
    insert_name_entry(entry("Adams"));
    // Starting a new session makes the copy the first file change again, which the fault number
    // below relies on.
    reopen_names();
    screen_.clear_reports();
    arm_file_fault(2);  // the entry's record, after the session's copy is made
    EXPECT_EQ(insert_name_entry(entry("Baker")), 0);
    EXPECT_EQ(names_file().count, 1);
    EXPECT_TRUE(names_file().list.writable);
    // The session's copy already exists, so the first change is now the record itself: record 5,
    // at offset 4 * 256 = 1024.
    arm_file_fault(1);
    EXPECT_EQ(update_name_entry(1, entry("Abel")), 0);
    disarm_file_faults();
    EXPECT_FALSE(names_file().list.writable);
    EXPECT_EQ(screen_.report_texts(),
              (std::vector<std::string>{
                  "Incomplete write: num requested=256num written=0offset=1280",
                  "Incomplete write: num requested=256num written=0offset=1024",
                  "Error during writing to VELKOR.NAM file. Please exit, make copy of file, and "
                  "retry operation."}));
}

// The session's new version replaces the file a link leads to, beside it,
// with the old file's permissions; the link stays.
TEST_F(NamesTest, ASessionOnALinkedSharedFileReplacesItBehindTheLink) {
    namespace fs = std::filesystem;
    create_names();
    insert_name_entry(entry("Adams", "555-1000"));
    close_names_file();
    fs::create_directory("shared");
    fs::rename(kNamesFileName, "shared/VELKOR.NAM");
    fs::permissions("shared/VELKOR.NAM", fs::perms::owner_read | fs::perms::owner_write |
                                             fs::perms::group_read | fs::perms::group_write);
    // From here on the usual name is a link, so a plain rename onto it would replace the link and
    // leave the shared file old.
    fs::create_symlink("shared/VELKOR.NAM", kNamesFileName);

    ASSERT_TRUE(open_names_quietly());
    insert_name_entry(entry("Bell", "555-2000"));
    close_names_file();

    EXPECT_TRUE(fs::is_symlink(kNamesFileName));
    EXPECT_EQ(fs::status("shared/VELKOR.NAM").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                  fs::perms::group_write);
    // The new version may be built beside the target or beside the link, so both places are
    // checked for leftovers.
    EXPECT_FALSE(fs::exists("shared/VELKOR.NAM.new"));
    EXPECT_FALSE(fs::exists(std::string(kNamesFileName) + ".new"));
    reopen_names();
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Adams", "Bell"}));
}

// A names file with a sparse giant tail is copied for the session only as
// far as its records can reach; nothing past them is read or kept.
TEST_F(NamesTest, ASparseGiantIsCopiedOnlyAsFarAsItsRecordsReach) {
    create_names();
    insert_name_entry(entry("Adams", "555-1000"));
    close_names_file();
    // Growing the file to 1 GiB leaves the count at one entry, so the tables still read as sound.
    std::filesystem::resize_file(kNamesFileName, std::uintmax_t{1} << 30);
    ASSERT_TRUE(open_names_quietly());
    insert_name_entry(entry("Bell", "555-2000"));
    close_names_file();
    // The copy reaches as far as a full list could: 4 + 249 records of 256 bytes, or 64768 bytes,
    // even with two entries in use.
    EXPECT_EQ(std::filesystem::file_size(kNamesFileName),
              std::uintmax_t{kNamesHeaderRecords + kMaxNames} * kNameRecordSize);
    reopen_names();
    EXPECT_EQ(names_in_order(), (std::vector<std::string>{"Adams", "Bell"}));
}

}  // namespace

}  // namespace velkor
