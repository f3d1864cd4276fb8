/*
 * Checks amounts in cents against their exact wording, from nothing up to the largest value the
 * money type holds.
 */
#include "printing/amount_words.h"

#include <gtest/gtest.h>

#include <limits>

namespace velkor {
namespace {

struct WordsCase {
    Money cents;
    const char* words;
};

// Under a dollar no dollar words are written and the cents have no leading zero: 5 gives 5/100,
// but 105 gives One & 05/100. No cents at all read no/100. The comparison is exact, blanks
// included: a round hundred, thousand or million is followed by two blanks before the ampersand.
TEST(AmountInWords, WritesDollarsInWordsAndCentsInFigures) {
    const WordsCase cases[] = {
        {0, "no/100"},
        {5, "5/100"},
        {50, "50/100"},
        {100, "One & no/100"},
        {105, "One & 05/100"},
        {1105, "Eleven & 05/100"},
        {1000, "Ten & no/100"},
        {2000, "Twenty & no/100"},
        {4200, "Forty-Two & no/100"},
        {9999, "Ninety-Nine & 99/100"},
        {10000, "One Hundred  & no/100"},
        {12345, "One Hundred Twenty-Three & 45/100"},
        {11900, "One Hundred Nineteen & no/100"},
        {100000, "One Thousand  & no/100"},
        {1000000, "Ten Thousand  & no/100"},
        {1001000, "Ten Thousand Ten & no/100"},
        {100000000, "One Million  & no/100"},
        {100100000, "One Million One Thousand  & no/100"},
        {123456789,
         "One Million Two Hundred Thirty-Four Thousand Five Hundred Sixty-Seven & 89/100"},
        {std::numeric_limits<Money>::max(),
         "Twenty-One Million Four Hundred Seventy-Four Thousand Eight Hundred Thirty-Six & "
         "47/100"},
    };
    for (const WordsCase& c : cases) {
        EXPECT_EQ(amount_in_words(c.cents), c.words) << c.cents << " cents";
    }
}

}  // namespace
}  // namespace velkor
