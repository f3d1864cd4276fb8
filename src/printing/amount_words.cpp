/*
 * Spells an amount of cents for a check by cutting up its decimal digits as text. The last two
 * digits are the cents; dollar_words splits the rest from the right into groups of three, and
 * group_words words each group. So 100250 gives the dollars "1002", the groups "1" and "002", and
 * "One Thousand Two & 50/100".
 */
#include "printing/amount_words.h"

#include <array>
#include <string_view>

namespace velkor {
namespace {

constexpr std::array<std::string_view, 10> kUnitWords = {"",     "One", "Two",   "Three", "Four",
                                                         "Five", "Six", "Seven", "Eight", "Nine"};
constexpr std::array<std::string_view, 10> kTensWords = {
    "", "", "Twenty", "Thirty", "Forty", "Fifty", "Sixty", "Seventy", "Eighty", "Ninety"};
constexpr std::array<std::string_view, 10> kTeenWords = {
    "Ten",     "Eleven",  "Twelve",    "Thirteen", "Fourteen",
    "Fifteen", "Sixteen", "Seventeen", "Eighteen", "Nineteen"};

// The words of up to three digits; "000" has none.
std::string group_words(std::string_view digits) {
    // Takes at most three digits: with more, the unsigned subtraction would wrap round. This
    // limits the dollars to nine digits.
    std::string padded = std::string(3 - digits.size(), '0') + std::string(digits);
    int hundreds = padded[0] - '0';
    int tens = padded[1] - '0';
    int ones = padded[2] - '0';
    std::string words;
    if (hundreds != 0) {
        words += kUnitWords[hundreds];
        words += " Hundred ";
    }
    if (tens == 1) {
        words += kTeenWords[ones];
        return words;
    }
    words += kTensWords[tens];
    if (ones != 0) {
        // The hyphen needs both parts: "042" gives "Forty-Two", "005" just "Five".
        if (tens != 0) words += '-';
        words += kUnitWords[ones];
    }
    return words;
}

std::string dollar_words(std::string_view dollars) {
    std::string words;
    if (dollars.size() > 6) {
        words += group_words(dollars.substr(0, dollars.size() - 6));
        words += " Million ";
        dollars.remove_prefix(dollars.size() - 6);
    }
    if (dollars.size() > 3) {
        std::string_view thousands = dollars.substr(0, dollars.size() - 3);
        words += group_words(thousands);
        // An empty thousands group must not leave its name behind: 1000005 dollars read "One
        // Million Five".
        if (thousands != "000") words += " Thousand ";
        dollars.remove_prefix(dollars.size() - 3);
    }
    words += group_words(dollars);
    return words;
}

}  // namespace

std::string amount_in_words(Money amount) {
    std::string digits = std::to_string(amount);
    std::string words;
    std::string_view cents = digits;
    if (digits.size() > 2) {
        std::string_view all = digits;
        words = dollar_words(all.substr(0, all.size() - 2)) + " & ";
        cents = all.substr(all.size() - 2);
    }
    // The single "0" occurs only for an amount of 0, whose text has no second digit.
    words += (cents == "00" || cents == "0") ? std::string("no") : std::string(cents);
    words += "/100";
    return words;
}

}  // namespace velkor
