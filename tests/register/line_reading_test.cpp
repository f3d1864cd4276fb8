/*
 * Checks how reading a transaction or a month index deals with bad contents in the register file.
 * Each test writes its records and indexes to the file, reads them back through the validating
 * functions, and then compares the result, the reports and the file itself. Repairs appear in the
 * result either way, but reach the file only while the ledger's read_only flag is off.
 */
#include <gtest/gtest.h>

#include "register/ledger.h"
#include "register/line_validation.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "support/posting_register.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using namespace posting_register;

class LineReading : public PostingRegisterTest {
  protected:
    // Stores a transaction at the end of the record area, unfiled.
    static int append(const Xact& xact) {
        // The count is raised first, so that the new number already lies inside the record area
        // when it is written. Only the count in memory changes here.
        const int record = ++ledger().header.record_count;
        EXPECT_TRUE(write_xact(record, xact));
        return record;
    }
};

// A sound record is read without touching the file. The split part with an undefined account and
// blank confirmation comes back as cash and "Split ", first in memory alone, then on disk as well.
TEST_F(LineReading, ARepairedRecordIsWrittenBackWhenWritable) {
    const int sound = append(make_line(Payment, kChecking, kFood, 2500, date_encode(1991, 1, 5)));
    const int repaired = append(make_line(ExpenseSplitPart, kUndefinedAccount, kFood, 2500,
                                          date_encode(1991, 1, 5), "      "));
    const auto bytes = file_bytes(path());
    XactLine line;
    ASSERT_TRUE(read_line(sound, line));
    EXPECT_EQ(line.number, sound);
    EXPECT_EQ(line.amount, 2500);
    EXPECT_EQ(file_bytes(path()), bytes);

    // The read-only pass has to come first, because the writable one removes the fault from the
    // file.
    ledger().read_only = true;
    ASSERT_TRUE(read_line(repaired, line));
    EXPECT_EQ(line.account, kCash);
    EXPECT_EQ(line.confirmation, "Split ");
    EXPECT_EQ(file_bytes(path()), bytes);

    ledger().read_only = false;
    ASSERT_TRUE(read_line(repaired, line));
    // read_xact fetches the stored record, which shows that the repair was written and not just
    // made again on reading.
    Xact on_disk;
    ASSERT_TRUE(read_xact(repaired, on_disk));
    EXPECT_EQ(on_disk.account, kCash);
    EXPECT_EQ(on_disk.confirmation, "Split ");
    EXPECT_EQ(on_disk.number, repaired);
}

// Kind 11 is not accepted, so the record becomes void with amount 0, and the last four of the
// payee's 20 characters are set to "*BAD".
TEST_F(LineReading, ABadKindIsStoredAsAVoidTransaction) {
    XactLine bad = make_line(11, kChecking, kFood, 2500, date_encode(1991, 1, 5));
    const int record = append(bad);
    XactLine line;
    ASSERT_TRUE(read_line(record, line));
    EXPECT_EQ(line.kind, VoidXact);
    Xact on_disk;
    ASSERT_TRUE(read_xact(record, on_disk));
    EXPECT_EQ(on_disk.kind, VoidXact);
    EXPECT_EQ(on_disk.payee.view().substr(16), "*BAD");
    EXPECT_EQ(on_disk.amount, 0);
}

// Number 0 means no record: the read fails but empties the line. Numbers below 0 or above the
// count fail and leave the line as it was. None of them is reported.
TEST_F(LineReading, RecordsOutsideTheRecordAreaAreNotRead) {
    append(make_line(Payment, kChecking, kFood, 2500, date_encode(1991, 1, 5)));
    XactLine line = make_line(Payment, kChecking, kFood, 2500, 1);
    EXPECT_FALSE(read_line(0, line));
    EXPECT_EQ(line.kind, EmptyXact);
    EXPECT_FALSE(line.has_record());
    // Set again so that a line left alone can be told from one that was emptied.
    line.kind = Payment;
    EXPECT_FALSE(read_line(2, line));
    EXPECT_FALSE(read_line(-1, line));
    EXPECT_EQ(line.kind, Payment);
    EXPECT_TRUE(reports().empty());
}

// read_month_index returns how many entries it dropped. Of the three references, 99 is beyond the
// records and 0 is no record, so it answers 2 and keeps one, with a single warning for both.
TEST_F(LineReading, BadIndexReferencesArePurgedWithAWarningNamingTheMonth) {
    const int record = append(make_line(Payment, kChecking, kFood, 2500, date_encode(1991, 1, 5)));
    MonthIndex january;
    january.records = {static_cast<std::int16_t>(record), 99, 0};
    january.dates = {date_encode(1991, 1, 5), date_encode(1991, 1, 6), date_encode(1991, 1, 7)};
    january.count = 3;
    ASSERT_TRUE(write_month_index(1, january));

    ledger().read_only = true;
    const auto bytes = file_bytes(path());
    MonthIndex index;
    EXPECT_EQ(read_month_index(1, index), 2);
    EXPECT_EQ(index.count, 1);
    EXPECT_EQ(index.records[0], record);
    EXPECT_EQ(
        reported(ReportKind::Warning),
        std::vector<std::string>{"Bad index reference in January. Problem may indicate corrupted "
                                 "VELKOR.REG file."});
    EXPECT_EQ(file_bytes(path()), bytes);

    // The read-only pass left the bad entries in the file, so the same two are found again, now
    // with the wording for a fixed problem.
    reports().clear();
    ledger().read_only = false;
    EXPECT_EQ(read_month_index(1, index), 2);
    EXPECT_EQ(
        reported(ReportKind::Warning),
        std::vector<std::string>{"Bad index reference in January. Problem fixed but may indicate "
                                 "corrupted VELKOR.REG file."});
    reports().clear();
    EXPECT_EQ(read_month_index(1, index), 0);  // the index was written back
    EXPECT_EQ(index.count, 1);
    EXPECT_TRUE(reports().empty());
}

}  // namespace
}  // namespace velkor
