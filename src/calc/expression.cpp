/*
 * Computes a statement while parsing it, with no tree in between. The text becomes a token list,
 * and the parser's methods call each other from statement down through expression, term and factor
 * to primary, handing values back up; an opening parenthesis leads back to statement, so
 * assignments can nest. The first error stays in the shared result, and assignments and variable
 * lookups are skipped once it is set.
 */
#include "calc/expression.h"

#include <algorithm>
#include <vector>

#include "calc/calculator_state.h"
#include "calc/tokens.h"
#include "calc/variables.h"
#include "values/number_parse.h"

namespace velkor {

namespace {

// Recursive descent over the tokens, left to right. After the first error
// the parse still runs to its end but changes nothing more.
struct Parser {
    std::vector<Token> tokens;
    size_t at = 0;
    Evaluation result;

    const Token& next() const { return tokens[at]; }
    // Clamped to the End token, so looking ahead from the last token stays inside the list.
    const Token& after_next() const { return tokens[std::min(at + 1, tokens.size() - 1)]; }
    bool next_is(std::string_view op) const {
        return next().kind == TokenKind::Operator && next().text == op;
    }
    bool failed() const { return result.error != CalcError::None; }
    void fail(CalcError error, int position) {
        if (failed()) return;
        result.error = error;
        result.position = position;
    }
    // Stopping at the End token keeps next() valid even when the text breaks off early.
    void advance() {
        if (next().kind != TokenKind::End) ++at;
    }

    double statement();
    double expression();
    double term();
    double factor();
    double primary();
    double number();
    double variable();
    double parenthesised();
    void reject_leftover(CalcError otherwise);
};

double Parser::statement() {
    if (next().kind == TokenKind::Name && after_next().kind == TokenKind::Operator &&
        after_next().text == "=") {
        const std::string name = next().text;
        // Skips the name and "="; the End token still lies behind them, so the index stays valid.
        at += 2;
        const double value = expression();
        if (!failed()) assign_variable(name, value);
        return value;
    }
    return expression();
}

// Each operand joins the running value at once, so "10-4-3" is (10-4)-3 = 3.
double Parser::expression() {
    double value = term();
    while (next_is("+") || next_is("-")) {
        const bool add = next_is("+");
        advance();
        const double operand = term();
        value = add ? value + operand : value - operand;
    }
    return value;
}

double Parser::term() {
    double value = factor();
    while (next_is("*") || next_is("/")) {
        const bool multiply = next_is("*");
        advance();
        // Taken before the divisor is parsed, so the error points at its start: position 2 in
        // "8/(2-2)".
        const int divisor_at = next().position;
        const double operand = factor();
        if (multiply) {
            value *= operand;
        } else if (operand == 0) {
            fail(CalcError::DivisionByZero, divisor_at);
            value = 0;
        } else {
            value /= operand;
        }
    }
    return value;
}

// Takes one sign at most, and it binds to the primary alone: "2*-3" gives -6, while "--3" is a
// syntax error.
double Parser::factor() {
    if (next_is("-")) {
        advance();
        return -primary();
    }
    if (next_is("+")) advance();
    return primary();
}

double Parser::primary() {
    if (next_is("(")) return parenthesised();
    if (next().kind == TokenKind::Number) return number();
    if (next().kind == TokenKind::Name) return variable();
    fail(CalcError::SyntaxError, next().position);
    return 0;
}

// A number needs a digit and has at most one decimal point; commas are
// group separators and are dropped.
double Parser::number() {
    // The reference stays good after advance(), which moves the index and leaves the list alone.
    const Token& token = next();
    const bool has_digit = token.text.find_first_of("0123456789") != std::string::npos;
    const bool one_point = std::count(token.text.begin(), token.text.end(), '.') <= 1;
    advance();
    if (!has_digit || !one_point) {
        fail(CalcError::SyntaxError, token.position);
        return 0;
    }
    return real_parse(token.text);
}

double Parser::variable() {
    const Token& token = next();
    advance();
    // Skipping the lookup keeps its warning about several matches from following an error.
    if (failed()) return 0;
    const int slot = find_variable(token.text);
    if (slot == 0) {
        fail(CalcError::UndefinedVariable, token.position);
        return 0;
    }
    return variable_slot(slot).value;
}

// Parsing a whole statement inside lets "(A=5)*2" set A to 5 and yield 10.
double Parser::parenthesised() {
    advance();
    const double value = statement();
    if (next_is(")")) {
        advance();
    } else {
        // The counts can agree and the contents still be wrong: "(2 3)" fails at the 3 as
        // unbalanced parentheses.
        reject_leftover(CalcError::UnbalancedParentheses);
    }
    return value;
}

// A token where the statement should have ended: "=" or "(" between
// operands (or a stray ")") is an illegal operator, anything else `otherwise`.
void Parser::reject_leftover(CalcError otherwise) {
    const Token& token = next();
    fail(token.kind == TokenKind::Operator ? CalcError::IllegalOperator : otherwise,
         token.position);
}

}  // namespace

Evaluation compute_statement(std::string_view text) {
    Parser parser;
    parser.tokens = tokenize(text);
    if (parser.next().kind == TokenKind::End) return parser.result;
    parser.result.value = parser.statement();
    // "2 3" stops at the 3 and is a syntax error; "2(3)" stops at "(" and is an illegal operator.
    if (parser.next().kind != TokenKind::End) parser.reject_leftover(CalcError::SyntaxError);
    parser.result.computed = true;
    if (parser.failed()) parser.result.value = 0;
    return parser.result;
}

}  // namespace velkor
