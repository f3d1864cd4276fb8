/*
 * Checks the parentheses, has the statement computed and commits the outcome to the shared
 * calculator state. Every error passes through report_failure, which tells the user and returns
 * the evaluation unchanged, so callers can still read the error and its position.
 */
#include "calc/evaluate.h"

#include <algorithm>

#include "calc/calculator_state.h"
#include "context/messages.h"

namespace velkor {

namespace {

// Where an unequal count of parentheses is shown: at the first ")" that
// closes nothing when there are more of those, else at the end of the text.
int unpaired_parenthesis(std::string_view text) {
    int depth = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') ++depth;
        // "(1))" drops below zero at position 3, which is returned; "((1)" never does and gives
        // its length, 4.
        if (text[i] == ')' && --depth < 0) return static_cast<int>(i);
    }
    return static_cast<int>(text.size());
}

// Compares counts only, so ")(" passes here and is left to compute_statement.
bool parentheses_balance(std::string_view text) {
    return std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

Evaluation report_failure(Evaluation result) {
    report_error(calc_error_message(result.error));
    return result;
}

}  // namespace

const char* calc_error_message(CalcError error) {
    switch (error) {
        case CalcError::UnbalancedParentheses:
            return "Unbalanced parentheses";
        case CalcError::SyntaxError:
            return "Syntax error";
        case CalcError::UndefinedVariable:
            return "Undefined variable";
        case CalcError::DivisionByZero:
            return "Division by zero";
        case CalcError::IllegalOperator:
            return "Illegal operator";
        case CalcError::None:
            break;
    }
    return "";
}

Evaluation evaluate(std::string_view text) {
    if (!parentheses_balance(text)) {
        Evaluation unbalanced;
        unbalanced.error = CalcError::UnbalancedParentheses;
        unbalanced.position = unpaired_parenthesis(text);
        return report_failure(unbalanced);
    }
    CalculatorState& state = calculator_state();
    // Assignments take effect while the statement is being computed, so the whole array is copied
    // first and put back on an error.
    const auto variables_before = state.variables;
    const Evaluation result = compute_statement(text);
    if (result.error != CalcError::None) {
        state.variables = variables_before;
        return report_failure(result);
    }
    // An empty statement is no error but has no value, so the last result and "Previous" stay.
    if (result.computed) {
        state.last_result = result.value;
        variable_slot(1).value = result.value;
    }
    return result;
}

}  // namespace velkor
