#include "register/stored_day.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "register/format_version.h"
#include "register/header_io.h"
#include "register/layout.h"
#include "register/record_codec.h"
#include "register/record_io.h"
#include "support/pinned_days.h"
#include "support/register_fixture.h"
#include "values/calendar.h"

namespace velkor {
namespace {

using ByteVector = std::vector<std::uint8_t>;

// The 16 stored bits read unsigned for days, the top seventeen patterns as the
// standard sets' pseudo-dates; every value written reads back as itself.
TEST(StoredDay, BitsAndDaysMapBothWays) {
    struct Case {
        std::uint16_t bits;
        DayDate day;
    };
    const Case cases[] = {
        {0x0000, 0},  // no date
        {0x0001, 1},
        {0x7e09, date_encode(2028, 3, 1)},
        {0x7fff, date_encode(2029, 7, 16)},
        {0x8000, date_encode(2029, 7, 17)},
        {0xdf0d, date_encode(2096, 2, 29)},
        {0xe486, kLastStorableDay},
        {0xffee, kHighestStoredDay},
        {0xffef, -17},
        {0xfffd, -3},
        {0xffff, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bits);
        const ByteVector stored = {static_cast<std::uint8_t>(c.bits & 0xff),
                                   static_cast<std::uint8_t>(c.bits >> 8)};
        EXPECT_EQ(get_day(stored, 0), c.day);
        ByteVector written(2, 0xee);
        put_day(written, 0, c.day);
        EXPECT_EQ(written, stored);
    }
    EXPECT_EQ(kLastStorableDay, 58502);
}

TEST(StoredDay, EveryDateFieldOfTheRecordsReadsUnsigned) {
    const DayDate late = date_encode(2099, 12, 31);
    Xact x;
    x.date = late;
    ByteVector xact(kRecordSize, 0);
    encode_xact(x, xact);
    EXPECT_EQ(static_cast<std::uint16_t>(get_int16(xact, 14)), 58502);
    EXPECT_EQ(decode_xact(xact).date, late);

    Account a;
    a.latest_unconfirmed = late;
    a.earliest_unconfirmed = 32767;  // "none" stays as it always was stored
    a.confirmed_date = date_encode(2029, 7, 17);
    ByteVector account(kAccountSize, 0);
    ASSERT_TRUE(encode_account(a, account));
    const Account back = decode_account(account);
    EXPECT_EQ(back.latest_unconfirmed, late);
    EXPECT_EQ(back.earliest_unconfirmed, 32767);
    EXPECT_EQ(back.confirmed_date, date_encode(2029, 7, 17));

    StdSet set;
    set.last_used = late;
    ByteVector set_bytes(kStdSetSize, 0);
    encode_std_set(set, set_bytes);
    EXPECT_EQ(decode_std_set(set_bytes).last_used, late);

    MonthIndex index{2, {5, 6}, {date_encode(2030, 1, 2), -4}};
    ByteVector numbers(2 + 2 * 2), dates(2 * 2);
    encode_month_index(index, 2, numbers, dates);
    MonthIndex read{0, std::vector<std::int16_t>(2), std::vector<DayDate>(2)};
    decode_month_index(numbers, dates, 2, read);
    EXPECT_EQ(read.dates, index.dates);
}

// A header is written at the version that older readers refuse once its
// fiscal year ends after 16 July 2029, or once it was read at that version.
TEST(FormatVersion, FollowsTheEndOfTheFiscalYear) {
    struct Case {
        int year;
        int offset;
        std::int16_t read;
        std::int16_t written;
    };
    const Case cases[] = {
        {2028, 0, 401, 401}, {2029, 6, 401, 401},  // July 2028 - June 2029
        {2029, 7, 401, 500},                       // August 2028 - 31 July 2029
        {2029, 0, 401, 500}, {2030, 6, 401, 500}, {2099, 0, 401, 500},
        {1991, 0, 400, 401}, {1991, 0, 500, 500},  // a file once past the old days stays there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.year * 100 + c.offset);
        RegisterHeader h;
        h.fiscal_year = static_cast<std::int16_t>(c.year);
        h.fiscal_offset = static_cast<std::int16_t>(c.offset);
        h.format_version = c.read;
        ByteVector bytes(kHeaderSize, 0);
        encode_header(h, bytes);
        EXPECT_EQ(get_int16(bytes, 32), c.written);
        EXPECT_EQ(written_format_version(h), c.written);
    }
}

// Today inside the register's year 2028: a new register's blank accounts carry
// today's date, which must not itself be a late day.
class LateDaysFile : public RegisterTest {
    testing::TodayPinned today_{[] { return CivilDate{2028, 3, 15}; }};
};

// The first record written with a day past the old signed range moves the
// file's header to version 500 before the record itself is written.
TEST_F(LateDaysFile, TheFirstLateDayWrittenMarksTheFile) {
    RegisterBuilder(path(), kDefaultLimits, 2028, 0).finish();
    const auto stored_version = [&] { return get_int16(file_bytes(path()), 32); };
    ASSERT_EQ(stored_version(), 401);

    Xact x;
    x.kind = Payment;
    x.date = date_encode(2029, 7, 16);
    ASSERT_TRUE(write_xact(1, x));
    EXPECT_EQ(stored_version(), 401);
    ledger().accounts[1].confirmed_date = 32767;
    ASSERT_TRUE(write_account(1));
    EXPECT_EQ(stored_version(), 401);

    x.date = date_encode(2029, 7, 17);
    ASSERT_TRUE(write_xact(1, x));
    EXPECT_EQ(stored_version(), 500);
    EXPECT_EQ(ledger().header.format_version, kLateDaysFormatVersion);
    ASSERT_TRUE(write_header());
    EXPECT_EQ(stored_version(), 500);
    EXPECT_EQ(read_header(), HeaderCheck::Accepted);
}

}  // namespace
}  // namespace velkor
