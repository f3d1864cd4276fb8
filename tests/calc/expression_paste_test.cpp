/*
 * Checks the text that expression_insert() returns for a paste at a cursor: only the piece to
 * insert, not the whole expression.
 */
#include "calc/expression_paste.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

// Spaces are skipped when looking for neighbours: in "1  2" at cursor 2 both sides are operands,
// so "$ 7." loses its dollar sign and bare point and becomes "+7+".
TEST(ExpressionPaste, PlusSignsJoinThePastedTextToNeighbouringOperands) {
    const struct {
        const char* expression;
        int cursor;
        const char* pasted;
        const char* inserted;
    } cases[] = {
        {"", 0, "12.50", "12.50"}, {"", 0, "$1,234.00", "1,234"},
        {"", 0, "100", "100"},     {"", 0, "7.", "7"},
        {"", 0, "10.05", "10.05"}, {"2", 1, "650.00", "+650"},
        {"2*", 2, "rent", "rent"}, {"(", 1, "5", "5"},
        {"2 ", 2, "5", "+5"},      {"3", 0, "5", "5+"},
        {"*3", 0, "5", "5"},       {"1  2", 2, "$ 7.", "+7+"},
        {"  ", 1, "-650", "-650"}, {"4)", 1, "x", "+x"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(expression_insert(c.expression, c.cursor, c.pasted), c.inserted)
            << "'" << c.expression << "' at " << c.cursor << " <- " << c.pasted;
    }
}

}  // namespace
}  // namespace velkor
