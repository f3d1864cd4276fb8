#pragma once

#include <string_view>

namespace velkor {

// What can go wrong in an expression, numbered as the user is told.
enum class CalcError {
    None = 0,
    UnbalancedParentheses = 1,
    SyntaxError = 2,
    UndefinedVariable = 3,
    DivisionByZero = 4,
    IllegalOperator = 5,
};

struct Evaluation {
    double value = 0;
    CalcError error = CalcError::None;
    int position = 0;       // of the first error, from 0
    bool computed = false;  // false for an empty expression
};

// Computes a statement: "name = expression" assigns to the variable and
// yields the value; anything else is an expression of numbers, variables,
// "+ - * /", unary signs and parentheses with the usual precedence. Only the
// first error counts. Assignments are made as they are met; the caller
// undoes them after an error.
Evaluation compute_statement(std::string_view text);

}  // namespace velkor
