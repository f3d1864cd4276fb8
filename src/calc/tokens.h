#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velkor {

enum class TokenKind { Operator, Number, Name, End };

struct Token {
    TokenKind kind = TokenKind::End;
    std::string text;
    int position = 0;  // of its first character, from 0
};

// The tokens of an expression: the operators "=+-*/()", numbers (runs of
// digits, "." and ","), and names (any other run of characters). Spaces,
// tabs and carriage returns only separate them. The list ends with an End
// token placed just past the text.
std::vector<Token> tokenize(std::string_view text);

}  // namespace velkor
