/*
 * Turns a pasted number or name into text that fits between the operands already in the field,
 * then inserts it at the edit cursor.
 */
#include "calc/expression_paste.h"

#include "ui/edit_levels.h"
#include "values/text.h"

namespace velkor {

namespace {

constexpr std::string_view kJoining = "+-*/()";

bool joins(char c) { return kJoining.find(c) != std::string_view::npos; }

// "$1200.00" becomes "1200", while "12.50" keeps its last zero because a 5 follows the point.
std::string cleaned(std::string_view pasted) {
    std::string text = remove_chars(pasted, " $");
    const size_t point = text.find('.');
    if (point != std::string::npos && text.find_first_not_of('0', point + 1) == std::string::npos)
        text.erase(point);
    return text;
}

}  // namespace

// The cursor must lie between 0 and the text's length, since substr throws past the end. Pasting
// "3" after "5" gives "+3", after "5*" just "3".
std::string expression_insert(std::string_view expression, int cursor, std::string_view pasted) {
    std::string piece = cleaned(pasted);
    const std::string before = trim_right(expression.substr(0, static_cast<size_t>(cursor)));
    const std::string after = trim_left(expression.substr(static_cast<size_t>(cursor)));
    if (!before.empty() && !joins(before.back())) piece.insert(0, "+");
    if (!after.empty() && !joins(after.front())) piece += "+";
    return piece;
}

void paste_into_expression(std::string_view pasted) {
    FieldState field;
    if (!current_field(false, field)) return;
    // A result shown in the field is the start of the expression the paste
    // joins, not text that the paste replaces.
    innermost_edit_level()->untouched = false;
    paste_into_field(kPasteInsert, expression_insert(field.text, field.cursor, pasted), 0);
}

}  // namespace velkor
