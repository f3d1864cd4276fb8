/*
 * Pins down the byte layout of the register file's records. The tests fill a structure, encode it
 * and look at single offsets, or put bytes in place and decode them; several do both to show that
 * values survive the round trip. Output buffers are mostly prefilled with 0xee, so a byte the
 * encoder skips cannot pass for a written zero. The limits of the format are covered too: texts
 * cut or padded to their width, sums too large for their field, and counts beyond capacity.
 */
#include "register/record_codec.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "register/layout.h"

namespace velkor {
namespace {

using ByteVector = std::vector<std::uint8_t>;

TEST(ByteFields, LittleEndianAndPaddedText) {
    ByteVector b(12, 0xee);
    // As a two-byte two's complement number -2 is 0xfffe, and the low byte comes first: 0xfe, then
    // 0xff.
    put_int16(b, 0, -2);
    put_int32(b, 2, 0x12345678);
    EXPECT_EQ(b[0], 0xfe);
    EXPECT_EQ(b[1], 0xff);
    EXPECT_EQ((ByteVector{b.begin() + 2, b.begin() + 6}), (ByteVector{0x78, 0x56, 0x34, 0x12}));
    EXPECT_EQ(get_int16(b, 0), -2);
    EXPECT_EQ(get_int32(b, 2), 0x12345678);

    // A text field of width 4 takes five bytes: offsets 6 to 9 for the padded text and offset 10
    // for the NUL.
    put_text(b, 6, 4, "ab");
    EXPECT_EQ((ByteVector{b.begin() + 6, b.begin() + 11}), (ByteVector{'a', 'b', ' ', ' ', 0}));
    EXPECT_EQ(b[11], 0xee);  // nothing past the NUL
    // A longer text is cut to the width of the field.
    put_text(b, 6, 4, "abcdefg");
    EXPECT_EQ(get_text(b, 6, 4), "abcd");

    ByteVector stored = {'x', 'y', 0, 'z', 'z'};
    EXPECT_EQ(get_text(stored, 0, 5), "xy   ");  // up to the NUL, padded
}

// The sign of the stored year tells whether the offset counts. Stored -1991 with 6 means fiscal
// year 1991, offset 6; stored 1991 with 6 means offset 0. Encoding such a header writes that 0, so
// the ignored 6 does not come back.
TEST(HeaderCodec, FiscalYearSignAndOffset) {
    struct Case {
        std::int16_t stored_year;
        std::int16_t stored_offset;
        int year;
        int offset;
    };
    const Case cases[] = {
        {-1991, 6, 1991, 6},
        {1991, 6, 1991, 0},  // a positive year ignores the offset field
        {1990, 0, 1990, 0},
    };
    for (const Case& c : cases) {
        ByteVector b(kHeaderSize, 0);
        put_int16(b, 2, c.stored_year);
        put_int16(b, 34, c.stored_offset);
        RegisterHeader h = decode_header(b);
        EXPECT_EQ(h.fiscal_year, c.year) << c.stored_year;
        EXPECT_EQ(h.fiscal_offset, c.offset) << c.stored_year;
        ByteVector out(kHeaderSize, 0xee);
        encode_header(h, out);
        // The minus sign is made anew from the offset: it is written just when the offset is not
        // zero.
        EXPECT_EQ(get_int16(out, 2), c.offset ? -c.year : c.year);
        EXPECT_EQ(get_int16(out, 34), c.offset);
    }
}

TEST(HeaderCodec, WritesTaxProgramFieldsAndZeros) {
    RegisterHeader h;
    h.record_count = 7;
    h.fiscal_year = 1991;
    h.limits = {200, 15, 10, 40};
    h.income_used = 10;
    h.expense_used = 40;
    h.accounts_used = 15;
    // Differs from the version written, so the check at offset 32 shows the field being replaced:
    // 400 goes in, 401 comes out.
    h.format_version = 400;
    h.carried = {3, 99};
    ByteVector b(kHeaderSize, 0xee);
    encode_header(h, b);
    EXPECT_EQ(get_int16(b, 0), 7);
    for (int i = 4; i < 18; ++i)
        EXPECT_EQ(b[i], 0) << i;
    // The limits are stored in the reverse of their order in the structure: {200, 15, 10, 40}
    // becomes 40, 10, 15, 200 from offset 18 on. The used counts after them put income before
    // expense.
    EXPECT_EQ(get_int16(b, 18), 40);
    EXPECT_EQ(get_int16(b, 20), 10);
    EXPECT_EQ(get_int16(b, 22), 15);
    EXPECT_EQ(get_int16(b, 24), 200);
    EXPECT_EQ(get_int16(b, 26), 10);
    EXPECT_EQ(get_int16(b, 28), 40);
    EXPECT_EQ(get_int16(b, 30), 15);
    EXPECT_EQ(get_int16(b, 32), 401);  // always this system's version
    EXPECT_EQ(get_int32(b, 36), 26272);
    EXPECT_EQ(get_int32(b, 40), 34636);
    EXPECT_EQ(get_int16(b, 44), 164);
    EXPECT_EQ(get_int16(b, 46), 118);
    EXPECT_EQ(get_int16(b, 48), 108);
    EXPECT_EQ(get_int16(b, 50), 10);
    // The two carried values are written back as they stand.
    EXPECT_EQ(get_int16(b, 52), 3);
    EXPECT_EQ(get_int16(b, 54), 99);
    for (int i = 56; i < kHeaderSize; ++i)
        EXPECT_EQ(b[i], 0) << i;
}

TEST(AccountCodec, FieldsAtTheirOffsets) {
    Account a;
    a.amounts[1] = 1234;
    a.amounts[kBudgetBase + 12] = -5;
    a.defined = true;
    a.changed = true;
    a.last_check_number = 1001;
    a.unconfirmed_payment_sum = 250;
    a.confirmed_balance = 99999;
    a.earliest_unconfirmed = 32767;
    a.check_format.bytes[15] = 22;
    a.recent[9] = 17;
    a.check_text = "1001  ";
    a.name = "Checking  ";
    a.auto_confirm = true;
    a.order_map = 3;
    a.reverse_map = 4;
    ByteVector b(kAccountSize, 0xee);
    ASSERT_TRUE(encode_account(a, b));
    // Amounts take four bytes each from the start of the record, so element 1 is at offset 4 and
    // offset 100 belongs to element 25.
    EXPECT_EQ(get_int32(b, 4), 1234);
    EXPECT_EQ(get_int32(b, 100), -5);
    EXPECT_EQ(get_int16(b, 106), 1);
    EXPECT_EQ(get_int16(b, 108), 0);  // the changed flag is not stored
    EXPECT_EQ(get_int32(b, 110), 1001);
    EXPECT_EQ(get_int32(b, 122), 250);
    EXPECT_EQ(get_int32(b, 126), 99999);
    EXPECT_EQ(get_int16(b, 132), 32767);
    EXPECT_EQ(b[153], 22);
    // The last of ten two-byte slots; at offset 176 it puts the first one at 158.
    EXPECT_EQ(get_int16(b, 176), 17);
    EXPECT_EQ(get_text(b, 185, 10), "Checking  ");
    EXPECT_EQ(b[195], 0);
    EXPECT_EQ(get_int16(b, 198), 1);
    EXPECT_EQ(get_int16(b, 200), 3);
    EXPECT_EQ(get_int16(b, 202), 4);
    for (int i = kAccountReadSize; i < kAccountSize; ++i)
        EXPECT_EQ(b[i], 0) << i;

    Account back = decode_account(b);
    EXPECT_EQ(back.name, a.name);
    EXPECT_EQ(back.amounts, a.amounts);
    EXPECT_TRUE(back.check_format.defined());
    EXPECT_EQ(back.recent, a.recent);
}

// A sum that does not fit is clamped, not wrapped, and the false result tells the caller that the
// record holds less than the ledger does.
TEST(AccountCodec, SumTooLargeForItsFieldIsStoredAtTheBound) {
    Account a;
    // This is 23999999988, far above the 2147483647 a signed four-byte field can hold. Starting
    // with MoneySum makes the multiplication run in the wider type.
    a.amounts[0] = MoneySum{12} * 1999999999;
    a.confirmed_balance = -MoneySum{3000000000};
    ByteVector b(kAccountSize, 0);
    EXPECT_FALSE(encode_account(a, b));
    EXPECT_EQ(get_int32(b, 0), std::numeric_limits<Money>::max());
    EXPECT_EQ(get_int32(b, 126), std::numeric_limits<Money>::min());
}

TEST(CategoryCodec, AnnualActualAndStoredFlags) {
    Category c;
    for (int m = 1; m <= 12; ++m)
        c.amounts[m] = 100 * m;
    c.amounts[0] = 999;  // the selection total is stored as it stands
    c.tax_code = "/A12 ";
    c.name = "Groceries ";
    c.reserved_text = "kept as read";
    c.cash_flow = true;
    c.defined = true;
    c.order_map = 2;
    c.reverse_map = 5;
    ByteVector b(kCategorySize, 0xee);
    ASSERT_TRUE(encode_category(c, b));
    EXPECT_EQ(get_int32(b, 0), 999);
    EXPECT_EQ(get_int16(b, 106), 2);
    EXPECT_EQ(get_text(b, 108, 5), "/A12 ");
    // The annual figure is worked out while encoding: 100 * (1 + 2 + ... + 12) = 7800. The 999 in
    // element 0 is not part of it.
    EXPECT_EQ(get_int32(b, 114), 7800);
    EXPECT_EQ(get_text(b, 118, 10), "Groceries ");
    EXPECT_EQ(get_text(b, 129, 12), "kept as read");
    EXPECT_EQ(get_int16(b, 142), 1);
    EXPECT_EQ(get_int16(b, 144), 5);
    EXPECT_EQ(get_int16(b, 146), 1);
    // The test never sets this flag, yet 1 is written; an account does the reverse and stores 0
    // for a flag that is set.
    EXPECT_EQ(get_int16(b, 148), 1);  // stored as changed
    for (int i = 150; i < kCategorySize; ++i)
        EXPECT_EQ(b[i], 0) << i;
    Category back = decode_category(b);
    EXPECT_EQ(back.reserved_text, c.reserved_text);
    EXPECT_EQ(back.amounts, c.amounts);
}

TEST(XactCodec, FieldsAndZeroTail) {
    Xact x;
    x.amount = -4500;
    x.account = 2;
    x.category = 7;
    x.kind = -Payment;
    x.number = 12;
    x.comment = 13;
    x.date = 18000;
    x.check_number = "101   ";
    x.payee = "Corner Store";
    x.confirmation = ".auto.";
    ByteVector b(kRecordSize, 0xee);
    encode_xact(x, b);
    EXPECT_EQ(get_int32(b, 0), -4500);
    // The sign of a deleted transaction's kind is kept in the file; Payment is 4.
    EXPECT_EQ(get_int16(b, 8), -4);
    EXPECT_EQ(get_int16(b, 14), 18000);
    EXPECT_EQ(get_text(b, 23, 20), "Corner Store        ");
    EXPECT_EQ(get_text(b, 44, 6), ".auto.");
    for (int i = 50; i < kRecordSize; ++i)
        EXPECT_EQ(b[i], 0) << i;
    // The decoder is handed just the first kXactReadSize bytes, so it must not reach beyond them.
    Xact back = decode_xact(ByteVector(b.begin(), b.begin() + kXactReadSize));
    EXPECT_EQ(back.payee, "Corner Store        ");
    EXPECT_EQ(back.kind, -Payment);
    EXPECT_EQ(back.comment, 13);

    // A field's text ends at its first NUL and is padded; a full field has none.
    b[23 + 3] = 0;
    for (int i = 0; i < 6; ++i)
        b[44 + i] = static_cast<std::uint8_t>('a' + i);
    // A letter stands where the NUL would be, so the reader has to stop at the width of six.
    b[50] = 'z';
    back = decode_xact(ByteVector(b.begin(), b.begin() + kXactReadSize));
    EXPECT_EQ(back.payee, "Cor                 ");
    EXPECT_EQ(back.confirmation, "abcdef");
}

TEST(CommentCodec, TextUpToNulPaddedTo70) {
    ByteVector b(kRecordSize, 'x');
    b[5] = 0;
    EXPECT_EQ(decode_comment(b), "xxxxx" + std::string(65, ' '));
    encode_comment("paid in full", b);
    EXPECT_EQ(decode_comment(b), "paid in full" + std::string(58, ' '));
    // The last of the 70 text bytes: the padding blanks are in the file itself, not just added on
    // reading.
    EXPECT_EQ(b[69], ' ');
}

// The count comes from the file and may be out of range. It is brought into 0 to 200, so 250 reads
// as 200 and -3 as 0, and a loop up to count stays within the capacity.
TEST(MonthIndexCodec, CountIsClampedToCapacity) {
    struct Case {
        std::int16_t stored;
        int read;
    };
    const Case cases[] = {{250, 200}, {-3, 0}, {200, 200}, {17, 17}};
    for (const Case& c : cases) {
        ByteVector numbers(2 + 2 * 200, 0);
        ByteVector dates(2 * 200, 0);
        put_int16(numbers, 0, c.stored);
        MonthIndex index;
        index.records.resize(201);
        index.dates.resize(201);
        decode_month_index(numbers, dates, 200, index);
        EXPECT_EQ(index.count, c.read) << c.stored;
    }
}

TEST(KindCodes, SidesAndGroups) {
    // Runs past both ends of the valid codes, 1 to 13 without 11, to take in zero, negated and too
    // large kinds.
    for (int kind = -2; kind <= 14; ++kind) {
        bool valid = kind >= 1 && kind <= 13 && kind != 11;
        EXPECT_EQ(is_valid_kind(kind), valid) << kind;
        if (valid && kind != EmptyXact && kind != VoidXact) {
            // For two bools, being unequal means the kind is on exactly one side.
            EXPECT_NE(is_deposit_side(kind), is_payment_side(kind)) << kind;
        }
    }
    EXPECT_TRUE(is_deposit_side(SplitTransferIn));
    EXPECT_TRUE(is_payment_side(SplitTransferOut));
    EXPECT_FALSE(is_deposit_side(EmptyXact) || is_payment_side(VoidXact));
    EXPECT_TRUE(is_split_part(SplitTransferIn) && !is_split_part(IncomeSplitHeader));
    EXPECT_TRUE(is_transfer(TransferIn) && !is_transfer(Deposit));
    EXPECT_TRUE(is_split_header(ExpenseSplitHeader) && !is_split_header(ExpenseSplitPart));
}

}  // namespace
}  // namespace velkor
