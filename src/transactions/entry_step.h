#pragma once

namespace velkor {

// The steps of entering one line, in the order they are asked; each fills
// one column of the transaction list.
enum class EntryStep {
    Account = 1,
    Date = 2,
    ConfirmQuestion = 3,
    Payee = 4,
    IncomeCategory = 5,
    ExpenseCategory = 6,
    CheckNumber = 7,
    Amount = 8,
    Comment = 9,
};

}  // namespace velkor
