/*
 * Cuts a typed expression into tokens in one pass from left to right. An operator is a single
 * character, while a word runs on to the next operator or separator and has its kind judged once
 * it is complete.
 */
#include "calc/tokens.h"

namespace velkor {

namespace {

constexpr std::string_view kOperators = "=+-*/()";
constexpr std::string_view kSeparators = " \t\r";
constexpr std::string_view kNumberChars = "0123456789.,";

bool is_operator(char c) { return kOperators.find(c) != std::string_view::npos; }
bool is_separator(char c) { return kSeparators.find(c) != std::string_view::npos; }

// One foreign character makes the whole word a name: "12A" is a Name, while "1.2.3" and "," are
// Numbers that the parser refuses later.
TokenKind kind_of_word(std::string_view word) {
    return word.find_first_not_of(kNumberChars) == std::string_view::npos ? TokenKind::Number
                                                                          : TokenKind::Name;
}

}  // namespace

std::vector<Token> tokenize(std::string_view text) {
    std::vector<Token> tokens;
    size_t at = 0;
    while (at < text.size()) {
        const char c = text[at];
        if (is_separator(c)) {
            ++at;
        } else if (is_operator(c)) {
            tokens.push_back({TokenKind::Operator, std::string(1, c), static_cast<int>(at)});
            ++at;
        } else {
            size_t end = at;
            while (end < text.size() && !is_separator(text[end]) && !is_operator(text[end]))
                ++end;
            const std::string_view word = text.substr(at, end - at);
            tokens.push_back({kind_of_word(word), std::string(word), static_cast<int>(at)});
            at = end;
        }
    }
    // The parser's look-ahead relies on this token, which is there even for empty text.
    tokens.push_back({TokenKind::End, "", static_cast<int>(text.size())});
    return tokens;
}

}  // namespace velkor
