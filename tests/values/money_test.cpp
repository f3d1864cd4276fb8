/*
 * Checks the way from typed text to cents and back to printed text. Parsing reports success
 * through its ok argument and, on failure, gives zero with one warning in the fixture's report
 * list, which the loops clear before each case. Formatting needs no fixture: a picture sets the
 * width and signs, and an amount too wide for it loses parts step by step until only asterisks are
 * left.
 */
#include "values/money.h"

#include "value_fixture.h"

namespace velkor {
namespace {

using MoneyParse = ValueTest;

TEST_F(MoneyParse, ReadsUnitsAndTwoDecimals) {
    struct Case {
        const char* text;
        Money cents;
    };
    // Decimals past the second are cut off, not rounded, so "12.345" gives 1234. Blank text counts
    // as zero and succeeds.
    const Case cases[] = {
        {"12", 1200},
        {"12.5", 1250},
        {"12.345", 1234},
        {"-.5", -50},
        {".05", 5},
        {" $1,234.56 ", 123456},
        {"$-7", -700},
        {"0", 0},
        {"", 0},
        {"   ", 0},
        {"19999999.99", 1999999999},
        {"-19999999.99", -1999999999},
        {"12.", 1200},
    };
    for (const Case& c : cases) {
        reports.clear();
        // Starts as the opposite of the expected result, so a parse that leaves it unset fails the
        // test.
        bool ok = false;
        EXPECT_EQ(money_parse(c.text, ok), c.cents) << '"' << c.text << '"';
        EXPECT_TRUE(ok) << '"' << c.text << '"';
        EXPECT_TRUE(reports.empty()) << '"' << c.text << '"';
    }
}

TEST_F(MoneyParse, AmountsFromTheLimitOnWarnEitherWayAndGiveZero) {
    // The limit is 2,000,000,000 cents, just under the 32-bit maximum of 2,147,483,647. The last
    // text exceeds even 64 bits, so the range has to be judged before the value is narrowed.
    for (const char* text : {"20000000", "30000000", "-20000000", "-99999999999999999999"}) {
        reports.clear();
        bool ok = true;
        EXPECT_EQ(money_parse(text, ok), 0) << text;
        EXPECT_FALSE(ok) << text;
        EXPECT_EQ(only_report(ReportKind::Warning), "Amount must be less than 20,000,000.00")
            << text;
    }
}

TEST_F(MoneyParse, TextThatIsNotAPlainAmountWarnsAndGivesZero) {
    for (const char* text : {"12+3", "1.2.3", "--5", "5-", "12 34", "abc", "-", "."}) {
        reports.clear();
        bool ok = true;
        EXPECT_EQ(money_parse(text, ok), 0) << text;
        EXPECT_FALSE(ok) << text;
        // Stops the test on a wrong count, because the lines below read reports[0].
        ASSERT_EQ(reports.size(), 1u) << text;
        EXPECT_EQ(reports[0].kind, ReportKind::Warning);
        EXPECT_NE(reports[0].text.find(text), std::string::npos) << reports[0].text;
    }
}

TEST(MoneyText, PlainAmounts) {
    EXPECT_EQ(money_text(1234, ""), "12.34");
    EXPECT_EQ(money_text(50, ""), ".50");
    EXPECT_EQ(money_text(5, ""), ".05");
    EXPECT_EQ(money_text(0, ""), ".00");
    EXPECT_EQ(money_text(-5, ""), "-.05");
    EXPECT_EQ(money_text(-123456, ""), "-1234.56");
    // The lowest 32-bit amount has no positive counterpart, so its sign can't be removed by
    // negating it within 32 bits.
    EXPECT_EQ(money_text(-2147483647 - 1, ""), "-21474836.48");
}

TEST(MoneyText, Pictures) {
    struct Case {
        MoneySum amount;
        const char* picture;
        const char* text;
    };
    // Take 1234567 with "$###.##": "$12345.67" needs nine places and the picture has seven, so the
    // cents are rounded away and "$12346" gets one leading space.
    const Case cases[] = {
        // The floating sign, with a second "$" as one more digit place.
        {1234, "$$######.##", "     $12.34"},
        {-123456, "$$######.##", "  -$1234.56"},
        {123456789, "$$######.##", "$1234567.89"},
        {1234567890, "$$######.##", "12345678.90"},  // one short: the sign goes
        {50, "$$######.##", "      $0.50"},
        {-50, "$$######.##", "      -$.50"},
        {-5, "######.##", "     -.05"},
        {0, "######.##", "     0.00"},
        {5, "######.##", "     0.05"},
        // Cents go next, then the sign, then the field overflows.
        {1234567, "$###.##", " $12346"},
        {123456789, "$###.##", "1234568"},
        {1234567890, "$###.##", "*******"},
        {123456, "###.##", "  1235"},
        {1234567, "###.##", " 12346"},
        {123456789, "###.##", "******"},
        {12345, "####", " 123"},
        {1234567, "####", "****"},
        // Whole units, rounded half away from zero.
        {149, "$######", "     $1"},
        {150, "$######", "     $2"},
        {-150, "$######", "    -$2"},
        {123456, "########.", "    1235."},
        {1234, "_($###.##_)", "($12.34)"},
        {-123456789, "_($###.##_)", "***********"},
        // Sums beyond the 32 bits of one amount.
        {3000000000LL, "$$######.##", "30000000.00"},
        {-3000000000LL, "$$######.##", " -$30000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(money_text(c.amount, c.picture), c.text) << c.amount << " " << c.picture;
}

TEST(MoneyUnits, RoundHalfAwayFromZero) {
    EXPECT_EQ(money_units(149), 1);
    EXPECT_EQ(money_units(150), 2);
    EXPECT_EQ(money_units(-149), -1);
    EXPECT_EQ(money_units(-150), -2);
    EXPECT_EQ(money_units(0), 0);
    // Adding 50 before dividing would overflow 32 bits here. The 47 cents left over are under
    // half, so the units stay at 21474836.
    EXPECT_EQ(money_units(2147483647), 21474836);
}

}  // namespace
}  // namespace velkor
