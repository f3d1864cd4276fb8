/*
 * Supplies the texts of the transaction editor: titles, column heading, rows and the reasons why a
 * cell cannot be changed. One table gives each column's width and place, and line_text lays the
 * cells from cell_text into a blank row by it. refusal_text works apart from the drawing and
 * answers from the line's kind, its date, its account and the mode. No state is kept between
 * calls; account names come from the ledger.
 */
#include "transactions/editor_columns.h"

#include <array>

#include "register/ledger.h"
#include "values/date_text.h"
#include "values/money.h"
#include "values/month_slots.h"
#include "values/text.h"

namespace velkor {

namespace {

// Indexed by column number from 1, with an empty entry at 0, so the order must agree with the
// column constants. The third value is the screen column, also from 1: Account takes 1 to 10 and
// Date begins at 12, which leaves a blank between them.
constexpr std::array<ColumnSpec, kEditorColumns + 1> kColumns = {{
    {"", 0, 0, ""},
    {"Account", 10, 1, "Enter name or number of correct account"},
    {"Date", 8, 12, "Enter new date or <Esc> to cancel change"},
    {"Confrm", 6, 21, "Type 1-6 characters to confirm this xact"},
    {"Payee", 20, 28, "Enter a 1-20 character name for your records"},
    {"Category", 10, 49, "Enter the name or number of new category"},
    {"ChkNum", 6, 60, "Enter a 0-6 character check number"},
    {"Amount", 9, 67, "Enter the amount"},
    {"Memo", 1, 77, "Type in a new comment"},
}};

constexpr int kLineWidth = 77;
// The gap between ChkNum, which ends at column 65, and Amount, which begins at 67.
constexpr int kConfirmedMark = 66;

// Each text is six characters, the width of the Confrm column it takes the place of.
std::string print_state_text(PrintState print) {
    switch (print) {
        case PrintState::Printing:
            return "ACTIVE";
        case PrintState::Printed:
            return " DONE ";
        case PrintState::None:
            break;
    }
    return spaces(6);
}

}  // namespace

// Accounts count from 1, so 0 and numbers beyond the table give an empty name instead of a read
// outside the vector.
std::string account_name(int account) {
    const std::vector<Account>& accounts = ledger().accounts;
    if (account < 1 || account >= static_cast<int>(accounts.size())) return {};
    return accounts[account].name;
}

// The column is not checked; it must lie between 0 and kEditorColumns.
const ColumnSpec& column_spec(int column) { return kColumns[column]; }

std::string_view mode_title(EditorMode mode, bool from_entry) {
    switch (mode) {
        case EditorMode::Confirm:
            return " Confirm Transactions ";
        case EditorMode::PrintChecks:
            return " Print Checks ";
        case EditorMode::Standard:
            return " Standard Transactions ";
        case EditorMode::Enter:
            return " Enter Transactions ";
        case EditorMode::Edit:
            break;
    }
    // The second blank makes this title as long as " Enter Transactions ", 20 characters each.
    return from_entry ? " Edit  Transactions " : " Edit Transactions ";
}

// The column in which each mode begins; Enter and Edit fall to the default, the account.
int mode_first_column(EditorMode mode) {
    switch (mode) {
        case EditorMode::Confirm:
        case EditorMode::PrintChecks:
            return kConfirmColumn;
        case EditorMode::Standard:
            return kAmountColumn;
        default:
            return kAccountColumn;
    }
}

std::string heading_line(EditorMode mode) {
    std::string text =
        "Account    Date     Confrm        Payee         Category   ChkNum  Amount Memo";
    // Offset 20 is screen column 21, where "Confrm" stands. The new word has six characters too,
    // so the headings after it do not move.
    if (mode == EditorMode::PrintChecks) text.replace(20, 6, "Print ");
    return text;
}

// `print` matters only in the confirm column, and there only while printing checks.
std::string cell_text(const XactLine& line, int column, EditorMode mode, PrintState print) {
    const int width = kColumns[column].width;
    switch (column) {
        case kAccountColumn:
            return fit(account_name(line.account), width);
        case kDateColumn:
            if (line.date == 0) return spaces(width);
            return fit(date_text(line.date, kDateStyleNumeric), width);
        case kConfirmColumn:
            if (mode == EditorMode::PrintChecks) return print_state_text(print);
            return fit(line.confirmation, width);
        case kPayeeColumn:
            return fit(line.payee, width);
        case kCategoryColumn:
            return fit(shown_category_name(line), width);
        case kCheckColumn:
            return fit(line.check_number, width);
        case kAmountColumn:
            // A line not yet filled in shows blanks, while a zero amount on any other kind is
            // written out.
            if (line.kind == EmptyXact && line.amount == 0) return spaces(width);
            // The pattern has nine characters, the width of the Amount column.
            return money_text(line.amount, "######.##");
        case kMemoColumn:
            return line.comment != 0 ? "Y" : " ";
    }
    return {};
}

std::string line_text(const XactLine& line, EditorMode mode, PrintState print) {
    // A negative kind marks a deleted transaction, whose row is one notice over the full width in
    // place of its cells.
    if (line.kind < 0) return fit("This transaction deleted. (<Insert> to restore.)", kLineWidth);
    std::string text = spaces(kLineWidth);
    for (int column = 1; column <= kEditorColumns; ++column) {
        const std::string cell = cell_text(line, column, mode, print);
        // Replaces as many characters as the cell has, so the row keeps its length: an
        // eight-character date goes to offsets 11 to 18. The subtraction turns the column counted
        // from 1 into an offset.
        text.replace(kColumns[column].start - 1, cell.size(), cell);
    }
    if (mode == EditorMode::Confirm && !trim(line.confirmation).empty())
        text[kConfirmedMark - 1] = '*';
    return text;
}

// An empty result means that the cell may be edited. Deletion and write protection are tested
// first because they hold for every column; check number, amount and memo have no further rule
// here.
std::string_view refusal_text(const XactLine& line, int column, EditorMode mode, bool read_only) {
    const int kind = line.kind;
    if (kind < 0) return "Editing deleted transaction not permitted.";
    if (read_only) return "The register file is write-protected; edits not permitted.";
    switch (column) {
        case kAccountColumn:
            if (is_transfer(kind))
                return "Changing the account on part of a transfer is not permitted.";
            break;
        case kDateColumn:
            // Standard transactions are known here by a negative date.
            if (line.date < 0)
                return "Changing the date on a standard transaction is not permitted.";
            break;
        case kConfirmColumn:
            // In this mode the column shows the print state, so the answer is how to print,
            // whatever the kind of the line.
            if (mode == EditorMode::PrintChecks)
                return "Strike <Enter> in this field to print check.";
            if (!is_split_part(kind) && date_month_slot(line.date) == kSlotStandard)
                return "Changing the confirmation on a std. transaction is not permitted.";
            if (!is_split_part(kind) && line.account == cash_account())
                return "Transactions on the CASH account are always confirmed.";
            // Of the parts of a split, only SplitTransferIn gets past this test. The two tests
            // above leave split parts out, so that they end here.
            if (is_split_part(kind) && kind != SplitTransferIn)
                return "Changing the confirmation on this part of a multi-part transaction is not "
                       "permitted.";
            break;
        case kPayeeColumn:
            // Transfers are tested before deposits, so the receiving end of a transfer gets the
            // message about transfers.
            if (is_transfer(kind)) return "Changing payee on transfer is not permitted.";
            if (is_deposit_side(kind)) return "Changing payee on a deposit is not permitted.";
            break;
        case kCategoryColumn:
            if (is_split_header(kind) || is_transfer(kind))
                return "Changing the category on a transfer or split transaction header is not "
                       "permitted.";
            break;
    }
    return {};
}

}  // namespace velkor
