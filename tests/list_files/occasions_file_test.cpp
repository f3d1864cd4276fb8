/*
 * Checks the occasions file through its calls and through the bytes on disk. Its 72-byte records
 * hold an order table in records 1 to 10, a table of date codes in records 11 to 20, and one event
 * text each from record 21 on. Opening loads and sorts the tables, edits change them in memory and
 * write texts, and closing puts changed tables on file, so the byte checks come after a close. The
 * open list is shared state that each test fills anew by writing a file and opening it.
 */
#include "list_files/occasions_file.h"

#include <sys/stat.h>

#include "lists/occasions_fixture.h"
#include "lists/occasions_open.h"
#include "platform/file_faults.h"
#include "support/screen_at_waits.h"

namespace velkor {
namespace {

using Events = std::vector<std::pair<int, std::string>>;

TEST(OccasionCodes, EncodeAndDecodeMonthAndDay) {
    // 31 July is the case that plain division gets wrong: its code is 7 * 31 + 31 = 248, which
    // divides by 31 to 8. The day has to be taken as 1 to 31, not 0 to 30.
    for (auto [month, day] : {std::pair{1, 1}, {2, 29}, {7, 31}, {12, 31}}) {
        const int code = occasion_code(month, day);
        EXPECT_EQ(code, month * 31 + day);
        EXPECT_EQ(code_month(code), month);
        EXPECT_EQ(code_day(code), day);
    }
}

using OccasionsFileTest = OccasionsTest;

TEST_F(OccasionsFileTest, OpeningSortsTheEventsWhateverTheirOrderOnFile) {
    write_occ_bytes(file_with({"Christmas", "Ann's birthday", "Wedding day"}, {21, 22, 23},
                              {kDec25, kMay1, kMay10}));
    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(events_in_order(),
              (Events{{kMay1, "Ann's birthday"}, {kMay10, "Wedding day"}, {kDec25, "Christmas"}}));
    // An empty month points to the next event after it: April gives 1, the first May event, and
    // June gives 3, the Christmas event.
    EXPECT_EQ(occasions().month_first[4], 1);
    EXPECT_EQ(occasions().month_first[5], 1);
    EXPECT_EQ(occasions().month_first[6], 3);
    EXPECT_EQ(occasions().month_first[12], 3);
    EXPECT_TRUE(screen_.reports().empty());
}

// The new text becomes record 23 at the end of the file, while both tables shift to make room at
// position 2. The older texts stay in their records.
TEST_F(OccasionsFileTest, InsertedEventIsAppendedOnFileAndListedInDateOrder) {
    write_occ_bytes(file_with({"Wedding day", "Ann's birthday"}, {22, 21}, {kMay1, kMay10}));
    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(insert_event(kMay5, "Tom's birthday"), 2);
    close_occasions();

    const std::vector<std::uint8_t> bytes = occ_bytes();
    ASSERT_EQ(bytes.size(), 23u * 72);
    // The first word is the count plus the 20 table records, so three events give 23.
    EXPECT_EQ(word_at(bytes, table_offset(1, 0)), 23);
    EXPECT_EQ(word_at(bytes, table_offset(1, 1)), 22);
    EXPECT_EQ(word_at(bytes, table_offset(1, 2)), 23);
    EXPECT_EQ(word_at(bytes, table_offset(1, 3)), 21);
    EXPECT_EQ(word_at(bytes, table_offset(11, 1)), kMay1);
    EXPECT_EQ(word_at(bytes, table_offset(11, 2)), kMay5);
    EXPECT_EQ(word_at(bytes, table_offset(11, 3)), kMay10);
    EXPECT_EQ(text_at(bytes, 23), std::string("Tom's birthday") + std::string(56, ' '));
    // The text fills 70 bytes, and the two bytes that end its record are zero.
    EXPECT_EQ(bytes[23 * 72 - 2], 0);

    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(
        events_in_order(),
        (Events{{kMay1, "Ann's birthday"}, {kMay5, "Tom's birthday"}, {kMay10, "Wedding day"}}));
}

TEST_F(OccasionsFileTest, TableRecordsCarryTheNextRecordsFirstWordAndZerosBehind) {
    std::vector<std::string> texts;
    std::vector<int> order;
    std::vector<int> codes;
    // Thirty events and the count word need 31 words, so with 25 to a record the tables run into
    // their second records and the repeated word is nonzero there.
    for (int i = 0; i < 30; ++i) {
        texts.push_back("event " + std::to_string(i));
        order.push_back(21 + i);
        codes.push_back(occasion_code(1 + i % 12, 1 + i));
    }
    write_occ_bytes(file_with(texts, order, codes));
    ASSERT_TRUE(open_occasions());
    // Marking the list changed makes closing write the tables without any edit.
    occasions().changed = true;
    close_occasions();

    const std::vector<std::uint8_t> bytes = occ_bytes();
    for (int first : {1, 11}) {
        for (int k = 0; k < 10; ++k) {
            const std::size_t record = static_cast<std::size_t>(first - 1 + k) * 72;
            // The tenth record of each table has no successor in that table, so its 26th word is
            // 0. Record 10 must not pick up the first word of record 11.
            const int next_word = k < 9 ? word_at(bytes, record + 72) : 0;
            EXPECT_EQ(word_at(bytes, record + 50), next_word) << "record " << first + k;
            for (std::size_t b = 52; b < 72; ++b)
                ASSERT_EQ(bytes[record + b], 0) << "record " << first + k << " byte " << b;
        }
    }
}

TEST_F(OccasionsFileTest, CreatingANewFileWritesEmptyTablesPrivately) {
    {
        // "Create new file", then the current directory as its place.
        ScreenAtWaits waits(screen_, "c\r");
        ASSERT_TRUE(open_occasions());
    }
    close_occasions();

    const std::vector<std::uint8_t> bytes = occ_bytes();
    ASSERT_EQ(bytes.size(), 20u * 72);
    // An empty list still counts its 20 table records.
    EXPECT_EQ(word_at(bytes, 0), 20);
    for (std::size_t b = 2; b < bytes.size(); ++b)
        ASSERT_EQ(bytes[b], 0) << "byte " << b;
    struct stat info {};
    ASSERT_EQ(::stat(occ_path().c_str(), &info), 0);
    // Just the owner may read or write the new file.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

// Text records must stay contiguous from 21. Removing Ann's record 21 brings Christmas in from 23,
// its position is pointed at 21, and the word for the lost third position is cleared.
TEST_F(OccasionsFileTest, DeletingMovesTheLastRecordIntoTheGap) {
    write_occ_bytes(file_with({"Ann's birthday", "Wedding day", "Christmas"}, {21, 22, 23},
                              {kMay1, kMay10, kDec25}));
    ASSERT_TRUE(open_occasions());
    ASSERT_TRUE(delete_event(1));
    EXPECT_EQ(events_in_order(), (Events{{kMay10, "Wedding day"}, {kDec25, "Christmas"}}));
    close_occasions();

    std::vector<std::uint8_t> bytes = occ_bytes();
    EXPECT_EQ(word_at(bytes, table_offset(1, 0)), 22);
    EXPECT_EQ(word_at(bytes, table_offset(1, 1)), 22);
    EXPECT_EQ(word_at(bytes, table_offset(1, 2)), 21);
    EXPECT_EQ(word_at(bytes, table_offset(1, 3)), 0);
    EXPECT_EQ(text_at(bytes, 21).substr(0, 9), "Christmas");

    // Reopening proves that the moved record and the rewritten tables agree, before the list is
    // emptied.
    ASSERT_TRUE(open_occasions());
    ASSERT_TRUE(delete_event(2));  // Christmas, now in record 21; the last record moves in
    ASSERT_TRUE(delete_event(1));
    EXPECT_EQ(occasions().count, 0);
    close_occasions();
    bytes = occ_bytes();
    EXPECT_EQ(word_at(bytes, 0), 20);
    EXPECT_EQ(word_at(bytes, table_offset(1, 1)), 0);
}

TEST_F(OccasionsFileTest, DamagedTablesAreMendedWithAWarning) {
    // Two positions share record 22 and one names record 7; a code lies
    // before January.
    std::vector<std::uint8_t> bytes =
        file_with({"one", "two", "three", "four"}, {22, 22, 7, 24}, {kMay1, kMay5, kMay10, 3});
    write_occ_bytes(bytes);
    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(screen_.report_texts(),
              std::vector<std::string>{
                  "Special Occasions file (VELKOR.OCC) was corrupted. Check its contents."});
    EXPECT_EQ(occasions().count, 4);
    // Records 21 and 23 were named by nobody. The repair must use each of the four records once,
    // and sorting keeps the check independent of which position received which.
    std::vector<int> records;
    for (int i = 1; i <= 4; ++i)
        records.push_back(occasions().records[i]);
    std::sort(records.begin(), records.end());
    EXPECT_EQ(records, (std::vector<int>{21, 22, 23, 24}));
    // Codes start at 32 for 1 January, so 3 is raised to that date and then sorts ahead of the May
    // events.
    EXPECT_EQ(occasions().codes[1], occasion_code(1, 1));
}

TEST_F(OccasionsFileTest, CountBeyondTheFileOrTheLimitIsClamped) {
    // 300 is far above the limit and 25 is merely more than the two texts on file. Both come down
    // to 2, with one report each.
    for (int stated : {300, 25}) {
        std::vector<std::uint8_t> bytes = file_with({"one", "two"}, {21, 22}, {kMay1, kMay10});
        set_word(bytes, 0, stated + 20);
        write_occ_bytes(bytes);
        screen_.clear_reports();
        ASSERT_TRUE(open_occasions());
        EXPECT_EQ(occasions().count, 2) << stated;
        EXPECT_EQ(screen_.report_texts().size(), 1u) << stated;
        EXPECT_EQ(events_in_order(), (Events{{kMay1, "one"}, {kMay10, "two"}}));
        // Closing the file directly bypasses close_occasions, so the next pass starts from the
        // bytes it writes itself.
        occasions().list.file.close();
    }
}

TEST_F(OccasionsFileTest, TextsOutsideTheEventsReadBlank) {
    write_occ_bytes(file_with({"one"}, {21}, {kMay1}));
    ASSERT_TRUE(open_occasions());
    // Below the first position, just past the last, and far beyond the list.
    for (int position : {0, 2, 250})
        EXPECT_EQ(event_text(position), std::string(70, ' ')) << position;
    EXPECT_TRUE(screen_.reports().empty());
}

TEST_F(OccasionsFileTest, ShortFileAndFailedWritesAreReported) {
    // 100 bytes end inside the second of the 20 table records. Opening still succeeds and reports
    // the short read first.
    write_occ_bytes(std::vector<std::uint8_t>(100, 0));
    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(screen_.report_texts().front(), "Incomplete read");
    occasions().list.file.close();

    write_occ_bytes(file_with({"one"}, {21}, {kMay1}));
    File read_only;
    ASSERT_TRUE(read_only.open(occ_path(), File::Mode::ReadOnly));
    // The list is started by hand, without loading the tables, so the count and the record of the
    // one event are set below.
    start_occasions_file(std::move(read_only), occ_path(), true);
    occasions().count = 1;
    occasions().records[1] = 21;
    screen_.clear_reports();
    arm_file_fault(2);  // the text's record, after the session's copy is made
    EXPECT_EQ(insert_event(kMay5, "two"), 0);
    EXPECT_TRUE(occasions().list.writable);
    // With the copy already made, the first change is the text's record again. The failed
    // insertion left the count at 1, so both attempts aim at record 22, offset 21 * 72 = 1512.
    arm_file_fault(1);
    EXPECT_EQ(insert_event(kMay5, "two"), 0);
    disarm_file_faults();
    EXPECT_FALSE(occasions().list.writable);
    EXPECT_EQ(screen_.report_texts(),
              (std::vector<std::string>{
                  "Incomplete write: num requested=72num written=0offset=1512",
                  "Incomplete write: num requested=72num written=0offset=1512",
                  "Error during writing to VELKOR.OCC file. Please exit, make copy of file, and "
                  "retry operation."}));
    EXPECT_EQ(occasions().count, 1);
}

TEST_F(OccasionsFileTest, TheLastInsertionFillsTheFile) {
    // The extra parentheses keep the comma from splitting the macro's argument; the file is
    // written first and then opened.
    ASSERT_TRUE((write_occ_bytes(file_with({}, {}, {})), open_occasions()));
    // Days stop at 28 so that each month can take them.
    for (int i = 0; i < kMaxEvents; ++i)
        ASSERT_NE(insert_event(occasion_code(1 + i % 12, 1 + i % 28), "x"), 0) << i;
    // The insertion past the limit is refused with 0 and, unlike in the names list, without a
    // report.
    EXPECT_EQ(insert_event(kMay1, "one too many"), 0);
    close_occasions();
    ASSERT_TRUE(open_occasions());
    EXPECT_EQ(occasions().count, kMaxEvents);
    EXPECT_TRUE(screen_.reports().empty());
}

}  // namespace
}  // namespace velkor
