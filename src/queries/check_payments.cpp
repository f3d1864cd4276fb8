/*
 * Decides whether a transaction is a payment that a check can be printed for.
 */
#include "queries/check_payments.h"

#include <vector>

#include "register/ledger.h"

namespace velkor {

bool check_qualifies(const Xact& xact) {
    const std::vector<Account>& accounts = ledger().accounts;
    // Account 0 and numbers past the list are refused here, before the list is indexed.
    if (xact.account < 1 || xact.account >= static_cast<int>(accounts.size())) return false;
    const Account& account = accounts[static_cast<std::size_t>(xact.account)];
    if (!account.defined || !account.check_format.defined() || xact.amount <= 0) return false;
    switch (xact.kind) {
        case Deposit:
        case IncomeSplitHeader:
        case IncomeSplitPart:
        case ExpenseSplitPart:
        case TransferIn:
        case SplitTransferOut:
        case SplitTransferIn:
            return false;
        // A kind not listed above qualifies, so a new one that must not needs its own case.
        default:
            return true;
    }
}

}  // namespace velkor
