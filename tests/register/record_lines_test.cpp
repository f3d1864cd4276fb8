/*
 * Checks that record_lines gives a range of posted lines their record numbers, writes them to the
 * file and saves the changed ledger tables, and that an empty range touches nothing.
 */
#include "register/record_lines.h"

#include <gtest/gtest.h>

#include <vector>

#include "register/byte_fields.h"
#include "register/ledger.h"
#include "register/posting.h"
#include "support/posting_register.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace posting_register;

class RecordLines : public PostingRegisterTest {
  protected:
    // Reads the count from the file's first two bytes, not from the ledger in memory, so it shows
    // what was really written.
    std::int16_t record_count_on_disk() const { return get_int16(file_bytes(path()), 0); }
};

TEST_F(RecordLines, FilesTheRangeAndSavesTheLedger) {
    std::vector<XactLine> lines;
    for (int day = 1; day <= 3; ++day) {
        lines.push_back(make_line(Payment, kChecking, kFood, 100, date_encode(1991, 1, day)));
        post_line(+1, lines.back());
    }
    BusyWatch busy;
    EXPECT_EQ(record_lines(lines, 1, 2), 0);
    EXPECT_EQ(busy.message(), "Please wait while the disk is updated.");
    EXPECT_FALSE(lines[0].has_record());
    EXPECT_EQ(lines[1].number, 1);
    EXPECT_EQ(lines[2].number, 2);
    EXPECT_EQ(record_count_on_disk(), 2);
    EXPECT_FALSE(ledger().header_changed);
    EXPECT_FALSE(ledger().accounts[kChecking].changed);
    EXPECT_FALSE(ledger().expenses[kFood].changed);
}

TEST_F(RecordLines, AnEmptyRangeDoesNothing) {
    std::vector<XactLine> lines = {make_line(Payment, kChecking, kFood, 100, 500)};
    const auto bytes = file_bytes(path());
    // A last index below the first makes the range empty.
    EXPECT_EQ(record_lines(lines, 0, -1), 0);
    EXPECT_EQ(record_lines(lines, 1, 0), 0);
    EXPECT_FALSE(lines[0].has_record());
    EXPECT_EQ(file_bytes(path()), bytes);
}

}  // namespace
}  // namespace velkor
