/*
 * Checks the number formatting and parsing that work without a register or any settings.
 * Formatters fill a field with asterisks when a value doesn't fit, and parsers return zero when
 * they find no number, so a caller can't tell that from a typed zero.
 */
#include <gtest/gtest.h>

#include "values/number_format.h"
#include "values/number_parse.h"

namespace velkor {
namespace {

TEST(NumberFormat, IntegerPictures) {
    struct Case {
        long value;
        const char* picture;
        const char* text;
    };
    // An underscore makes the next character literal, and a minus sign takes up a digit place, so
    // -123 overflows "###". In the last picture nothing from the bare "x" onward is written.
    const Case cases[] = {
        {1234, "###", "***"},     {5, "_(###_)", "(  5)"},       {-12, " ###", " -12"},
        {1987, "#####", " 1987"}, {-123, "###", "***"},          {42, "", "42"},
        {-7, "", "-7"},           {5, "_$###_%_!x_?", "$  5%!"},
    };
    // The same table runs through the 16-bit and 32-bit functions, so its values must fit in 16
    // bits.
    for (const Case& c : cases) {
        EXPECT_EQ(integer_text(static_cast<std::int16_t>(c.value), c.picture), c.text)
            << c.value << " " << c.picture;
        EXPECT_EQ(long_text(static_cast<std::int32_t>(c.value), c.picture), c.text)
            << c.value << " " << c.picture;
    }
    EXPECT_EQ(long_text(2000000000, "##########"), "2000000000");
    EXPECT_EQ(long_text(-2000000000, "##########"), "**********");
    EXPECT_EQ(integer_text(-32768, ""), "-32768");
}

TEST(NumberFormat, RealTexts) {
    EXPECT_EQ(real_text(123456.789, "", "%10.2f", ""), " 123456.79");
    // "12345678.90" has eleven characters for a width of ten; printf alone would widen the field.
    EXPECT_EQ(real_text(12345678.9, "", "%10.2f", ""), "**********");
    EXPECT_EQ(real_text(0.5, "(", "%4.2f", "%)"), "(0.50%)");
    EXPECT_EQ(real_text(-3.14159, "", "", ""), "-3.14");
    EXPECT_EQ(real_text(2.5, "Rate: ", "", " per cent of the total"), "Rate: 2.50 per cent ");
    EXPECT_EQ(real_text(7.0, "", "%-6.1f", "|"), "7.0   |");
    EXPECT_EQ(real_text(3.14159, "", "%.3f", ""), "3.142");  // no field width: no limit
}

TEST(NumberParse, NumericTextAndNumbers) {
    EXPECT_TRUE(is_numeric_text(" -$12.50 "));
    EXPECT_TRUE(is_numeric_text("4"));
    EXPECT_FALSE(is_numeric_text("   "));
    // The comma is refused here, although real_parse below skips it.
    EXPECT_FALSE(is_numeric_text("1,234"));
    EXPECT_FALSE(is_numeric_text("Apr"));

    EXPECT_EQ(whole_number_parse("  42 "), 42);
    EXPECT_EQ(whole_number_parse("-17abc"), -17);
    EXPECT_EQ(whole_number_parse("x1"), 0);

    EXPECT_DOUBLE_EQ(real_parse(" $1,234.5 "), 1234.5);
    EXPECT_DOUBLE_EQ(real_parse("-0.25"), -0.25);
    EXPECT_DOUBLE_EQ(real_parse("abc"), 0.0);
}

}  // namespace
}  // namespace velkor
