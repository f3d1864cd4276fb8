/*
 * Cuts registers short and checks that recovery drops exactly the transactions whose records are
 * no longer whole. A file built with three payments is truncated, then either recover_short_file()
 * is called on the open ledger or load_register() meets the damage while opening. Recovery reports
 * the corruption and shows what it removed, and validation then recounts what is left, so two Ok
 * keys are supplied. A read-only register is only described, a whole one is left alone, and a file
 * that ends before its record area is refused.
 */
#include "register/short_file_recovery.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "register/layout.h"
#include "register/ledger.h"
#include "register/month_index_io.h"
#include "register/record_io.h"
#include "register_screens/register_open.h"
#include "support/files_fixture.h"
#include "support/screen_at_waits.h"
#include "support/screen_harness.h"
#include "values/calendar.h"
#include "values/date_text.h"
#include "values/text.h"

namespace velkor {
namespace {

using ::testing::Contains;

// build() leaves the register open and loaded, so a test may cut the file behind the ledger's back
// and recover at once, or close it first to test the opening.
class ShortFileTest : public FilesTest {
  protected:
    // Three payments: one in January, two in March, the last in the last record.
    void build() {
        RegisterBuilder builder(path());
        const int account = builder.add_account("Checking");
        food_ = builder.add_expense("Food");
        // Records are stored in the order added, so the dates decide who is lost: a cut at the end
        // takes 20 March first, then 3 March.
        for (DayDate date : {january_, march_, late_march_}) {
            Xact payment;
            payment.kind = Payment;
            payment.account = static_cast<std::int16_t>(account);
            payment.category = static_cast<std::int16_t>(food_);
            payment.amount = 1000;
            payment.date = date;
            builder.add_xact(payment);
        }
        builder.finish();
    }

    // Records are 70 bytes long, so a cut of 35 leaves half of the last one, which counts as lost.
    void cut_file_by(std::uintmax_t bytes) {
        std::filesystem::resize_file(path(), std::filesystem::file_size(path()) - bytes);
    }

    // The count is the first field of the file, two bytes with the low one first: 2 and 0 give 2.
    // Reading it raw shows what is on disk, whatever the ledger holds.
    static int stored_record_count(const std::string& file) {
        const std::vector<std::uint8_t> bytes = file_bytes(file);
        return bytes[0] | bytes[1] << 8;
    }

    int food_ = 0;
    DayDate january_ = date_encode(1991, 1, 10);
    DayDate march_ = date_encode(1991, 3, 3);
    DayDate late_march_ = date_encode(1991, 3, 20);
};

constexpr const char* kCorruption =
    "Corruption detected in VELKOR.REG file.\nThis generally results from either turning off "
    "computer or removing data disk before exiting VELKOR.";

TEST_F(ShortFileTest, FileCut35BytesShortLosesItsLastRecord) {
    testing::ScreenHarness screen;
    build();
    cut_file_by(35);
    ScreenAtWaits waits(screen, "  ");  // the Ok buttons of recovery and of validation
    recover_short_file();

    EXPECT_THAT(screen.report_texts(), Contains(kCorruption));
    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_NE(waits.row(0, 10).find(" Recovery in progress "), std::string::npos);
    EXPECT_NE(waits.row(0, 14).find("1 bad transaction references found and removed."),
              std::string::npos);
    // Only one transaction is lost, so the earliest and the most recent date are the same, 20
    // March.
    EXPECT_NE(waits.row(0, 16).find("Earliest bad transaction date: " +
                                    date_text(late_march_, kDateStyleLong)),
              std::string::npos);
    EXPECT_NE(waits.row(0, 17).find("Most Recent bad transactions date: " +
                                    date_text(late_march_, kDateStyleLong)),
              std::string::npos);

    // The count has to fall from 3 to 2 in memory and on disk alike, or the next opening would
    // find the file short again.
    EXPECT_EQ(ledger().header.record_count, 2);
    EXPECT_EQ(stored_record_count(path()), 2);
    MonthIndex march;
    EXPECT_EQ(read_month_index(3, march), 0);
    // The month's index must drop the lost record and keep the other one, the payment of 3 March.
    ASSERT_EQ(march.count, 1);
    EXPECT_EQ(march.dates[0], march_);
    EXPECT_EQ(screen.row_text(14).find("bad transaction"), std::string::npos);  // cleared

    // Validation follows, counting what is left: January and March one each.
    EXPECT_EQ(waits.row(1, 4).substr(14, 25), "January                 1");
    // A month stands in the row of its number plus 3, so March is in row 6.
    EXPECT_EQ(waits.row(1, 6).substr(14, 25), "March                   1");
    EXPECT_EQ(waits.row(1, 19).substr(14, 25), "Totals                  2");
    EXPECT_EQ(ledger().expenses[food_].posted_count, 2);
}

TEST_F(ShortFileTest, OpeningACutFileRecountsTheFrequentPayeesItHolds) {
    testing::ScreenHarness screen;
    build();
    FrequentPayeeList& list = *ledger().payees;
    list.count = 1;
    list.entries[0].payee = fit("Old Payee", 20);
    list.entries[0].use_count = 4;
    // Only entries marked as changed are written, so without this mark the file would not hold the
    // payee.
    list.changed[0] = true;
    ASSERT_TRUE(write_payees());
    cut_file_by(35);
    close_test_register();

    ScreenAtWaits waits(screen, "  ");
    load_register(true);
    ASSERT_TRUE(ledger().payees_available());
    const FrequentPayeeList& loaded = *ledger().payees;
    ASSERT_EQ(loaded.count, 2);
    // A payee without transactions keeps its place in the list; just its count goes from 4 to 0.
    EXPECT_EQ(loaded.entries[0].payee, fit("Old Payee", 20));
    EXPECT_EQ(loaded.entries[0].use_count, 0);  // no transaction names it
    // The recount added this entry for the payee field that the payments share, which build()
    // leaves at its default.
    EXPECT_EQ(loaded.entries[1].use_count, 2);  // the two payments left
}

TEST_F(ShortFileTest, OpeningAShortFileKeepsTheTransactionsInTheirMonths) {
    testing::ScreenHarness screen;
    build();
    close_test_register();
    cut_file_by(35);
    ScreenAtWaits waits(screen, "  ");
    load_register(false);  // as opening finds it

    ASSERT_EQ(waits.waits(), 2u);
    EXPECT_EQ(waits.row(1, 4).substr(14, 25), "January                 1");
    EXPECT_EQ(waits.row(1, 6).substr(14, 25), "March                   1");
    MonthIndex future;
    EXPECT_EQ(read_month_index(kSlotFuture, future), 0);
    // An empty future slot shows that neither payment was taken for one beyond the register's
    // year.
    EXPECT_EQ(future.count, 0);
}

TEST_F(ShortFileTest, ReadOnlyRegisterIsOnlyToldWhatWasFound) {
    testing::ScreenHarness screen;
    build();
    // Of the 210 bytes of records 105 remain: one whole record and half of the second.
    cut_file_by(70 + 35);  // the two March records
    ledger().read_only = true;
    const std::vector<std::uint8_t> before = file_bytes(path());
    ScreenAtWaits waits(screen, "  ");
    recover_short_file();

    EXPECT_EQ(waits.row(0, 10).find("Recovery"), std::string::npos);
    EXPECT_NE(waits.row(0, 14).find("2 bad transaction references found but NOT removed."),
              std::string::npos);
    EXPECT_NE(waits.row(0, 16).find(date_text(march_, kDateStyleLong)), std::string::npos);
    EXPECT_NE(waits.row(0, 17).find(date_text(late_march_, kDateStyleLong)), std::string::npos);
    EXPECT_EQ(file_bytes(path()), before);
    // The count in memory falls to 1 so that reading stops at the last whole record, while the
    // unchanged file still says 3.
    EXPECT_EQ(ledger().header.record_count, 1);  // no record past the end is ever read
}

TEST_F(ShortFileTest, WholeFileNeedsNoRecovery) {
    testing::ScreenHarness screen;
    build();
    const std::vector<std::uint8_t> before = file_bytes(path());
    recover_short_file();
    EXPECT_TRUE(screen.reports().empty());
    EXPECT_EQ(file_bytes(path()), before);
    EXPECT_EQ(ledger().header.record_count, 3);
}

TEST_F(ShortFileTest, FileEndingBeforeItsRecordAreaIsRefusedAsDamaged) {
    build();
    EXPECT_TRUE(record_area_present());
    // One byte short of the first record's place is the smallest cut that damages the tables
    // themselves, so there is nothing to recover from.
    std::filesystem::resize_file(path(), record_area_offset() - 1);
    EXPECT_FALSE(record_area_present());
    // A single report also shows that the check on the whole file above stayed silent.
    ASSERT_EQ(reports().size(), 1u);
    EXPECT_EQ(reports()[0].first, ReportKind::Error);
    EXPECT_NE(reports()[0].second.find("VELKOR.REG is damaged"), std::string::npos);
}

}  // namespace
}  // namespace velkor
