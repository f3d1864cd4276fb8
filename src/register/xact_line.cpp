/*
 * Makes the blank transaction line and picks a transaction's category text by its kind, turning to
 * the ledger's income or expense table only when no fixed text applies.
 */
#include "register/xact_line.h"

#include "register/ledger.h"
#include "values/text.h"

namespace velkor {

XactLine empty_line() {
    XactLine line;
    line.kind = EmptyXact;
    line.number = kNoRecord;
    return line;
}

std::string shown_category_name(const Xact& xact) {
    if (is_split_header(xact.kind)) return "MULTIPLE  ";
    if (xact.kind == TransferIn || xact.kind == SplitTransferIn) return "Xfer Into ";
    if (xact.kind == TransferOut || xact.kind == SplitTransferOut) return "Xfer Out  ";
    const Ledger& led = ledger();
    const std::vector<Category>* table = nullptr;
    if (is_deposit_side(xact.kind)) table = &led.incomes;
    if (is_payment_side(xact.kind)) table = &led.expenses;
    // Record 0 is no category; a number outside the table or an undefined entry gives ten blanks,
    // as wide as the fixed texts.
    if (!table || xact.category < 1 || xact.category >= static_cast<int>(table->size()) ||
        !(*table)[xact.category].defined) {
        return spaces(10);
    }
    return (*table)[xact.category].name;
}

}  // namespace velkor
