/*
 * Pins down the text helpers on literal inputs: trimming, fitting to a width, inserting and
 * deleting by position, matching keywords without regard to case, and a field type of fixed width.
 * Positions count from 1, and 0 means the character was not found.
 */
#include "values/text.h"

#include <gtest/gtest.h>

#include "values/fixed_text.h"

namespace velkor {
namespace {

TEST(Text, TrimFitAndSpaces) {
    EXPECT_EQ(trim("  a b  "), "a b");
    EXPECT_EQ(trim_left("  a "), "a ");
    EXPECT_EQ(trim_right("  a "), "  a");
    EXPECT_EQ(trim("    "), "");
    EXPECT_EQ(trim_view("  a b  "), "a b");
    EXPECT_EQ(fit("abcdef", 3), "abc");
    EXPECT_EQ(fit("ab", 4), "ab  ");
    EXPECT_EQ(fit("ab", 0), "");
    EXPECT_EQ(spaces(3), "   ");
    EXPECT_EQ(spaces(-2), "");
    EXPECT_EQ(pad_left("ab", 4), "  ab");
    // pad_left does not cut, unlike fit: six characters stay whole at width 4.
    EXPECT_EQ(pad_left("abcdef", 4), "abcdef");
    EXPECT_EQ(remove_chars(" $1,234 ", "$,"), " 1234 ");
}

TEST(Text, InsertDeleteAndPosition) {
    EXPECT_EQ(insert_at("abc", 1, "X"), "Xabc");
    EXPECT_EQ(insert_at("abc", 3, "X"), "abXc");
    EXPECT_EQ(insert_at("abc", 9, "X"), "abcX");
    EXPECT_EQ(delete_at("abcdef", 2, 2), "adef");
    // A count running past the end is clipped, so asking for five characters from position 3
    // removes just the "c".
    EXPECT_EQ(delete_at("abc", 3, 5), "ab");
    EXPECT_EQ(delete_at("abc", 4, 1), "abc");
    EXPECT_EQ(char_pos("a.b", '.'), 2);
    EXPECT_EQ(char_pos("ab", '.'), 0);
}

TEST(Text, CaseInsensitiveAgreementAndKeywords) {
    struct Case {
        const char* typed;
        const char* keyword;
        bool match;
    };
    // Either side may be the abbreviation, but an empty text on either side matches nothing.
    const Case cases[] = {
        {"d", "DEPOSIT", true}, {"DEPOSITS", "dep", true}, {"dx", "DEPOSIT", false},
        {"", "DEPOSIT", false}, {"d", "", false},          {"Payment", "PAYMENT", true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(keyword_match(c.typed, c.keyword), c.match) << c.typed << " / " << c.keyword;
    }
    EXPECT_TRUE(agree_ignoring_case("", "anything"));
}

TEST(FixedText, HoldsAtMostItsWidthAndReadsAsText) {
    FixedText<6> text;
    EXPECT_EQ(text, "      ");  // a new one is a blank field
    text = "cleared";
    EXPECT_EQ(text, "cleare");
    text = "ok";
    EXPECT_EQ(text.view(), "ok");  // shorter text is kept as it is
    EXPECT_EQ("[" + text + "]", "[ok]");
    EXPECT_LT(text, FixedText<6>("ol"));
    EXPECT_FALSE(text.blank());
    text.pad();
    EXPECT_EQ(text, "ok    ");
    EXPECT_TRUE(FixedText<6>("").blank());
    EXPECT_TRUE(FixedText<6>().blank());
    // The array has no terminating null, so assign_padded must go by the length given: 2
    // characters are padded to six, 8 are cut to six.
    const char field[] = {'a', 'b', 'c', 'd', 'e', 'f', 'g', 'h'};
    text.assign_padded(field, 2);
    EXPECT_EQ(text, "ab    ");
    text.assign_padded(field, sizeof field);
    EXPECT_EQ(text, "abcdef");
}

}  // namespace
}  // namespace velkor
