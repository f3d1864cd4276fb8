/*
 * Sorts transaction kind codes into overlapping groups by direct comparison: a split's outgoing
 * transfer, for example, is at once payment side, split part and transfer.
 */
#include "register/records.h"

namespace velkor {

bool is_valid_kind(int kind) { return kind >= Deposit && kind <= SplitTransferIn && kind != 11; }

bool is_deposit_side(int kind) {
    return kind == Deposit || kind == IncomeSplitHeader || kind == IncomeSplitPart ||
           kind == TransferIn || kind == SplitTransferIn;
}

bool is_payment_side(int kind) {
    return kind == Payment || kind == ExpenseSplitHeader || kind == ExpenseSplitPart ||
           kind == TransferOut || kind == SplitTransferOut;
}

bool is_split_part(int kind) {
    return kind == IncomeSplitPart || kind == ExpenseSplitPart || kind == SplitTransferOut ||
           kind == SplitTransferIn;
}

bool is_transfer(int kind) {
    return kind == TransferOut || kind == TransferIn || kind == SplitTransferOut ||
           kind == SplitTransferIn;
}

bool is_split_header(int kind) { return kind == IncomeSplitHeader || kind == ExpenseSplitHeader; }

// Only kinds 3, 6 and 12 answer false. Any other code answers true, even a negative one, so this
// is no test of validity.
bool has_own_amount(int kind) { return !is_split_part(kind) || kind == SplitTransferIn; }

}  // namespace velkor
