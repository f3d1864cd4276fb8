/*
 * Checks which edits the line editor refuses, the exact message it gives, and how a line is laid
 * out as text. The lines are built in memory by line_of and handed straight to refusal_text,
 * line_text, cell_text and heading_line, so nothing is filed or posted on the way. Kind, account,
 * date, column and mode together decide the answer, and an empty message means the cell may be
 * changed.
 */
#include <gtest/gtest.h>

#include "support/editor_register.h"
#include "transactions/editor_columns.h"
#include "values/text.h"

namespace velkor {
namespace {

using namespace editor_register;

class EditorRules : public EditorRegisterTest {};

// A negative date stands for a standard transaction, so -3 shows as "Std 3". A kind other than
// Deposit gets the food category, a negated Deposit included.
XactLine line_of(int kind, int account = kChecking, DayDate date = day(3, 1)) {
    XactLine line{xact(kind, account, kind == Deposit ? kSalary : kFood, 1000, date)};
    line.number = 1;
    return line;
}

TEST_F(EditorRules, EachRefusalNamesTheFirstRuleThatApplies) {
    struct Case {
        XactLine line;
        int column;
        EditorMode mode;
        const char* refusal;
    };
    // A negated kind is a deleted line of that kind. The mode matters as much as the line: the
    // confirmation of a dated Checking payment may be changed in Confirm mode, but in PrintChecks
    // mode the same cell answers with the hint to strike Enter.
    const Case cases[] = {
        {line_of(-Payment), kAmountColumn, EditorMode::Edit,
         "Editing deleted transaction not permitted."},
        {line_of(TransferIn, kSavings), kAccountColumn, EditorMode::Edit,
         "Changing the account on part of a transfer is not permitted."},
        {line_of(Payment, kChecking, -3), kDateColumn, EditorMode::Standard,
         "Changing the date on a standard transaction is not permitted."},
        {line_of(Payment), kConfirmColumn, EditorMode::PrintChecks,
         "Strike <Enter> in this field to print check."},
        {line_of(Payment, kChecking, -3), kConfirmColumn, EditorMode::Standard,
         "Changing the confirmation on a std. transaction is not permitted."},
        {line_of(Payment, kCash), kConfirmColumn, EditorMode::Edit,
         "Transactions on the CASH account are always confirmed."},
        {line_of(ExpenseSplitPart), kConfirmColumn, EditorMode::Edit,
         "Changing the confirmation on this part of a multi-part transaction is not permitted."},
        {line_of(SplitTransferOut), kPayeeColumn, EditorMode::Edit,
         "Changing payee on transfer is not permitted."},
        {line_of(Deposit), kPayeeColumn, EditorMode::Edit,
         "Changing payee on a deposit is not permitted."},
        {line_of(ExpenseSplitHeader), kCategoryColumn, EditorMode::Edit,
         "Changing the category on a transfer or split transaction header is not permitted."},
        {line_of(TransferOut), kCategoryColumn, EditorMode::Edit,
         "Changing the category on a transfer or split transaction header is not permitted."},
        // Cells no rule names.
        {line_of(SplitTransferIn, kSavings), kConfirmColumn, EditorMode::Edit, ""},
        {line_of(TransferOut), kAmountColumn, EditorMode::Edit, ""},
        {line_of(Payment), kConfirmColumn, EditorMode::Confirm, ""},
        {line_of(ExpenseSplitHeader), kCheckColumn, EditorMode::Edit, ""},
        {line_of(Deposit), kMemoColumn, EditorMode::Edit, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(refusal_text(c.line, c.column, c.mode, false), c.refusal)
            << "kind " << c.line.kind << " column " << c.column;
    }
    // The last argument is the write protection. It refuses even the amount of a payment that is
    // neither deleted nor standard.
    EXPECT_EQ(refusal_text(line_of(Payment), kAmountColumn, EditorMode::Edit, true),
              "The register file is write-protected; edits not permitted.");
}

TEST_F(EditorRules, LinesShowTheirCellsAtTheirColumns) {
    // Counted from 0, the account starts at 0, the date at 11, the payee at 27, the category at
    // 48, the check number at 59 and the comment mark stands at 76. The amount is in cents, so
    // 123456 shows as 1234.56, and comment 7 shows only as Y.
    XactLine split = line_of(ExpenseSplitHeader);
    split.payee = fit("Market", 20);
    split.check_number = "   104";
    split.amount = 123456;
    split.comment = 7;
    EXPECT_EQ(line_text(split, EditorMode::Edit),
              "Checking   3/1/91          Market               MULTIPLE      104   1234.56 Y");
    XactLine in = line_of(TransferIn, kSavings);
    in.confirmation = "Jul 31";
    // The 18 characters run from the category at 48 to the mark at 65, just behind the check
    // number.
    EXPECT_EQ(line_text(in, EditorMode::Confirm).substr(48, 18), "Xfer Into        *");
    // While checks print, the state takes the place of the confirmation "Jul 31" in the
    // six-character cell.
    EXPECT_EQ(cell_text(in, kConfirmColumn, EditorMode::PrintChecks, PrintState::Printing),
              "ACTIVE");
    EXPECT_EQ(cell_text(in, kConfirmColumn, EditorMode::PrintChecks, PrintState::Printed),
              " DONE ");
    EXPECT_EQ(cell_text(line_of(Payment, kChecking, -3), kDateColumn, EditorMode::Standard),
              "Std 3   ");
    // The notice replaces all the cells and is padded to the full 77 columns of a line.
    EXPECT_EQ(line_text(line_of(-Deposit), EditorMode::Edit),
              fit("This transaction deleted. (<Insert> to restore.)", 77));
    EXPECT_EQ(heading_line(EditorMode::PrintChecks).substr(20, 6), "Print ");
}

}  // namespace
}  // namespace velkor
