#pragma once

namespace velkor {

// "View/Edit Transactions": the search criteria form, the search, its
// summary and then, by the criteria, the register editor on the
// transactions found, check printing from them or their listing; back to
// the form until the user cancels it.
void view_edit_transactions();

// Lets the category summary list the transactions behind an amount.
void install_transaction_listing();

}  // namespace velkor
