/*
 * Runs expression texts through evaluate() and checks both the Evaluation it returns and what it
 * leaves behind: the last result, the variable slots and the reported messages. That state carries
 * over from one call to the next within a test, so the order of the evaluate() calls matters. The
 * fixture resets it between tests.
 */
#include "calc/evaluate.h"

#include <gtest/gtest.h>

#include "calc/calculator_state.h"
#include "calc/variables.h"
#include "calc_fixture.h"

namespace velkor {
namespace {

using EvaluateTest = CalcTest;

// Several cases pin down grouping as well as arithmetic: 8-3-2 is 3 only when worked from the left
// (from the right it would be 7), and 16/4/2 is 2, not 8. In "2--3" the second minus is a sign,
// and the comma in "1,250.50" only groups digits.
TEST_F(EvaluateTest, ExpressionsGiveTheirValues) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        {"2+3*4", 14}, {"(2+3)*4", 20},        {"-(2)", -2},
        {"10/4", 2.5}, {"1,250.50+1", 1251.5}, {"8-3-2", 3},
        {"16/4/2", 2}, {" 2 *\t3\r", 6},       {"+5", 5},
        {"2--3", 5},   {"((1+2)*(3-1))", 6},   {".5*4", 2},
    };
    for (const auto& c : cases) {
        const Evaluation result = evaluate(c.text);
        EXPECT_EQ(result.error, CalcError::None) << c.text;
        EXPECT_TRUE(result.computed) << c.text;
        EXPECT_DOUBLE_EQ(result.value, c.value) << c.text;
        EXPECT_DOUBLE_EQ(calculator_state().last_result, c.value) << c.text;
        // Slot 1 holds "Previous", which follows the result of a successful evaluation.
        EXPECT_DOUBLE_EQ(variable_slot(1).value, c.value) << c.text;
    }
    EXPECT_TRUE(reports.empty());
}

// Positions count from 0 and may equal the text's length: "(1+2" fails at 4, just past its end. A
// division by zero points at the start of the divisor, so "5/(2-2)" gives 2, the opening
// parenthesis.
TEST_F(EvaluateTest, ErrorsAreReportedWithTheirPosition) {
    const struct {
        const char* text;
        CalcError error;
        int position;
        const char* message;
    } cases[] = {
        {"(1+2", CalcError::UnbalancedParentheses, 4, "Unbalanced parentheses"},
        {"1+2)*3", CalcError::UnbalancedParentheses, 3, "Unbalanced parentheses"},
        {"(2 3)", CalcError::UnbalancedParentheses, 3, "Unbalanced parentheses"},
        {"2+", CalcError::SyntaxError, 2, "Syntax error"},
        {"2**3", CalcError::SyntaxError, 2, "Syntax error"},
        {"2 3", CalcError::SyntaxError, 2, "Syntax error"},
        {")(", CalcError::SyntaxError, 0, "Syntax error"},
        {"1.2.3+1", CalcError::SyntaxError, 0, "Syntax error"},
        {"4*,", CalcError::SyntaxError, 2, "Syntax error"},
        {"x+1", CalcError::UndefinedVariable, 0, "Undefined variable"},
        {"1+12abc", CalcError::UndefinedVariable, 2, "Undefined variable"},
        {"1/0", CalcError::DivisionByZero, 2, "Division by zero"},
        {"5/(2-2)", CalcError::DivisionByZero, 2, "Division by zero"},
        {"2=3", CalcError::IllegalOperator, 1, "Illegal operator"},
        {"2(3)", CalcError::IllegalOperator, 1, "Illegal operator"},
        {"(1=2)", CalcError::IllegalOperator, 2, "Illegal operator"},
    };
    for (const auto& c : cases) {
        // Set again for each case, so that a failed evaluation which stored anything would show up
        // against the 7.
        calculator_state().last_result = 7;
        reports.clear();
        const Evaluation result = evaluate(c.text);
        EXPECT_EQ(result.error, c.error) << c.text;
        EXPECT_EQ(result.position, c.position) << c.text;
        EXPECT_EQ(reports, std::vector<std::string>{c.message}) << c.text;
        EXPECT_DOUBLE_EQ(calculator_state().last_result, 7) << c.text;
    }
}

// The unknown x at 0 comes before the zero divisor and the misplaced parentheses, so it alone is
// returned and reported.
TEST_F(EvaluateTest, OnlyTheFirstErrorCounts) {
    const Evaluation result = evaluate("x/0+)(");
    EXPECT_EQ(result.error, CalcError::UndefinedVariable);
    EXPECT_EQ(result.position, 0);
    EXPECT_EQ(reports, std::vector<std::string>{"Undefined variable"});
}

// Blank text is neither an error nor a result of zero: computed is false while the error stays
// None, and the last result of 3 survives.
TEST_F(EvaluateTest, EmptyTextComputesNothing) {
    calculator_state().last_result = 3;
    for (const char* text : {"", "   "}) {
        const Evaluation result = evaluate(text);
        EXPECT_FALSE(result.computed);
        EXPECT_EQ(result.error, CalcError::None);
    }
    EXPECT_DOUBLE_EQ(calculator_state().last_result, 3);
    EXPECT_TRUE(reports.empty());
}

// An assignment has a value and may stand inside parentheses: (tax=10)*RENT is 10*650, with RENT
// found regardless of case. New variables take slots from 2 on, in the order they are defined.
TEST_F(EvaluateTest, AssignmentDefinesAVariableFoundByItsAbbreviation) {
    EXPECT_DOUBLE_EQ(evaluate("rent=650").value, 650);
    EXPECT_DOUBLE_EQ(evaluate("r*12").value, 7800);
    EXPECT_DOUBLE_EQ(evaluate("p+1").value, 7801);  // "Previous"
    EXPECT_DOUBLE_EQ(evaluate("(tax=10)*RENT").value, 6500);
    EXPECT_DOUBLE_EQ(evaluate("t").value, 10);
    EXPECT_EQ(variable_slot(2).name, "rent");
    EXPECT_EQ(variable_slot(3).name, "tax");
    EXPECT_TRUE(reports.empty());
}

// Assignments take effect only if the whole expression succeeds. In "(b=2)+zz" the part in
// parentheses is valid, yet the unknown zz keeps b from being defined; find_variable() then gives
// 0, its answer for no match.
TEST_F(EvaluateTest, AFailedEvaluationAssignsNothing) {
    evaluate("a=1");
    evaluate("a=5/0");
    evaluate("(b=2)+zz");
    EXPECT_DOUBLE_EQ(variable_slot(2).value, 1);
    EXPECT_EQ(find_variable("b"), 0);
}

// The warning does not stop the evaluation: r matches rent and then rate, so the later one counts
// and 2*3 gives 6.
TEST_F(EvaluateTest, AmbiguousNameIsWarnedAboutAndTakesTheLastMatch) {
    evaluate("rent=650");
    evaluate("rate=2");
    const Evaluation result = evaluate("r*3");
    EXPECT_DOUBLE_EQ(result.value, 6);
    EXPECT_EQ(reports, std::vector<std::string>{"There is more than one match for: 'r'"});
}

// Slot 1 is not given up. Dropping a moves the others down one, so b goes from slot 3 to slot 2
// and f takes slot 6.
TEST_F(EvaluateTest, ASixthUserVariableDropsTheOldest) {
    for (const char* text : {"a=1", "b=2", "c=3", "d=4", "e=5", "f=6"})
        evaluate(text);
    EXPECT_EQ(variable_slot(1).name, "Previous");
    EXPECT_EQ(variable_slot(2).name, "b");
    EXPECT_EQ(variable_slot(6).name, "f");
    EXPECT_DOUBLE_EQ(variable_slot(6).value, 6);
    EXPECT_EQ(find_variable("a"), 0);
    EXPECT_DOUBLE_EQ(evaluate("b+f").value, 8);
}

// A longer name is cut when looked up too, so the full word still finds the variable and 40/4
// gives 10.
TEST_F(EvaluateTest, NamesKeepTenCharacters) {
    evaluate("groceries_week=40");
    EXPECT_EQ(variable_slot(2).name, "groceries_");
    EXPECT_DOUBLE_EQ(evaluate("groceries_week/4").value, 10);
}

}  // namespace
}  // namespace velkor
